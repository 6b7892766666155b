/*
 * Lists the stored frame templates on four tabbed icon pages, page g holding the rows whose cateID
 * is g + 1. The pages are reloaded on every show and after a successful design or delete. Each
 * row's GJPath is decoded with the template keys and drawn as a 32-pixel icon, and its GJID is
 * kept in the item's user data. A double-click or "下一步" passes the current page's selected item to
 * Choose, which sets GjID and isOk and accepts.
 */
#include "design/forms/UFramSel.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/FrameTemplate.h"
#include "design/FrameTemplateStore.h"
#include "design/QtCanvas.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/UnitFramDesign.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <optional>

namespace {

constexpr int kIcon = 32;
const char* const kGroups[] = {"四边形", "圆弧窗", "三角形", "多边形"};

// The whole outline, arc bulges included, one pixel in from the edges. A
// template that cannot be read stays a white square so its entry remains.
QImage TemplateIcon(const QString& stored, const std::optional<CipherKeys>& keys)
{
    // The image is filled white first, so without keys, or after a failed decode, the entry still
    // has an icon of the same size.
    QImage image(kIcon, kIcon, QImage::Format_RGB888);
    image.fill(Qt::white);
    if (!keys)
        return image;
    try {
        const QString document = DecodeFrameTemplate(stored, *keys);
        // The fit gives the scale s and offsets dx and dy that map the template's coordinates onto
        // the kIcon-pixel image.
        const TTemplateFit fit = FitFrameTemplate(document, kIcon, 1);
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        DrawFrameTemplate(canvas, document, fit.s, fit.dx, fit.dy, false);
    } catch (const std::exception&) {
        // Any std::exception from decoding, fitting or drawing blanks the image again, so a
        // half-drawn outline never shows.
        image.fill(Qt::white);
    }
    return image;
}

} // namespace

TfrmFramSel::TfrmFramSel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择外框"));
    pgGroups = new QTabWidget;
    pgGroups->setObjectName(QStringLiteral("pgGroups"));
    // The four pages follow kGroups in order; LoadGroups uses the page index g to query cateID g +
    // 1.
    for (int g = 0; g < 4; ++g) {
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("lvGroup%1").arg(g + 1));
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(kIcon, kIcon));
        list->setGridSize(QSize(88, 64));
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setWordWrap(true);
        // A double-click chooses the clicked item directly, whichever item is selected.
        connect(list, &QListWidget::itemDoubleClicked, this, &TfrmFramSel::Choose);
        lvGroups[g] = list;
        pgGroups->addTab(list, QString::fromUtf8(kGroups[g]));
    }

    auto* buttons = new QHBoxLayout;
    QPushButton* btnDesign = AddButton(buttons, "btnDesign", QStringLiteral("设计外框"));
    QPushButton* btnDelete = AddButton(buttons, "btnDelete", QStringLiteral("删除外框"));
    buttons->addStretch(1);
    QPushButton* btnNext = AddButton(buttons, "btnNext", QStringLiteral("下一步"));
    btnNext->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgGroups, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    connect(btnNext, &QPushButton::clicked, this, &TfrmFramSel::NextClicked);
    connect(btnDesign, &QPushButton::clicked, this, &TfrmFramSel::DesignClicked);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmFramSel::DeleteClicked);
}

void TfrmFramSel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading on each show lets templates added or removed since the last opening appear.
    LoadGroups();
}

void TfrmFramSel::LoadGroups()
{
    // The keys are read once for all four pages; without them every icon stays white, but the
    // names are still listed.
    const std::optional<CipherKeys> keys = TemplateFormKeys();
    for (int g = 0; g < 4; ++g) {
        QListWidget* list = lvGroups[g];
        list->clear();
        const TResultSet rs =
            SysData().OpenQuery(QStringLiteral("SELECT GJID,GJName,GJPath FROM wdx_dsgn_Tkdy WHERE cateID=:cateID ORDER BY GJID"),
                                {{QStringLiteral("cateID"), g + 1}});
        for (int r = 0; r < rs.RecordCount(); ++r) {
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(TemplateIcon(rs.Value(r, QStringLiteral("GJPath")), keys))),
                                             rs.Value(r, QStringLiteral("GJName")), list);
            // Choose and DeleteClicked read the GJID back from here.
            item->setData(Qt::UserRole, rs.Value(r, QStringLiteral("GJID")));
        }
    }
}

void TfrmFramSel::Choose(QListWidgetItem* item)
{
    // Only NextClicked can pass null here, when nothing on the current page is selected.
    if (!item) {
        ShowInfo(QStringLiteral("请选择外框图形！"));
        return;
    }
    GjID = item->data(Qt::UserRole).toString();
    isOk = true;
    accept();
}

QListWidgetItem* TfrmFramSel::SelectedItem() const
{
    // Only the visible page counts; a selection left on another page is ignored.
    const QList<QListWidgetItem*> selected = lvGroups[pgGroups->currentIndex()]->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TfrmFramSel::NextClicked() { Choose(SelectedItem()); }

void TfrmFramSel::DesignClicked()
{
    TfrmFramDesign designer(this);
    ShowModal(designer);
    // The pages are reloaded only when the designer reports that it saved something.
    if (designer.isOk)
        LoadGroups();
}

void TfrmFramSel::DeleteClicked()
{
    const QListWidgetItem* item = SelectedItem();
    if (!item) {
        ShowInfo(QStringLiteral("请选择外框图形！"));
        return;
    }
    const std::optional<CipherKeys> keys = TemplateFormKeys();
    // TemplateFormKeys has already shown its error, so nothing more is said here.
    if (!keys)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    // Telling a built-in template apart needs the keys, which is why they are loaded before this
    // check.
    if (IsBuiltinFrameTemplate(id, *keys)) {
        ShowInfo(QStringLiteral("系统自带的外框模板不能删除！"));
        return;
    }
    // DeleteFrameTemplate runs only after a yes. When it returns false, no success message is
    // shown and the pages are not reloaded.
    if (!AskConfirm(QStringLiteral("确定要删除该外框模板吗？")) || !DeleteFrameTemplate(id))
        return;
    ShowInfo(QStringLiteral("删除成功！"));
    LoadGroups();
}
