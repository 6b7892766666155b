/*
 * Stores each drawing call as a Primitive holding the pen colour, width, style and, for filled
 * shapes, the brush that the canvas had at that moment, so tests can check pixels and colours
 * without painting. Trace turns the stored list into one text line per primitive, in call order.
 */
#include "design/RecordingCanvas.h"

namespace {

// Unfilled primitives keep a default, invalid brush, which prints as "none".
QString Hex(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("none"); }

QString Style(TPenStyle s) { return s == TPenStyle::Dot ? QStringLiteral("dot") : QStringLiteral("solid"); }

QString Coords(const QVector<QPoint>& pts, int from, int count)
{
    QStringList parts;
    // Stops at the end of the list, so a primitive with fewer points than requested prints only
    // the points it has.
    for (int i = from; i < from + count && i < pts.size(); ++i)
        parts << QString::number(pts[i].x()) << QString::number(pts[i].y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

TRecordingCanvas::Primitive TRecordingCanvas::make(Kind kind, QVector<QPoint> points, bool filled) const
{
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    p.pen = PenColour();
    p.width = PenWidth();
    p.style = PenStyle();
    if (filled)
        p.brush = Brush();
    return p;
}

void TRecordingCanvas::DrawLine(QPoint from, QPoint to) { m_items << make(Kind::Line, {from, to}, false); }

void TRecordingCanvas::Polygon(const QVector<QPoint>& points) { m_items << make(Kind::Polygon, points, true); }

// Corners are stored as passed, not normalized: Rectangle((10,20),(5,8)) traces as "rect 10 20 5
// 8".
void TRecordingCanvas::Rectangle(QPoint a, QPoint b, bool filled) { m_items << make(Kind::Rect, {a, b}, filled); }

void TRecordingCanvas::Arc(const QRect& box, QPoint start, QPoint end)
{
    // bottomRight() is the last pixel inside the box, so a box at (0,0) that is 10 wide records 9
    // as its right edge.
    m_items << make(Kind::Arc, {box.topLeft(), box.bottomRight(), start, end}, false);
}

void TRecordingCanvas::Chord(const QRect& box, QPoint start, QPoint end)
{
    m_items << make(Kind::Chord, {box.topLeft(), box.bottomRight(), start, end}, true);
}

void TRecordingCanvas::TextOut(QPoint p, const QString& text)
{
    Primitive prim = make(Kind::Text, {p}, false);
    // The font colour goes in the pen slot, which Trace prints as color=. The pen width and style
    // are still captured but never printed for texts.
    prim.pen = FontColour();
    prim.text = text;
    prim.fontSize = FontSize();
    m_items << prim;
}

QVector<TRecordingCanvas::Primitive> TRecordingCanvas::OfKind(Kind kind) const
{
    QVector<Primitive> out;
    for (const Primitive& p : m_items)
        if (p.kind == kind)
            out << p;
    // Returns copies in call order.
    return out;
}

QStringList TRecordingCanvas::Trace() const
{
    QStringList lines;
    for (const Primitive& p : m_items) {
        switch (p.kind) {
        case Kind::Line:
            lines << QStringLiteral("line %1 pen=%2 width=%3 style=%4")
                         .arg(Coords(p.points, 0, 2), Hex(p.pen)).arg(p.width).arg(Style(p.style));
            break;
        case Kind::Polygon: {
            QStringList pts;
            for (const QPoint& q : p.points)
                pts << QStringLiteral("%1,%2").arg(q.x()).arg(q.y());
            // Polygons print their points as X,Y pairs, not as the space-separated coordinates
            // used by the other kinds.
            lines << QStringLiteral("polygon pen=%1 brush=%2 %3").arg(Hex(p.pen), Hex(p.brush), pts.join(QLatin1Char(' ')));
            break;
        }
        case Kind::Rect:
            lines << QStringLiteral("rect %1 pen=%2 brush=%3 style=%4")
                         .arg(Coords(p.points, 0, 2), Hex(p.pen), Hex(p.brush), Style(p.style));
            break;
        case Kind::Arc:
            lines << QStringLiteral("arc %1 pen=%2 width=%3 style=%4")
                         .arg(Coords(p.points, 0, 4), Hex(p.pen)).arg(p.width).arg(Style(p.style));
            break;
        case Kind::Chord:
            lines << QStringLiteral("chord %1 pen=%2 brush=%3").arg(Coords(p.points, 0, 4), Hex(p.pen), Hex(p.brush));
            break;
        case Kind::Text:
            lines << QStringLiteral("text %1 color=%2 \"%3\"").arg(Coords(p.points, 0, 1), Hex(p.pen), p.text);
            break;
        }
    }
    return lines;
}
