#include "app/UWindowList.h"

#include "app/ProjectWindows.h"
#include "design/DesignThumbnails.h"
#include "optimize/forms/UWating.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>

TWindowList::TWindowList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("lvWins"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Keeps the first row of thumbnails off the frame.
    setViewportMargins(4, 6, 4, 4);
    setWrapping(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentItemChanged, this, &TWindowList::ShowRemark);
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_emptyProject = false; });
}

bool TWindowList::ProcessEvents(int serial) const
{
    QApplication::processEvents();
    return serial == m_loadSerial;
}

int TWindowList::Load(const QString& proID, int size, int blColor)
{
    const int serial = ++m_loadSerial;
    const TResultSet rows = OpenProjectWindows(proID);
    setIconSize(QSize(size, size));
    clear();
    setToolTip({});
    // The data module has told the user; no count is claimed.
    if (!rows.IsOpen())
        return -1;
    m_emptyProject = rows.RecordCount() == 0;
    viewport()->update();

    QVector<QPixmap> thumbnails;
    thumbnails.reserve(rows.RecordCount());
    {
        const TDesignThumbnails drawer(size, blColor);
        // Its parent may delete it while events run; the QPointer notices.
        QPointer<TfrmWating> wait = new TfrmWating(window());
        const auto closeWait = qScopeGuard([&wait] { delete wait; });
        wait->SetMaximum(rows.RecordCount());
        wait->show();
        for (int i = 0; i < rows.RecordCount(); ++i) {
            thumbnails.append(QPixmap::fromImage(drawer.Draw(rows.Value(i, QStringLiteral("winPath")))));
            if (wait)
                wait->Step();
            if (!ProcessEvents(serial))
                return -1;
        }
    }

    QStringList captions;
    for (int i = 0; i < rows.RecordCount(); ++i)
        captions << WindowCaption(rows, i);
    FitGrid(size, captions);
    for (int i = 0; i < rows.RecordCount(); ++i) {
        auto* item = new QListWidgetItem(QIcon(thumbnails[i]), captions[i], this);
        item->setData(WinIdRole, rows.Value(i, QStringLiteral("winID")));
        item->setData(RemarkRole, rows.Value(i, QStringLiteral("BeiZhu")));
        if (!ProcessEvents(serial))
            return -1;
    }
    return rows.RecordCount();
}

void TWindowList::FitGrid(int size, const QStringList& captions)
{
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    for (const QString& caption : captions)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(caption));
    setGridSize(QSize(qMax(size, textWidth) + 16, size + metrics.height() + 16));
}

QString TWindowList::SelectedWinID() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(WinIdRole).toString();
}

void TWindowList::ShowRemark(QListWidgetItem* current)
{
    setToolTip(current ? current->data(RemarkRole).toString() : QString());
}

QString TWindowList::PlaceholderText() const
{
    return m_emptyProject && count() == 0 ? QStringLiteral("点击“设计窗型”开始设计第一个窗型") : QString();
}

void TWindowList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    const QString text = PlaceholderText();
    if (text.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, text);
}
