/*
 * Shows the window library as a chain of supplier, series and paged gallery. FormShow fills the
 * supplier combo; SupplierChanged loads that supplier's series into the grid and selects the
 * first; SeriesChanged loads that series' entries into dt; ShowWins draws thumbnails for the
 * current page only. dt, curPage, totalPage and totalCount are the shared paging state, and the
 * page buttons only move curPage and redraw. Rename and delete act on the entry whose tkID sits in
 * the selected thumbnail's user data. Picking fetches that entry's stored design, deciphers it
 * with the template design key into WinXml, and accepts the dialog.
 */
#include "design/forms/UWinKu.h"

#include "calc/WinLibrary.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/DesignThumbnails.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/ToolActions.h"
#include "design/forms/UWinNameEdit.h"
#include "storage/AesCipher.h"
#include "storage/CipherError.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Shown by rename, delete and pick when no thumbnail is selected.
const QString kPickFirst = QStringLiteral("请选择窗型!");
// Thumbnail edge in pixels. It also sets the gallery's icon size and its 124 x 130 grid cell.
constexpr int kThumb = 100;

} // namespace

TfrmWinKu::TfrmWinKu(QWidget* parent) : TFormDialog(parent)
{
    setWindowTitle(QStringLiteral("窗型库"));
    setObjectName(QStringLiteral("frmWinKu"));

    cbCompName = new QComboBox;
    cbCompName->setObjectName(QStringLiteral("cbCompName"));
    cbCompID = new QComboBox;
    cbCompID->setObjectName(QStringLiteral("cbCompID"));
    // Hidden twin of cbCompName that holds the supplier ids at the same indexes. SupplierChanged
    // keeps its index in step, so its currentText is the id of the name shown.
    cbCompID->hide();
    DBGrid1 = new QTableWidget(0, 1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("系列名称")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* supplier = new QFormLayout;
    supplier->addRow(QStringLiteral("厂家："), cbCompName);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(supplier);
    leftLayout->addWidget(cbCompID);
    auto* seriesPages = new QTabWidget;
    seriesPages->addTab(DBGrid1, QStringLiteral("窗型系列"));
    leftLayout->addWidget(seriesPages, 1);
    left->setFixedWidth(220);

    auto* tools = new QToolBar;
    tools->setObjectName(QStringLiteral("tbWinKu"));
    QAction* tlRename = AddTool(tools, "tlRename", QStringLiteral("修改名称"));
    QAction* tlDel = AddTool(tools, "tlDel", QStringLiteral("删除窗型"));
    tools->addSeparator();
    tlPre = AddTool(tools, "tlPre", QStringLiteral("上一页"));
    tlNext = AddTool(tools, "tlNext", QStringLiteral("下一页"));
    tools->addSeparator();
    tlSelWin = AddTool(tools, "tlSelWin", QStringLiteral("选择该窗型"));
    // Both paging buttons start disabled; ShowWins enables them once a page count is known.
    tlPre->setEnabled(false);
    tlNext->setEnabled(false);

    lstWins = new QListWidget;
    lstWins->setObjectName(QStringLiteral("lstWins"));
    lstWins->setViewMode(QListView::IconMode);
    lstWins->setIconSize(QSize(kThumb, kThumb));
    lstWins->setGridSize(QSize(kThumb + 24, kThumb + 30));
    lstWins->setResizeMode(QListView::Adjust);
    lstWins->setMovement(QListView::Static);
    lstWins->setWordWrap(true);
    auto* gallery = new QWidget;
    auto* galleryLayout = new QVBoxLayout(gallery);
    galleryLayout->setContentsMargins(0, 0, 0, 0);
    galleryLayout->addWidget(tools);
    galleryLayout->addWidget(lstWins, 1);
    auto* galleryPages = new QTabWidget;
    galleryPages->addTab(gallery, QStringLiteral("图库"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(left);
    layout->addWidget(galleryPages, 1);
    resize(900, 600);

    connect(cbCompName, &QComboBox::currentIndexChanged, this, &TfrmWinKu::SupplierChanged);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TfrmWinKu::SeriesChanged);
    connect(tlRename, &QAction::triggered, this, &TfrmWinKu::RenameWin);
    connect(tlDel, &QAction::triggered, this, &TfrmWinKu::DeleteWin);
    connect(tlPre, &QAction::triggered, this, &TfrmWinKu::PagePrevious);
    connect(tlNext, &QAction::triggered, this, &TfrmWinKu::PageNext);
    connect(tlSelWin, &QAction::triggered, this, &TfrmWinKu::PickWin);
    connect(lstWins, &QListWidget::itemDoubleClicked, this, &TfrmWinKu::PickWin);
}

void TfrmWinKu::HideSelectButton()
{
    tlSelWin->setVisible(false);
}

void TfrmWinKu::FormShow()
{
    QStringList ids;
    QStringList names;
    FillSupplierLists(ids, names);
    // Blocked so that filling the combos does not run SupplierChanged once per change. It is
    // called once below, directly, with the final index.
    const QSignalBlocker block(cbCompName);
    FillComboPair(cbCompID, cbCompName, ids, names);
    SupplierChanged(cbCompName->currentIndex());
}

void TfrmWinKu::SupplierChanged(int index)
{
    cbCompID->setCurrentIndex(index);
    // Index -1, when there are no suppliers, gives an empty result set without a query.
    m_series = index < 0 ? TResultSet() : OpenSeriesOfSupplier(cbCompID->currentText());
    // Blocks currentCellChanged while the rows are rebuilt and the first cell is made current.
    // SeriesChanged is then called exactly once, by hand.
    const QSignalBlocker block(DBGrid1);
    DBGrid1->setRowCount(m_series.RecordCount());
    for (int r = 0; r < m_series.RecordCount(); ++r)
        DBGrid1->setItem(r, 0, new QTableWidgetItem(m_series.Value(r, QStringLiteral("cateName"))));
    if (m_series.IsEmpty()) {
        // No series: nothing of another supplier's series stays listed.
        dt = TResultSet();
        // Zero pages with curPage 1 make ShowWins disable both buttons and draw no items.
        totalCount = totalPage = 0;
        curPage = 1;
        ShowWins();
        return;
    }
    DBGrid1->setCurrentCell(0, 0);
    SeriesChanged();
}

QString TfrmWinKu::CurrentSeries() const
{
    const int row = DBGrid1->currentRow();
    // A grid row maps straight to a record, because the grid was filled in record order.
    return row < 0 ? QString() : m_series.Value(row, QStringLiteral("cateID"));
}

void TfrmWinKu::SeriesChanged()
{
    const QString cateID = CurrentSeries();
    // An empty id, when no row is current, leaves the gallery as it was.
    if (!cateID.isEmpty())
        LoadProWins(cateID);
}

void TfrmWinKu::LoadProWins(const QString& cateID)
{
    dt = OpenLibraryWins(cateID);
    totalCount = dt.RecordCount();
    // Ceiling division: 250 entries give (250 + 99) / 100 = 3 pages, and 0 entries give 0 pages.
    totalPage = (totalCount + kPageSize - 1) / kPageSize;
    curPage = 1;
    ShowWins();
}

void TfrmWinKu::ShowWins()
{
    // Each call takes a new serial. processEvents below can run a page click that calls ShowWins
    // again and raises the serial, so the older loop stops.
    const int serial = ++m_showSerial;
    lstWins->clear();
    tlPre->setEnabled(curPage != 1);
    tlNext->setEnabled(curPage < totalPage);
    const TDesignThumbnails thumbnails(kThumb, blColor);
    const int first = (curPage - 1) * kPageSize;
    // The last page may be partial. For example, page 3 of 250 entries covers records 200 to 249.
    const int end = std::min(curPage * kPageSize, dt.RecordCount());
    for (int i = first; i < end; ++i) {
        auto* item = new QListWidgetItem(QPixmap::fromImage(thumbnails.Draw(dt.Value(i, QStringLiteral("tkPath")))),
                                         dt.Value(i, QStringLiteral("tkName")));
        // The entry id is kept on the item, so SelectedId finds the right library entry on any
        // page.
        item->setData(Qt::UserRole, dt.Value(i, QStringLiteral("tkID")));
        lstWins->addItem(item);
        // The page fills while the user watches; a newer page takes over.
        QCoreApplication::processEvents();
        if (serial != m_showSerial)
            return;
    }
}

void TfrmWinKu::PagePrevious()
{
    // The guards mirror the button enablement, so a stray trigger cannot move past the first or
    // last page.
    if (curPage == 1)
        return;
    --curPage;
    ShowWins();
}

void TfrmWinKu::PageNext()
{
    if (curPage >= totalPage)
        return;
    ++curPage;
    ShowWins();
}

QString TfrmWinKu::SelectedId() const
{
    const QListWidgetItem* item = lstWins->currentItem();
    // A current item can remain after its selection is cleared. Requiring isSelected makes that
    // case count as no pick.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void TfrmWinKu::RenameWin()
{
    const QString id = SelectedId();
    if (id.isEmpty()) {
        ShowInfo(kPickFirst);
        return;
    }
    QListWidgetItem* item = lstWins->currentItem();
    QString name;
    // The item's text changes only when the prompt was confirmed and the library rename reported
    // success.
    if (AskWindowName(TfrmCXNameEdit::Rename(), item->text(), &name) && RenameLibraryWin(id, name))
        item->setText(name);
}

void TfrmWinKu::DeleteWin()
{
    const QString id = SelectedId();
    if (id.isEmpty()) {
        ShowInfo(kPickFirst);
        return;
    }
    // After a delete the whole series reloads, which returns the gallery to page 1.
    if (AskConfirm(QStringLiteral("确定要删除选择的窗型吗？")) && DeleteLibraryWin(id))
        SeriesChanged();
}

void TfrmWinKu::PickWin()
{
    const QString id = SelectedId();
    if (id.isEmpty()) {
        ShowInfo(kPickFirst);
        return;
    }
    const QString stored = LibraryWinDesign(id);
    // An entry with no stored design ends the pick silently, and the dialog stays open.
    if (stored.isEmpty())
        return;
    const auto keys = TemplateFormKeys();
    // Without keys the pick ends with no message from this method.
    if (!keys)
        return;
    try {
        // On a cipher error the message is shown, tkID and WinXml stay unchanged, and the dialog
        // stays open.
        WinXml = AesDecryptHex(stored, keys->designKey);
    } catch (const CipherError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    }
    // tkID is set only after a successful decipher, so tkID and WinXml always describe the same
    // entry.
    tkID = id;
    accept();
}
