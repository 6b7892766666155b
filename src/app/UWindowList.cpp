#include "app/UWindowList.h"

#include "app/ProjectWindows.h"
#include "design/DesignThumbnails.h"
#include "optimize/forms/UWating.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <memory>

namespace {

// Pending events run after the first entry and then at most this often, so
// that the list lays itself out once per pause instead of once per entry.
constexpr int kEventPauseMs = 40;

// A thumbnail drawn the first time it is painted or asked for: a large
// project draws only the entries that are scrolled into view. Once drawn it
// behaves as an icon of that one picture in every mode.
class TLazyThumbnail : public QIconEngine {
public:
    struct Source {
        std::shared_ptr<const TDesignThumbnails> drawer;
        QString winPath;
        int size;
        QIcon drawn; // null until first needed; shared by the copies
    };

    explicit TLazyThumbnail(std::shared_ptr<Source> source) : m_source(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The layout asks for every entry: answered without drawing.
        QSize square(m_source->size, m_source->size);
        if (square.width() > size.width() || square.height() > size.height())
            square.scale(size, Qt::KeepAspectRatio);
        return square;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(m_source->size, m_source->size)}; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("nuvek-thumbnail"); }
    QIconEngine* clone() const override { return new TLazyThumbnail(m_source); }

private:
    const QIcon& Drawn()
    {
        if (m_source->drawn.isNull())
            m_source->drawn = QIcon(QPixmap::fromImage(m_source->drawer->Draw(m_source->winPath)));
        return m_source->drawn;
    }

    std::shared_ptr<Source> m_source;
};

} // namespace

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

    QStringList captions;
    for (int i = 0; i < rows.RecordCount(); ++i)
        captions << WindowCaption(rows, i);
    FitGrid(size, captions);

    const auto drawer = std::make_shared<const TDesignThumbnails>(size, blColor);
    // Its parent may delete it while events run; the QPointer notices.
    QPointer<TfrmWating> wait = new TfrmWating(window());
    const auto closeWait = qScopeGuard([&wait] { delete wait; });
    wait->SetMaximum(rows.RecordCount());
    wait->show();
    QElapsedTimer sincePause;
    sincePause.start();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const auto source = std::make_shared<TLazyThumbnail::Source>(
            TLazyThumbnail::Source{drawer, rows.Value(i, QStringLiteral("winPath")), size, {}});
        auto* item = new QListWidgetItem(QIcon(new TLazyThumbnail(source)), captions[i], this);
        item->setData(WinIdRole, rows.Value(i, QStringLiteral("winID")));
        item->setData(RemarkRole, rows.Value(i, QStringLiteral("BeiZhu")));
        if (wait)
            wait->Step();
        if (i == 0 || sincePause.hasExpired(kEventPauseMs)) {
            if (!ProcessEvents(serial))
                return -1;
            sincePause.restart();
        }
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
