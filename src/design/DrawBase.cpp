/*
 * Converts model geometry in millimetres into pixel drawing on a TCanvas. ScalePoint and ScaleLine
 * give fractional pixels; the primitives round through ToPixel only when they call the canvas.
 * Arcs pass through WithArcCentre and ArcPixels to become the box-and-end-points form that
 * TCanvas::Arc and Chord take. Each primitive sets pen and brush itself and ends with
 * ResetPenAndBrush, so calls can follow one another without carrying state. The dimension
 * functions also set the font colour and leave it changed.
 */
#include "design/DrawBase.h"

#include <algorithm>

TPointF ScalePoint(TPointF p, double dv, double posX, double posY)
{
    return {p.X / dv + posX, p.Y / dv + posY};
}

// Fields other than the end points, bulge, radius and centre are copied as they are. A centre
// equal to NoPoint stays unset, so WithArcCentre can derive it later in pixel space. Example: dv
// 5, pos (10, 10) maps P1 (1000, 500) to (210, 110).
TLine ScaleLine(const TLine& line, double dv, double posX, double posY)
{
    TLine s = line;
    s.P1 = ScalePoint(line.P1, dv, posX, posY);
    s.P2 = ScalePoint(line.P2, dv, posX, posY);
    if (IsArc(line)) {
        s.Arc.H = line.Arc.H / dv;
        s.Arc.R = line.Arc.R / dv;
        if (line.Arc.O != NoPoint)
            s.Arc.O = ScalePoint(line.Arc.O, dv, posX, posY);
    }
    return s;
}

namespace {

// ToPixel rounds halves to even and clamps, so any stored number maps to a drawable int.
QPoint Px(TPointF p) { return ToPixel(p.X, p.Y); }

} // namespace

// Derives the centre from chord and bulge H, and the radius as the distance to P1, when the centre
// is unset or the radius is zero or negative; otherwise it returns the arc unchanged.
TLine WithArcCentre(const TLine& arc)
{
    TLine a = arc;
    if (a.Arc.O == NoPoint || a.Arc.R <= 0) {
        a.Arc.O = GetArcCentre(a.P1, a.P2, a.Arc.H);
        a.Arc.R = GetDistance(a.Arc.O, a.P1);
    }
    return a;
}

// The box spans centre ± radius, with each corner rounded on its own; start and end are P1 and P2,
// rounded.
TArcPixels ArcPixels(const TLine& arc)
{
    const TLine a = WithArcCentre(arc);
    const TPointF o = a.Arc.O;
    const double r = a.Arc.R;
    return {QRect(Px({o.X - r, o.Y - r}), Px({o.X + r, o.Y + r})), Px(a.P1), Px(a.P2)};
}

// The order outer.P1, outer.P2, inner.P2, inner.P1 keeps the quadrilateral from crossing itself
// when both lines run the same way.
void DrawBarPolygon(TCanvas& c, const TLine& outer, const TLine& inner, const QColor& fill)
{
    DrawFilledPolygon(c, {outer.P1, outer.P2, inner.P2, inner.P1}, DrawColour::Black, fill);
}

void DrawFilledPolygon(TCanvas& c, const QVector<TPointF>& points, const QColor& pen, const QColor& fill)
{
    QVector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const TPointF& p : points)
        pixels.append(Px(p));
    c.SetPen(pen);
    c.SetBrush(fill);
    c.Polygon(pixels);
    c.ResetPenAndBrush();
}

// Takes only each line's start point, relying on the lines forming a closed chain; an empty region
// draws nothing.
void DrawFilledRegion(TCanvas& c, const TRegion& region, const QColor& colour)
{
    if (region.isEmpty())
        return;
    QVector<TPointF> starts;
    for (const TLine& line : region)
        starts.append(line.P1);
    DrawFilledPolygon(c, starts, colour, colour);
    // Each arc adds the segment between its chord and its bulge.
    for (const TLine& line : region) {
        // Written as !(H > 0), this also skips NaN bulges, not only zero or negative ones.
        if (!(line.Arc.H > 0))
            continue;
        const TArcPixels a = ArcPixels(line);
        c.SetPen(colour);
        c.SetBrush(colour);
        c.Chord(a.Box, a.Start, a.End);
        c.ResetPenAndBrush();
    }
}

// Straight edges are skipped; only the curved ones are drawn, in the default black pen.
void DrawArcBar(TCanvas& c, const TLine& outer, const TLine& inner)
{
    c.ResetPenAndBrush();
    for (const TLine* edge : {&outer, &inner}) {
        if (!IsArc(*edge))
            continue;
        const TArcPixels a = ArcPixels(*edge);
        c.Arc(a.Box, a.Start, a.End);
    }
}

void DrawStyledLine(TCanvas& c, TPointF p, TPointF q, const QColor& colour, TPenStyle style, int width)
{
    c.SetPen(colour, width, style);
    c.MoveTo(Px(p));
    c.LineTo(Px(q));
    c.ResetPenAndBrush();
}

void DrawStyledArc(TCanvas& c, const TLine& arc, TPenStyle style, const QColor& colour, int width)
{
    c.SetPen(colour, width, style);
    const TArcPixels a = ArcPixels(arc);
    c.Arc(a.Box, a.Start, a.End);
    c.ResetPenAndBrush();
}

void DrawStyledEdge(TCanvas& c, const TLine& line, TPenStyle style, const QColor& colour, int width)
{
    if (IsArc(line))
        DrawStyledArc(c, line, style, colour, width);
    else
        DrawStyledLine(c, line.P1, line.P2, colour, style, width);
}

namespace {

void Segment(TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo({x1, y1});
    c.LineTo({x2, y2});
}

} // namespace

// The line and ticks are drawn in `colour`, the label in red, and the font colour stays red
// afterwards. The horizontal label is centred below the line by the gap. The vertical ticks and
// label use x1 alone, taking the line as upright.
void DrawDimension(TCanvas& c, const QString& text, int x1, int y1, int x2, int y2,
                   TDimOrientation orientation, const QColor& colour)
{
    c.SetFontColour(DrawColour::Red);
    c.SetPen(colour);
    Segment(c, x1, y1, x2, y2);
    // The label stands beside its line, on the side away from the window,
    // so the line never strikes it through.
    const int w = c.TextWidth(text);
    if (orientation == DimHorizontal) {
        Segment(c, x1, y1 - 5, x1, y1 + 5);
        Segment(c, x2, y2 - 5, x2, y2 + 5);
        Segment(c, x1 - 5, y1 - 3, x1 + 5, y1 + 3);
        Segment(c, x2 - 5, y2 - 3, x2 + 5, y2 + 3);
        c.TextOut({(x1 + x2) / 2 - w / 2, y1 + kDimensionLabelGap}, text);
    } else {
        Segment(c, x1 - 5, y1, x1 + 5, y1);
        Segment(c, x1 - 5, y2, x1 + 5, y2);
        Segment(c, x1 - 5, y1 - 3, x1 + 5, y1 + 3);
        Segment(c, x1 - 5, y2 - 3, x1 + 5, y2 + 3);
        c.TextOut({x1 + kDimensionLabelGap, (y1 + y2) / 2 - kDimensionTextHeight / 2}, text);
    }
    c.ResetPenAndBrush();
}

// Labels go above a horizontal line and left of a vertical one, clamped into the visible area; the
// font colour stays blue afterwards.
void DrawFrameDimension(TCanvas& c, const QString& text, int x1, int y1, int x2, int y2,
                        TDimOrientation orientation)
{
    c.SetPen(DrawColour::Blue);
    c.SetFontColour(DrawColour::Blue);
    Segment(c, x1, y1, x2, y2);
    const int w = c.TextWidth(text);
    if (orientation == DimHorizontal) {
        Segment(c, x1, y1 - 5, x1, y1 + 5);
        Segment(c, x2, y2 - 5, x2, y2 + 5);
        c.TextOut(TextInsideArea(c, {(x1 + x2) / 2 - w / 2, y1 - 5 - kDimensionTextHeight}, text), text);
    } else {
        Segment(c, x1 - 5, y1, x1 + 5, y1);
        Segment(c, x2 - 5, y2, x2 + 5, y2);
        c.TextOut(TextInsideArea(c, {x1 - 5 - w, (y1 + y2) / 2 - kDimensionTextHeight / 2}, text), text);
    }
    c.ResetPenAndBrush();
}

// Example: with an area 0..99 and a text 30 wide, right = 100 - 30 = 70, so x 85 becomes 70; a
// text 150 wide gives right = max(0, -50) = 0, keeping its start at the left edge.
QPoint TextInsideArea(const TCanvas& c, QPoint p, const QString& text)
{
    const QRect area = c.Area();
    // A text wider or taller than the area keeps its start visible.
    const int right = std::max(area.left(), area.right() + 1 - c.TextWidth(text));
    const int bottom = std::max(area.top(), area.bottom() + 1 - kDimensionTextHeight);
    return {std::clamp(p.x(), area.left(), right), std::clamp(p.y(), area.top(), bottom)};
}

// Outline only, width 1, never filled.
void DrawStyledRect(TCanvas& c, QPoint a, QPoint b, const QColor& colour, TPenStyle style)
{
    c.SetPen(colour, 1, style);
    c.Rectangle(a, b, false);
    c.ResetPenAndBrush();
}
