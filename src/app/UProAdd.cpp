/*
 * New-project form: the dates default to today and three months later, and storing inserts a row
 * and keeps its id.
 */
#include "app/UProAdd.h"

#include "data/UnitData.h"

#include <QDateEdit>

TfrmProAdd::TfrmProAdd(QWidget* parent)
    : TfrmProFields(QStringLiteral("新建工程"), QStringLiteral("添加成功！"), parent)
{
    const QDate today = SysData().Now().date();
    dt1->setDate(today);
    dt2->setDate(today.addMonths(3));
}

bool TfrmProAdd::Store(const TProject& project)
{
    proID = InsertProject(project);
    return !proID.isEmpty();
}
