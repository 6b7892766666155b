/*
 * Runs a modal picker and turns it into a plain result. Any close other than an accepted dialog
 * with IsOk set gives a default-constructed result; otherwise the dialog's fields are copied out
 * with the first field true.
 */
#include "design/forms/Pickers.h"

#include "data/forms/UiHelpers.h"
#include "library/glass/UBoliSel.h"
#include "library/profile/UClSel.h"

TPickedProfile AskProfile(QWidget* parent, const QString& xlID, const QString& role)
{
    TfrmClSel dlg(parent);
    dlg.xlID = xlID;
    dlg.cateID = role;
    if (ShowModal(dlg) != QDialog::Accepted || !dlg.IsOk)
        return {};
    return {true, dlg.DbID, dlg.Code, dlg.Name, dlg.HasMaterial(), dlg.AllSame()};
}

TPickedGlass AskGlass(QWidget* parent)
{
    TfrmBoliSel dlg(parent);
    if (ShowModal(dlg) != QDialog::Accepted || !dlg.IsOk)
        return {};
    return {true, dlg.CateID(), dlg.CateName(), dlg.HasYt()};
}
