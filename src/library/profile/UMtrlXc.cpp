/*
 * Builds the series-materials window: the left pane picks a supplier and one of its series, and
 * the right pane lists that series' main profiles as top-level rows with their auxiliary profiles
 * as child rows. A hidden combo holds supplier ids at the same indexes as the visible names. Each
 * series node keeps its id in its UserRole data. Selection drives loading: choosing a supplier
 * reloads the series through LoadSer, and every change of the series selection reloads the
 * profiles through LoadProfiles. Most commands read the selected series or row, call a data-layer
 * function of the same name or purpose, and reload the list only when that call reports success.
 */
#include "library/profile/UMtrlXc.h"

#include "data/BLL.h"
#include "data/LibraryStore.h"
#include "data/ProfileCsv.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/BandHeader.h"
#include "library/common/RecordDialog.h"
#include "library/profile/UChangJia.h"
#include "library/profile/UXcEdit.h"
#include "library/profile/UXlSel.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kPageCaption = QStringLiteral("系列型材");
const QString kStatus =
    QStringLiteral("校正值:指为了使测量结果去掉系统误差,接近真实值而产生的数值,真值=测量值+校正值");
const QString kNeedSeriesForProfile = QStringLiteral("请选择要添加材料的系列！");
// So many error lines fit a message box; the rest are counted.
constexpr int kShownErrors = 20;
const QString kSeriesName = QStringLiteral("cateName");
// The dialogs that set one value on every profile of a series.
const TRecordDialogOptions kSeriesSetOptions{.okCaption = QStringLiteral("确定"), .closeCaption = QStringLiteral("关闭")};

// The single name field shared by the add and edit series dialogs; `text` prefills it, and its
// column kSeriesName is the key the store lambdas read back from the record.
TRecordField SeriesNameField(const QString& text = {})
{
    return {.name = "txtName", .column = kSeriesName, .label = QStringLiteral("名称："), .initial = text};
}

// Adds a captioned action and sets its object name from the Latin-1 `name`; the action is returned
// so the caller can connect its triggered signal.
QAction* AddAction(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Only auxiliary profiles fill the parameter column: zcMin "3" and fcSl "2" give "当主料>=3时，需:2".
// Main profiles leave the cell empty.
QString ParamText(const TProfile& p)
{
    return p.IsAux() ? QStringLiteral("当主料>=%1时，需:%2").arg(p.zcMin, p.fcSl) : QString();
}

// The cells follow the column enum order, so cells[c] lands in column c. The hidden colCate and
// colID columns still hold the category and id, which the commands read back with text(colID). The
// whole profile is kept in column 0's UserRole for RowProfile.
QTreeWidgetItem* MakeRow(const TProfile& p)
{
    auto* row = new QTreeWidgetItem;
    const QString cells[TfrmMtrlXc::colCount] = {p.xcCode, p.xcName,  p.length, p.mizh, p.price,
                                                 p.bihou,  p.color,   p.xcCate, p.xcID, ParamText(p)};
    for (int c = 0; c < TfrmMtrlXc::colCount; ++c)
        row->setText(c, cells[c]);
    row->setData(0, Qt::UserRole, QVariant::fromValue(p));
    return row;
}

// Colours every column, so the whole row shows the colour and not just the first cell.
void Paint(QTreeWidgetItem* row, const QColor& color)
{
    for (int c = 0; c < TfrmMtrlXc::colCount; ++c)
        row->setForeground(c, color);
}

// The schemes and projects sections appear only when non-empty; the heading and the closing
// question are always there, one per line.
QString UsesText(const TProfileUses& uses)
{
    QStringList lines{QStringLiteral("要删除的材料仍在使用：")};
    if (!uses.schemes.isEmpty())
        lines << QStringLiteral("材料方案：") + uses.schemes.join(QStringLiteral("、"));
    if (!uses.projects.isEmpty())
        lines << QStringLiteral("工程：") + uses.projects.join(QStringLiteral("、"));
    lines << QStringLiteral("删除后这些方案和工程的窗型计算将找不到该材料，确定要继续吗？");
    return lines.join(u'\n');
}

// At most kShownErrors lines are listed. With 25 errors the first 20 are shown, followed by
// "……共25处错误".
QString ImportErrorText(const QStringList& errors)
{
    QStringList lines{QStringLiteral("以下行有错误，没有导入任何型材：")};
    lines << errors.mid(0, kShownErrors);
    if (errors.size() > kShownErrors)
        lines << QStringLiteral("……共%1处错误").arg(errors.size());
    return lines.join(u'\n');
}

// A file chosen in a file dialog; empty when the user cancelled.
QString ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption, const QString& name)
{
    QFileDialog dlg(parent, caption, name, QStringLiteral("CSV 文件 (*.csv);;所有文件 (*)"));
    dlg.setObjectName(QStringLiteral("dlgFile"));
    // The overwrite question is turned off; an export to an existing file replaces its content,
    // because the file is opened with Truncate.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(mode);
    // Opening requires an existing file, while saving accepts any name.
    dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without a suffix gets ".csv" appended.
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    if (ShowModal(dlg) != QDialog::Accepted)
        return {};
    // value(0) yields an empty string when nothing was selected, matching the cancel result.
    return dlg.selectedFiles().value(0);
}

} // namespace

// One numeric field, prefilled with 25. The lambda hands only the entered price to `store` and
// returns its answer, so `store` alone decides whether the dialog closes. `price` is captured by
// value because the lambda outlives this function.
std::unique_ptr<TRecordDialog> SeriesPriceDialog(std::function<bool(const QString&)> store, QWidget* parent)
{
    const QString price = QStringLiteral("price");
    return std::make_unique<TRecordDialog>(QStringLiteral("设置单价"),
                                           QVector<TRecordField>{{.name = "txtPrice",
                                                                  .column = price,
                                                                  .label = QStringLiteral("单价："),
                                                                  .initial = QStringLiteral("25"),
                                                                  .suffix = QStringLiteral("元/公斤"),
                                                                  .numeric = true}},
                                           [store, price](const TRecord& r) { return store(r.value(price)); },
                                           kSeriesSetOptions, parent);
}

TfrmMtrlXc::TfrmMtrlXc(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("系列材料"));

    // Left pane: suppliers and their series.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* supRow = new QHBoxLayout;
    auto* btnAddSup = AddButton(supRow, "btnAddSup", QStringLiteral("添加厂家信息"));
    supRow->addStretch(1);
    leftLayout->addLayout(supRow);
    auto* chooseRow = new QHBoxLayout;
    chooseRow->addWidget(new QLabel(QStringLiteral("厂家：")));
    cbSupName = new QComboBox;
    cbSupName->setObjectName(QStringLiteral("cbSupName"));
    chooseRow->addWidget(cbSupName, 1);
    // Parented to the dialog but kept out of every layout and hidden; it only holds supplier ids
    // at the same indexes as cbSupName.
    cbSupID = new QComboBox(this);
    cbSupID->setObjectName(QStringLiteral("cbSupID"));
    cbSupID->hide();
    leftLayout->addLayout(chooseRow);
    auto* serBar = new QHBoxLayout;
    auto* btnSerAdd = AddButton(serBar, "btnSerAdd", QStringLiteral("新增"));
    auto* btnSerEdit = AddButton(serBar, "btnSerEdit", QStringLiteral("编辑"));
    auto* btnSerDel = AddButton(serBar, "btnSerDel", QStringLiteral("删除"));
    leftLayout->addLayout(serBar);
    tvSer = new QTreeWidget;
    tvSer->setObjectName(QStringLiteral("tvSer"));
    tvSer->setHeaderHidden(true);
    leftLayout->addWidget(tvSer, 1);

    // Right pane: the profiles of the chosen series.
    pcXc = new QTabWidget;
    pcXc->setObjectName(QStringLiteral("pcXc"));
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* xcBar = new QHBoxLayout;
    auto* btnAddMain = AddButton(xcBar, "btnAddMain", QStringLiteral("增主料"));
    auto* btnAddAux = AddButton(xcBar, "btnAddAux", QStringLiteral("增辅料"));
    auto* btnEdit = AddButton(xcBar, "btnEdit", QStringLiteral("编辑"));
    auto* btnDel = AddButton(xcBar, "btnDel", QStringLiteral("删除"));
    auto* btnOp = new QToolButton;
    btnOp->setObjectName(QStringLiteral("btnOp"));
    btnOp->setText(QStringLiteral("操作"));
    btnOp->setPopupMode(QToolButton::InstantPopup);
    xcBar->addWidget(btnOp);
    xcBar->addStretch(1);
    pageLayout->addLayout(xcBar);

    tlXc = new QTreeWidget;
    tlXc->setObjectName(QStringLiteral("tlXc"));
    tlXc->setColumnCount(colCount);
    tlXc->setHeaderLabels({QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("原材长"),
                           QStringLiteral("米重(Kg/m)"), QStringLiteral("单价(元/Kg)"), QStringLiteral("厚度"),
                           QStringLiteral("颜色"), QStringLiteral("类别"), QStringLiteral("xcID"),
                           QStringLiteral("当主材>=X")});
    // Category and id stay hidden but remain readable through text().
    tlXc->setColumnHidden(colCate, true);
    tlXc->setColumnHidden(colID, true);
    tlXc->setSelectionMode(QAbstractItemView::SingleSelection);
    tlXc->setSelectionBehavior(QAbstractItemView::SelectRows);
    tlXc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tlXc->setAllColumnsShowFocus(true);
    tlXc->setContextMenuPolicy(Qt::CustomContextMenu);
    // A width of 0 leaves the hidden columns at their default width.
    const int widths[colCount] = {120, 80, 64, 88, 92, 56, 70, 0, 0, 170};
    for (int c = 0; c < colCount; ++c)
        if (widths[c] > 0)
            tlXc->setColumnWidth(c, widths[c]);
    // The band header groups the nine basic columns under "基础" and the parameter column under
    // "参数".
    auto* bands = new TBandHeader(tlXc, {{QStringLiteral("基础"), {colCode, colName, colLength, colMizh, colPrice,
                                                                    colBihou, colColor, colCate, colID}},
                                         {QStringLiteral("参数"), {colParam}}});
    bands->setObjectName(QStringLiteral("bandXc"));
    pageLayout->addWidget(bands);
    pageLayout->addWidget(tlXc, 1);
    lblStatus = new QLabel(kStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    pageLayout->addWidget(lblStatus);
    pcXc->addTab(page, kPageCaption);

    mnuXc = new QMenu(this);
    mnuXc->setObjectName(QStringLiteral("mnuXc"));
    connect(AddAction(mnuXc, "actCopy", QStringLiteral("复制该材料")), &QAction::triggered, this,
            &TfrmMtrlXc::CopyProfile);
    connect(AddAction(mnuXc, "actSetPrice", QStringLiteral("统一设置单价")), &QAction::triggered, this,
            &TfrmMtrlXc::SetPrice);
    connect(AddAction(mnuXc, "actSetColor", QStringLiteral("统一设置颜色")), &QAction::triggered, this,
            &TfrmMtrlXc::SetColor);
    connect(AddAction(mnuXc, "actGenOther", QStringLiteral("生成其他系列材料")), &QAction::triggered, this,
            &TfrmMtrlXc::GenerateOtherSeries);
    connect(AddAction(mnuXc, "actDelAll", QStringLiteral("删除全部材料")), &QAction::triggered, this,
            &TfrmMtrlXc::DeleteAllProfiles);
    mnuXc->addSeparator();
    connect(AddAction(mnuXc, "actExport", QStringLiteral("导出型材...")), &QAction::triggered, this,
            &TfrmMtrlXc::ExportProfiles);
    connect(AddAction(mnuXc, "actImport", QStringLiteral("导入型材...")), &QAction::triggered, this,
            &TfrmMtrlXc::ImportProfiles);
    btnOp->setMenu(mnuXc);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(pcXc);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 860});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(1100, 560);

    connect(btnAddSup, &QPushButton::clicked, this, &TfrmMtrlXc::AddSupplierInfo);
    // activated fires only on a user choice. The hidden id combo follows the chosen index before
    // LoadSer reads SupplierId, and the old supplier's profiles are cleared first.
    connect(cbSupName, &QComboBox::activated, this, [this](int index) {
        cbSupID->setCurrentIndex(index);
        tlXc->clear();
        LoadSer();
    });
    connect(btnSerAdd, &QPushButton::clicked, this, &TfrmMtrlXc::AddSeries);
    connect(btnSerEdit, &QPushButton::clicked, this, &TfrmMtrlXc::EditSeries);
    connect(btnSerDel, &QPushButton::clicked, this, &TfrmMtrlXc::DeleteSeries);
    // Fires also when LoadSer reselects a series, so every selection change reloads the profile
    // list.
    connect(tvSer, &QTreeWidget::itemSelectionChanged, this, &TfrmMtrlXc::LoadProfiles);
    connect(btnAddMain, &QPushButton::clicked, this, &TfrmMtrlXc::AddMainProfile);
    connect(btnAddAux, &QPushButton::clicked, this, &TfrmMtrlXc::AddAuxProfile);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmMtrlXc::EditProfile);
    connect(btnDel, &QPushButton::clicked, this, &TfrmMtrlXc::DeleteProfile);
    connect(tlXc, &QTreeWidget::itemDoubleClicked, this, &TfrmMtrlXc::EditProfile);
    connect(tlXc, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuXc->popup(tlXc->viewport()->mapToGlobal(at)); });

    // Suppliers load first so that SupplierId is set before the series are filled.
    LoadChangJia();
    LoadSer();
}

// Reads the id at the index kept in step with cbSupName; it is empty when there is no supplier.
QString TfrmMtrlXc::SupplierId() const { return cbSupID->currentText(); }

QString TfrmMtrlXc::SeriesId() const
{
    // value(0) gives nullptr when nothing is selected, which yields an empty id.
    const QTreeWidgetItem* node = tvSer->selectedItems().value(0);
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

QString TfrmMtrlXc::SeriesName() const
{
    const QTreeWidgetItem* node = tvSer->selectedItems().value(0);
    return node ? node->text(0) : QString();
}

QTreeWidgetItem* TfrmMtrlXc::SelectedRow() const { return tlXc->selectedItems().value(0); }

// Returns the copy MakeRow stored; `row` must not be null.
TProfile TfrmMtrlXc::RowProfile(const QTreeWidgetItem* row)
{
    return row->data(0, Qt::UserRole).value<TProfile>();
}

bool TfrmMtrlXc::ConfirmUnused(const TProfileUses& uses)
{
    // The question is asked only when something still uses the profiles.
    return uses.IsEmpty() || AskConfirm(UsesText(uses));
}

void TfrmMtrlXc::LoadChangJia()
{
    QStringList ids, names;
    FillSupplierLists(ids, names);
    FillComboPair(cbSupID, cbSupName, ids, names);
}

void TfrmMtrlXc::LoadSer()
{
    // Remembered before the clear so the same series can be selected again after the reload.
    const QString selected = SeriesId();
    {
        // Clearing without signals keeps itemSelectionChanged from loading profiles for a tree
        // being emptied. The blocker ends here, so the later setSelected does emit.
        const QSignalBlocker quiet(tvSer);
        tvSer->clear();
    }
    QStringList ids, names;
    // Without a supplier the tree stays empty.
    if (!SupplierId().isEmpty())
        FillSeriesLists(ids, names, SupplierId());
    QTreeWidgetItem* again = nullptr;
    for (int i = 0; i < ids.size(); ++i) {
        auto* node = new QTreeWidgetItem(tvSer, {names[i]});
        node->setData(0, Qt::UserRole, ids[i]);
        if (ids[i] == selected)
            again = node;
    }
    tvSer->expandAll();
    // The series shown stays selected, so the list always belongs to the selection.
    if (again)
        again->setSelected(true);
    else
        LoadProfiles();
}

void TfrmMtrlXc::LoadProfiles()
{
    tlXc->clear();
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        pcXc->setTabText(0, kPageCaption);
        return;
    }
    // For each group, the main profile becomes a top-level row and its auxiliaries become green
    // children. The main row turns red when it has auxiliaries and black otherwise.
    pcXc->setTabText(0, SeriesName() + QStringLiteral(" 的型材"));
    for (const TProfileGroup& g : LoadSeriesProfiles(seriesId)) {
        QTreeWidgetItem* main = MakeRow(g.main);
        tlXc->addTopLevelItem(main);
        for (const TProfile& aux : g.aux) {
            QTreeWidgetItem* row = MakeRow(aux);
            main->addChild(row);
            Paint(row, kAuxColor);
        }
        Paint(main, g.aux.isEmpty() ? kPlainColor : kMainWithAuxColor);
    }
    tlXc->expandAll();
}

void TfrmMtrlXc::AddSupplierInfo()
{
    TfrmChangJia dlg(this);
    ShowModal(dlg);
    // Reloads only when the supplier dialog reports a change. LoadSer then keeps the current
    // series if it still exists.
    if (!dlg.changed)
        return;
    LoadChangJia();
    LoadSer();
}

void TfrmMtrlXc::AddSeries()
{
    const QString supplierId = SupplierId();
    if (supplierId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择厂家后，再添加系列！"));
        return;
    }
    // The supplier id is captured by value for the store callback. The series list reloads after
    // the dialog whatever its outcome.
    TRecordDialog dlg(
        QStringLiteral("添加"), {SeriesNameField()},
        [supplierId](const TRecord& r) { return InsertSeries(r.value(kSeriesName), supplierId); },
        {.successText = QStringLiteral("添加成功！")}, this);
    RunRecordDialog(dlg);
    LoadSer();
}

void TfrmMtrlXc::EditSeries()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要修改系列名称！"));
        return;
    }
    TRecordDialog dlg(
        QStringLiteral("修改"), {SeriesNameField(SeriesName())},
        [seriesId](const TRecord& r) { return UpdateSeries(seriesId, r.value(kSeriesName)); },
        {.successText = QStringLiteral("修改成功！")}, this);
    RunRecordDialog(dlg);
    LoadSer();
}

void TfrmMtrlXc::DeleteSeries()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要删除系列名称！"));
        return;
    }
    // Relies on the list showing the selected series, which LoadProfiles keeps in step. Any
    // top-level row blocks the delete.
    if (tlXc->topLevelItemCount() > 0) {
        ShowInfo(QStringLiteral("该类别有型材数据不能删除！"));
        return;
    }
    if (!AskConfirm(QStringLiteral("您确定要删除“%1”吗？删除后会影响使用该系列材料的窗型计算！").arg(SeriesName())))
        return;
    // The :: prefix calls the free data function, not this member of the same name.
    if (::DeleteSeries(seriesId))
        LoadSer();
}

void TfrmMtrlXc::AddMainProfile()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(kNeedSeriesForProfile);
        return;
    }
    TfrmXcEdit dlg(TXcEditMode::AddMain, seriesId, TProfile{}, {}, this);
    // The add dialog stays open for more profiles, so the list reloads on each Saved rather than
    // after the dialog closes.
    connect(&dlg, &TfrmXcEdit::Saved, this, &TfrmMtrlXc::LoadProfiles);
    ShowModal(dlg);
}

void TfrmMtrlXc::AddAuxProfile()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(kNeedSeriesForProfile);
        return;
    }
    const QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        ShowInfo(QStringLiteral("请先选择要绑定材料的主型材！"));
        return;
    }
    // Only top-level rows are main profiles, so a selected auxiliary row is refused.
    if (row->parent()) {
        ShowInfo(QStringLiteral("请将辅材添加到同一个型材！"));
        return;
    }
    TProfile aux;
    // The new auxiliary is bound to the main row's id, and the main profile is shown to the user
    // as "code/name".
    aux.parID = row->text(colID);
    TfrmXcEdit dlg(TXcEditMode::AddAux, seriesId, aux, row->text(colCode) + u'/' + row->text(colName), this);
    connect(&dlg, &TfrmXcEdit::Saved, this, &TfrmMtrlXc::LoadProfiles);
    ShowModal(dlg);
}

void TfrmMtrlXc::EditProfile()
{
    const QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        ShowInfo(QStringLiteral("请选择要编辑的材料记录！"));
        return;
    }
    // A parent row means the selected row is an auxiliary profile, which selects the aux edit mode
    // and the main's label.
    const QTreeWidgetItem* main = row->parent();
    TfrmXcEdit dlg(main ? TXcEditMode::EditAux : TXcEditMode::EditMain, SeriesId(), RowProfile(row),
                   main ? main->text(colCode) + u'/' + main->text(colName) : QString(), this);
    ShowModal(dlg);
    // Edit dialogs close once stored; isOk tells whether anything changed.
    if (dlg.isOk)
        LoadProfiles();
}

void TfrmMtrlXc::DeleteProfile()
{
    const QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        ShowInfo(QStringLiteral("请选择要删除的材料记录！"));
        return;
    }
    // A main profile with auxiliaries cannot be deleted. Auxiliary rows have no children and pass
    // this check.
    if (row->childCount() > 0) {
        ShowInfo(QStringLiteral("该材料有辅料信息，无法删除！"));
        return;
    }
    const QString id = row->text(colID);
    // The usage warning comes before the plain delete question, so a profile still in use asks
    // twice.
    if (!ConfirmUnused(ProfileUses(id)))
        return;
    if (!AskConfirm(QStringLiteral("确定要删除材料“") + row->text(colCode) + row->text(colName) + QStringLiteral("吗？")))
        return;
    if (::DeleteProfile(id))
        LoadProfiles();
}

void TfrmMtrlXc::CopyProfile()
{
    const QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        ShowInfo(QStringLiteral("请选择要复制的材料记录！"));
        return;
    }
    // The list reloads and success is reported only when the copy succeeds.
    if (!::CopyProfile(row->text(colID)))
        return;
    LoadProfiles();
    ShowInfo(QStringLiteral("生成成功！"));
}

void TfrmMtrlXc::SetPrice()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty())
        return;
    bool updated = false;
    // The dialog closes on OK also when the series has no profile to update.
    const auto dlg = SeriesPriceDialog(
        [&](const QString& price) {
            updated = SetSeriesPrice(seriesId, price);
            // Always returning true closes the dialog on OK; `updated` records whether the data
            // call succeeded, which decides the reload.
            return true;
        },
        this);
    RunRecordDialog(*dlg);
    if (updated)
        LoadProfiles();
}

void TfrmMtrlXc::SetColor()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要统一设置颜色的系列！"));
        return;
    }
    bool updated = false;
    TRecordDialog dlg(QStringLiteral("统一设置型材的颜色"),
                      {{.name = "txtColor", .column = QStringLiteral("color"), .label = QStringLiteral("颜色：")}},
                      [&](const TRecord& r) {
                          // As in SetPrice: the dialog closes on OK, and the list reloads only if
                          // the store call succeeded.
                          updated = SetSeriesColor(seriesId, r.value(QStringLiteral("color")));
                          return true;
                      },
                      kSeriesSetOptions, this);
    RunRecordDialog(dlg);
    if (updated)
        LoadProfiles();
}

void TfrmMtrlXc::GenerateOtherSeries()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty())
        return;
    TfrmXlSel dlg(SupplierId(), seriesId, this);
    ShowModal(dlg);
    // Empty when the chooser was cancelled or had no series to offer. The list is not reloaded
    // because the copies go to another series.
    const QString target = dlg.SeriesId();
    if (target.isEmpty())
        return;
    if (CopySeriesProfiles(seriesId, target))
        ShowInfo(QStringLiteral("生成成功！"));
}

void TfrmMtrlXc::DeleteAllProfiles()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要删除全部材料的系列！"));
        return;
    }
    // The plain question comes first, then the usage warning for all of the series' profiles.
    if (!AskConfirm(QStringLiteral("确定要删除全部材料吗？")))
        return;
    if (!ConfirmUnused(SeriesProfileUses(seriesId)))
        return;
    if (!DeleteSeriesProfiles(seriesId))
        return;
    LoadProfiles();
    ShowInfo(QStringLiteral("删除成功！"));
}

void TfrmMtrlXc::ExportProfiles()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要导出型材的系列！"));
        return;
    }
    const QString path = ChooseFile(this, QFileDialog::AcceptSave, QStringLiteral("导出型材"),
                                    SeriesName() + QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // The byte order mark lets spreadsheets read the file as UTF-8.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write("\xEF\xBB\xBF" + ExportProfilesCsv(seriesId).toUtf8()) < 0 || !file.flush()) {
        ShowInfo(QStringLiteral("无法写入文件：%1").arg(path));
        return;
    }
    ShowInfo(QStringLiteral("导出成功！"));
}

void TfrmMtrlXc::ImportProfiles()
{
    const QString seriesId = SeriesId();
    if (seriesId.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要导入型材的系列！"));
        return;
    }
    const QString path = ChooseFile(this, QFileDialog::AcceptOpen, QStringLiteral("导入型材"), {});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInfo(QStringLiteral("无法读取文件：%1").arg(path));
        return;
    }
    // A strict UTF-8 decode; hasError reports any invalid byte sequence, and the import is refused
    // before parsing.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError()) {
        ShowInfo(QStringLiteral("文件不是UTF-8编码的文本：%1").arg(path));
        return;
    }
    const TProfileImport result = ImportProfilesCsv(seriesId, text);
    // Any error row aborts with the listed errors, and the list is not reloaded; the message tells
    // the user that no profile was imported.
    if (!result.errors.isEmpty()) {
        ShowInfo(ImportErrorText(result.errors));
        return;
    }
    LoadProfiles();
    // Reports the count of profiles the import call returned.
    ShowInfo(QStringLiteral("成功导入%1条型材！").arg(result.imported));
}
