/*
 * Edit form: storing updates the row under proID and records the outcome in isOk.
 */
#include "app/UProEdit.h"

TfrmProEdit::TfrmProEdit(QWidget* parent)
    : TfrmProFields(QStringLiteral("工程编辑"), QStringLiteral("修改成功！"), parent)
{
}

bool TfrmProEdit::Store(const TProject& project)
{
    isOk = UpdateProject(proID, project);
    return isOk;
}
