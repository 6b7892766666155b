/*
 * The supplier list. Rows come from OpenSupplierList. Add and edit go through TRecordDialog with
 * one name field, and a lambda turns the record into the name-only argument that InsertSupplier or
 * UpdateSupplier takes. Every success goes through Changed, which sets the public changed flag and
 * reloads the grid.
 */
#include "library/profile/UChangJia.h"

#include "data/BLL.h"
#include "data/LibraryStore.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/common/RecordDialog.h"
#include "library/common/RecordGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("shortName");

// Fields not named here take their defaults. `text` pre-fills the box when editing.
TRecordField NameField(const QString& text = {})
{
    return {.name = "txtName",
            .column = kName,
            .label = QStringLiteral("厂家名称："),
            .required = QStringLiteral("请输入名称！"),
            .initial = text};
}

} // namespace

TfrmChangJia::TfrmChangJia(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("厂家信息"));
    auto* toolbar = new QHBoxLayout;
    auto* btnAdd = AddButton(toolbar, "btnAdd", QStringLiteral("新增"));
    auto* btnEdit = AddButton(toolbar, "btnEdit", QStringLiteral("编辑"));
    auto* btnDel = AddButton(toolbar, "btnDel", QStringLiteral("删除"));
    toolbar->addStretch(1);

    grdSup = new TRecordGrid("grdSup", {{"shortName", QStringLiteral("厂家名称"), 300}});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(grdSup);
    resize(360, 380);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmChangJia::AddSupplier);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmChangJia::EditSupplier);
    connect(btnDel, &QPushButton::clicked, this, &TfrmChangJia::DelSupplier);
    LoadGrid();
}

// No row index is passed to ShowRows here, unlike the other lists.
void TfrmChangJia::LoadGrid() { grdSup->ShowRows(OpenSupplierList()); }

// supID must be one of the columns OpenSupplierList returns.
QString TfrmChangJia::CurrentId() const { return grdSup->CurrentValue(QStringLiteral("supID")); }

QString TfrmChangJia::CurrentName() const { return grdSup->CurrentValue(kName); }

void TfrmChangJia::Changed()
{
    changed = true;
    LoadGrid();
}

void TfrmChangJia::AddSupplier()
{
    TRecordDialog dlg(
        QStringLiteral("添加厂家"), {NameField()}, [](const TRecord& r) { return InsertSupplier(r.value(kName)); },
        {.successText = QStringLiteral("添加成功！")}, this);
    if (RunRecordDialog(dlg))
        Changed();
}

void TfrmChangJia::EditSupplier()
{
    const QString id = CurrentId();
    if (id.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要修改的记录！"));
        return;
    }
    TRecordDialog dlg(
        QStringLiteral("编辑厂家"), {NameField(CurrentName())},
        [id](const TRecord& r) { return UpdateSupplier(id, r.value(kName)); },
        {.successText = QStringLiteral("修改成功！")}, this);
    if (RunRecordDialog(dlg))
        Changed();
}

void TfrmChangJia::DelSupplier()
{
    const QString id = CurrentId();
    if (id.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    // The warning states that deleting a supplier affects project data that uses its materials.
    if (!AskConfirm(QStringLiteral("确定要删除选择的厂家吗？删除后会影响使用该厂家材料的工程数据！")))
        return;
    if (DeleteSupplier(id))
        Changed();
}
