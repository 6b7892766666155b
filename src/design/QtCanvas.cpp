/*
 * Adapts canvas calls to a QPainter: each shape call first copies the canvas's current pen colour,
 * width, style and brush into the painter, and text calls apply the font settings just before
 * drawing or measuring. The constructor saves the painter's font and the destructor restores it,
 * so the painter must outlive the canvas.
 */
#include "design/QtCanvas.h"

#include <QFontMetrics>
#include <QPainter>

QFont DrawingFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    return font;
}

TQtCanvas::TQtCanvas(QPainter& painter, const QFont& font)
    : m_painter(painter), m_painterFont(painter.font()), m_font(font)
{
    m_painter.setFont(font);
}

TQtCanvas::~TQtCanvas() { m_painter.setFont(m_painterFont); }

void TQtCanvas::applyPen(bool fill)
{
    QPen pen(PenColour());
    pen.setWidth(PenWidth());
    pen.setStyle(PenStyle() == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    m_painter.setPen(pen);
    m_painter.setBrush(fill ? QBrush(Brush()) : Qt::NoBrush);
}

void TQtCanvas::DrawLine(QPoint from, QPoint to)
{
    applyPen(false);
    m_painter.drawLine(from, to);
}

void TQtCanvas::Polygon(const QVector<QPoint>& points)
{
    applyPen(true);
    m_painter.drawPolygon(points.constData(), int(points.size()));
}

void TQtCanvas::Rectangle(QPoint a, QPoint b, bool filled)
{
    applyPen(filled);
    // A stroked QRect covers its size plus the pen width, so shrinking it by one pixel after
    // normalizing makes a 1-pixel outline cover exactly the pixels from a to b, whichever corner
    // comes first.
    m_painter.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
}

namespace {
QRectF EllipseBox(const QRect& box)
{
    return QRectF(QPointF(box.left(), box.top()), QPointF(box.right(), box.bottom())).normalized();
}
} // namespace

void TQtCanvas::Arc(const QRect& box, QPoint start, QPoint end)
{
    applyPen(false);
    const TArcSweep s = ArcSweep(box, start, end);
    // QPainter takes angles in sixteenths of a degree.
    m_painter.drawArc(EllipseBox(box), qRound(s.Start * 16), qRound(s.Span * 16));
}

void TQtCanvas::Chord(const QRect& box, QPoint start, QPoint end)
{
    applyPen(true);
    const TArcSweep s = ArcSweep(box, start, end);
    m_painter.drawChord(EllipseBox(box), qRound(s.Start * 16), qRound(s.Span * 16));
}

void TQtCanvas::applyFont() const
{
    QFont font = m_font;
    // A size of 0 or less keeps the given font as it is, bold included.
    if (FontSize() > 0) {
        font.setPixelSize(FontSize());
        font.setBold(FontBold());
    }
    if (font != m_painter.font())
        m_painter.setFont(font);
}

void TQtCanvas::TextOut(QPoint p, const QString& text)
{
    applyFont();
    m_painter.setPen(FontColour());
    const QFontMetrics fm = m_painter.fontMetrics();
    // drawText puts the baseline at y, so adding the ascent makes p the top-left corner of the
    // text.
    m_painter.drawText(p.x(), p.y() + fm.ascent(), text);
}

int TQtCanvas::TextWidth(const QString& text) const
{
    applyFont();
    return m_painter.fontMetrics().horizontalAdvance(text);
}

QRect TQtCanvas::Area() const
{
    const QPaintDevice* device = m_painter.device();
    if (!device)
        return {};
    const QRect pixels(0, 0, device->width(), device->height());
    // Maps the device's pixel rectangle back through the inverse of the painter's transforms; with
    // no device the area is empty.
    return m_painter.combinedTransform().inverted().mapRect(pixels);
}
