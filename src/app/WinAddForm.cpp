/*
 * Constructs the composite window editor under `parent` and returns it in a unique_ptr.
 */
#include "app/WinAddForm.h"

#include "design/forms/UWinAdd.h"

std::unique_ptr<TfrmWinAdd> CreateWinAddForm(QWidget* parent)
{
    return std::make_unique<TfrmWinAdd>(parent);
}
