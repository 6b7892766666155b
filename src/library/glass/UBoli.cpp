/*
 * Runs a two-pane editor: glass kinds on the left, sheets of the current kind on the right.
 * grdCate's CurrentChanged drives LoadSheets, so every kind reload or row move also reloads the
 * sheets. Add and edit build a TRecordDialog around a GlassStore function and, after a store,
 * reload the affected grid with a chosen row index. Deletes ask first, and deleting a kind is
 * refused while it still lists sheets.
 */
#include "library/glass/UBoli.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/common/RecordDialog.h"
#include "library/common/RecordGrid.h"
#include "library/glass/GlassStore.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// This one key names the dialog field, the grid lookups and the sheet tab's caption.
const QString kCateName = QStringLiteral("cateName");

// A page of `pages` holding a button row above `grid`; returns the row.
QHBoxLayout* AddGridPage(QTabWidget* pages, const QString& caption, TRecordGrid* grid)
{
    auto* page = new QWidget;
    auto* buttons = new QHBoxLayout;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    // Stretch 1 gives the grid all extra height below the buttons.
    layout->addWidget(grid, 1);
    pages->addTab(page, caption);
    return buttons;
}

} // namespace

QVector<TRecordField> GlassKindFields()
{
    // Fields are aggregate-initialized in order: name, column, label, required message, initial
    // text.
    return {{"txtCateName", kCateName, QStringLiteral("类别名称："), QStringLiteral("请输入类别名称！"), {}}};
}

QVector<TRecordField> GlassSheetFields()
{
    // Length, width and price are required, while thickness and colour are optional; none is
    // marked numeric.
    return {
        {"txtLength", QStringLiteral("length"), QStringLiteral("长度："), QStringLiteral("请输入长度！"), {}},
        {"txtWidth", QStringLiteral("width"), QStringLiteral("宽度："), QStringLiteral("请输入宽度！"), {}},
        {"txtHoudu", QStringLiteral("houdu"), QStringLiteral("厚度："), {}, {}},
        {"txtColor", QStringLiteral("color"), QStringLiteral("颜色："), {}, {}},
        {"txtPrice", QStringLiteral("price"), QStringLiteral("价格："), QStringLiteral("请输入价格！"), {}},
    };
}

TfrmBoli::TfrmBoli(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("玻璃管理"));

    // Only cateName is shown; cateID is still read through CurrentValue.
    grdCate = new TRecordGrid("grdCate", {{"cateName", QStringLiteral("类别名称"), 180}});
    auto* pcCate = new QTabWidget;
    pcCate->setObjectName(QStringLiteral("pcCate"));
    QHBoxLayout* cateButtons = AddGridPage(pcCate, QStringLiteral("玻璃类别"), grdCate);
    QPushButton* btnCateAdd = AddButton(cateButtons, "btnCateAdd", QStringLiteral("新增"));
    QPushButton* btnCateEdit = AddButton(cateButtons, "btnCateEdit", QStringLiteral("编辑"));
    QPushButton* btnCateDel = AddButton(cateButtons, "btnCateDel", QStringLiteral("删除"));
    cateButtons->addStretch(1);

    grdBoli = new TRecordGrid("grdBoli", {{"length", QStringLiteral("长"), 90},
                                          {"width", QStringLiteral("宽"), 90},
                                          {"houdu", QStringLiteral("厚度"), 150},
                                          {"color", QStringLiteral("颜色"), 90},
                                          {"price", QStringLiteral("单价"), 80}});
    pcBoli = new QTabWidget;
    pcBoli->setObjectName(QStringLiteral("pcBoli"));
    // The tab starts without a caption; LoadSheets sets it to the current kind's name.
    QHBoxLayout* sheetButtons = AddGridPage(pcBoli, QString(), grdBoli);
    QPushButton* btnAdd = AddButton(sheetButtons, "btnAdd", QStringLiteral("新增(&A)"));
    QPushButton* btnEdit = AddButton(sheetButtons, "btnEdit", QStringLiteral("编辑(&E)"));
    QPushButton* btnDelete = AddButton(sheetButtons, "btnDelete", QStringLiteral("删除(&D)"));
    sheetButtons->addStretch(1);

    auto* split = new QSplitter;
    split->addWidget(pcCate);
    split->addWidget(pcBoli);
    split->setStretchFactor(0, 0);
    // Extra width on resize goes to the sheet side.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 560});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(820, 480);

    // Connected before LoadKinds at 836, so the first ShowRows also loads the first kind's sheets.
    connect(grdCate, &TRecordGrid::CurrentChanged, this, [this] { LoadSheets(); });
    connect(btnCateAdd, &QPushButton::clicked, this, &TfrmBoli::AddKind);
    connect(btnCateEdit, &QPushButton::clicked, this, &TfrmBoli::EditKind);
    connect(btnCateDel, &QPushButton::clicked, this, &TfrmBoli::DeleteKind);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmBoli::AddSheet);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmBoli::EditSheet);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmBoli::DeleteSheet);

    LoadKinds();
}

void TfrmBoli::LoadKinds(int current)
{
    grdCate->ShowRows(OpenGlassKinds(), current);
}

void TfrmBoli::LoadSheets(int current)
{
    // Without a current kind, the sheet grid is emptied and the tab caption is left unchanged.
    if (!grdCate->HasCurrent()) {
        grdBoli->ShowRows({});
        return;
    }
    pcBoli->setTabText(0, grdCate->CurrentValue(kCateName));
    grdBoli->ShowRows(OpenGlassSheets(grdCate->CurrentValue(QStringLiteral("cateID"))), current);
}

void TfrmBoli::AddKind()
{
    TRecordDialog dlg(QStringLiteral("新增类别"), GlassKindFields(), InsertGlassKind, {.page = QStringLiteral("类别名称")},
                      this);
    if (RunRecordDialog(dlg))
        LoadKinds(grdCate->rowCount());
}

void TfrmBoli::EditKind()
{
    if (!grdCate->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要修改记录！"));
        return;
    }
    TRecordDialog dlg(QStringLiteral("修改"), GlassKindFields(), UpdateGlassKind, {.page = QStringLiteral("类别名称")},
                      this);
    // SetRow fills cateName and keeps cateID for the WHERE of UpdateGlassKind.
    dlg.SetRow(grdCate->CurrentFields(), QStringLiteral("cateID"));
    if (RunRecordDialog(dlg))
        LoadKinds(grdCate->CurrentRecord());
}

void TfrmBoli::DeleteKind()
{
    if (!grdCate->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    // grdBoli always holds the current kind's sheets, so having a current sheet means this kind
    // has sheets.
    if (grdBoli->HasCurrent()) {
        ShowInfo(QStringLiteral("当前类别下有数据，不能删除！"));
        return;
    }
    const QString id = grdCate->CurrentValue(QStringLiteral("cateID"));
    // Schemes and project rows keep the id of a deleted kind, so say who still uses it.
    if (!AskConfirm(UsageQuestion(QStringLiteral("该玻璃类别"), GlassKindUsage(id),
                                  QStringLiteral("确定要删除选择的记录吗？"))))
        return;
    if (DeleteGlassKind(id))
        LoadKinds(grdCate->CurrentRecord());
}

void TfrmBoli::AddSheet()
{
    if (!grdCate->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择类别后，再添加玻璃尺寸数据！"));
        return;
    }
    TRecordDialog dlg(QStringLiteral("新增玻璃"), GlassSheetFields(), InsertGlassSheet, {}, this);
    // The thickness field starts with the current kind's name, which the user can change.
    dlg.SetValues({{QStringLiteral("houdu"), grdCate->CurrentValue(kCateName)}});
    // The sheet's kind is not a field, so it is kept under the insert statement's CateID marker.
    dlg.Keep(QStringLiteral("CateID"), grdCate->CurrentValue(QStringLiteral("cateID")));
    if (RunRecordDialog(dlg))
        LoadSheets(grdBoli->rowCount());
}

void TfrmBoli::EditSheet()
{
    if (!grdBoli->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择记录后，再修改玻璃信息！"));
        return;
    }
    TRecordDialog dlg(QStringLiteral("修改"), GlassSheetFields(), UpdateGlassSheet, {}, this);
    // Keeps blID from the current sheet for the WHERE of UpdateGlassSheet.
    dlg.SetRow(grdBoli->CurrentFields(), QStringLiteral("blID"));
    if (RunRecordDialog(dlg))
        LoadSheets(grdBoli->CurrentRecord());
}

void TfrmBoli::DeleteSheet()
{
    if (!grdBoli->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择记录后，再删除玻璃信息！"));
        return;
    }
    if (!AskConfirm(QStringLiteral("确定要删除选择的玻璃信息！")))
        return;
    if (DeleteGlassSheet(grdBoli->CurrentValue(QStringLiteral("blID"))))
        LoadSheets(grdBoli->CurrentRecord());
}
