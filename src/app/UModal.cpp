/*
 * Runs a dialog modally, through the current database's messenger when one exists.
 */
#include "app/UModal.h"

#include "data/UnitData.h"

int ShowModal(QDialog& dialog)
{
    IMessenger* messenger = TsysData::HasCurrent() ? SysData().Messenger() : nullptr;
    return messenger ? messenger->ShowModal(dialog) : dialog.exec();
}
