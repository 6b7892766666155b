/*
 * The editor for hardware items. A grid shows the items, and adding or editing goes through
 * TRecordDialog with HardwareItemFields and InsertHardwareItem or UpdateHardwareItem. Deleting
 * first asks with the list of projects that use the item. Each successful change reloads the grid
 * at a chosen row.
 */
#include "library/hardware/UWuJin.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/common/RecordDialog.h"
#include "library/common/RecordGrid.h"
#include "library/hardware/HardwareStore.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QVector<TRecordField> HardwareItemFields()
{
    // Name and price are required, each with its own message. Price starts at "0". Type, unit and
    // note are optional and start empty.
    return {
        {"txtPjName", QStringLiteral("pjName"), QStringLiteral("名称："), QStringLiteral("请输入五金配件名称！"), {}},
        {"txtPjType", QStringLiteral("pjType"), QStringLiteral("规格："), {}, {}},
        {"txtDanwei", QStringLiteral("danwei"), QStringLiteral("单位："), {}, {}},
        {"txtPrice", QStringLiteral("price"), QStringLiteral("单价："), QStringLiteral("请输入单价！"),
         QStringLiteral("0")},
        {"txtBz", QStringLiteral("bz"), QStringLiteral("备注："), {}, {}},
    };
}

TfrmWuJin::TfrmWuJin(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("五金配件"));

    auto* buttons = new QHBoxLayout;
    QPushButton* btnAdd = AddButton(buttons, "btnAdd", QStringLiteral("新增(&A)"));
    QPushButton* btnEdit = AddButton(buttons, "btnEdit", QStringLiteral("编辑(&E)"));
    QPushButton* btnDelete = AddButton(buttons, "btnDelete", QStringLiteral("删除(&D)"));
    buttons->addStretch(1);

    grdWuJin = new TRecordGrid("grdWuJin", {{"pjName", QStringLiteral("配件名称"), 160},
                                            {"pjType", QStringLiteral("配件类型"), 140},
                                            {"danwei", QStringLiteral("单位"), 60},
                                            {"price", QStringLiteral("单价"), 80},
                                            {"bz", QStringLiteral("备注"), 160}});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(grdWuJin, 1);
    resize(700, 440);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmWuJin::AddItem);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmWuJin::EditItem);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmWuJin::DeleteItem);

    Load();
}

void TfrmWuJin::Load(int current)
{
    grdWuJin->ShowRows(OpenHardwareItems(), current);
}

void TfrmWuJin::AddItem()
{
    TRecordDialog dlg(QStringLiteral("新增五金"), HardwareItemFields(), InsertHardwareItem, {}, this);
    // Passing the old row count points the grid at the index the new item gets if it is listed
    // last.
    if (RunRecordDialog(dlg))
        Load(grdWuJin->rowCount());
}

void TfrmWuJin::EditItem()
{
    if (!grdWuJin->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要修改的五金配件！"));
        return;
    }
    TRecordDialog dlg(QStringLiteral("编辑"), HardwareItemFields(), UpdateHardwareItem, {}, this);
    // pjID is kept as the key so the update's WHERE clause can target the row.
    dlg.SetRow(grdWuJin->CurrentFields(), QStringLiteral("pjID"));
    if (RunRecordDialog(dlg))
        Load(grdWuJin->CurrentRecord());
}

void TfrmWuJin::DeleteItem()
{
    if (!grdWuJin->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    const QString id = grdWuJin->CurrentValue(QStringLiteral("pjID"));
    // Set lines naming the item stay; saved project rows would lose their price, so say which.
    if (!AskConfirm(UsageQuestion(QStringLiteral("该五金配件"), HardwareItemUsage(id),
                                  QStringLiteral("确定要删除选择的五金配件吗？"))))
        return;
    // The same row index is kept after the reload, so the selection moves to the following item.
    if (DeleteHardwareItem(id))
        Load(grdWuJin->CurrentRecord());
}
