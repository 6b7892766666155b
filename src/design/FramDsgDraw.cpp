#include "design/FramDsg.h"

#include "design/DrawBase.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the dimension lines run at the least, and how far a label stands off
// its line (DrawFrameDimension).
constexpr int kDimensionLine = 10;
constexpr int kLabelOffset = 5;

// A 5 × 5 red square centred on the point.
void EndMark(TCanvas& c, TPointF p)
{
    const QPoint q = ToPixel(p.X, p.Y);
    c.SetPen(DrawColour::Red);
    c.SetBrush(DrawColour::Red);
    c.Rectangle(q - QPoint(2, 2), q + QPoint(3, 3));
    c.ResetPenAndBrush();
}

void EndMarks(TCanvas& c, const TLine& line)
{
    EndMark(c, line.P1);
    EndMark(c, line.P2);
}

// Side numbers stand on their side, a little up and left of the point, and
// never leave the canvas.
void RedText(TCanvas& c, TPointF at, const QString& text)
{
    c.SetFontColour(DrawColour::Red);
    c.TextOut(TextInsideArea(c, ToPixel(at.X - 3, at.Y - 3), text), text);
}

// The point of the arc farthest from its chord: its bulge away from the
// chord's middle, on the positive side of P1 → P2, whatever share of the
// circle the arc is.
TPointF ArcApex(const TLine& arc)
{
    const double dx = arc.P2.X - arc.P1.X;
    const double dy = arc.P2.Y - arc.P1.Y;
    const double c = std::hypot(dx, dy);
    const TPointF mid{(arc.P1.X + arc.P2.X) / 2, (arc.P1.Y + arc.P2.Y) / 2};
    if (c == 0)
        return mid;
    return {mid.X - dy / c * arc.Arc.H, mid.Y + dx / c * arc.Arc.H};
}

// One dimension per pair of consecutive parameters, named after the larger.
template <typename Dimension>
void Dimensions(const TPrms& prms, Dimension dimension)
{
    for (qsizetype i = 1; i < prms.size(); ++i)
        dimension(prms[i].Name, RoundPixel(prms[i - 1].Value), RoundPixel(prms[i].Value));
}

} // namespace

void TFrame::Draw(TCanvas& canvas, bool hasNote, bool hasXh) const
{
    int n = 1;
    for (const TLine& line : fLines) {
        if (IsArc(line)) {
            if (!line.IsHas) {
                DrawStyledArc(canvas, line, TPenStyle::Dot, DrawColour::Black, 1);
                continue;
            }
            if (hasNote)
                EndMarks(canvas, line);
            DrawStyledArc(canvas, line, TPenStyle::Solid, DrawColour::Black, 2);
            if (hasXh)
                RedText(canvas, ArcApex(line), QStringLiteral("弧") + QString::number(n++));
        } else if (line.IsHas) {
            if (hasNote)
                EndMarks(canvas, line);
            DrawStyledLine(canvas, line.P1, line.P2, DrawColour::Black, TPenStyle::Solid, 2);
            if (hasXh)
                RedText(canvas, {(line.P1.X + line.P2.X) / 2, (line.P1.Y + line.P2.Y) / 2}, QString::number(n++));
        } else if (hasNote) {
            EndMarks(canvas, line);
            DrawStyledLine(canvas, line.P1, line.P2, DrawColour::Black, TPenStyle::Dot, 1);
        }
    }
    if (!hasNote)
        return;
    // The dimension lines run 10 pixels in from the top and the left, or
    // further in where their labels, above and left of them, would leave the
    // canvas.
    const QRect area = canvas.Area();
    int widest = 0;
    for (qsizetype i = 1; i < PrmH.size(); ++i)
        widest = std::max(widest, canvas.TextWidth(PrmH[i].Name));
    const int left = std::max(kDimensionLine, area.left() + kLabelOffset + widest);
    const int top = std::max(kDimensionLine, area.top() + kLabelOffset + kDimensionTextHeight);
    Dimensions(PrmH, [&](const QString& name, int y1, int y2) {
        DrawFrameDimension(canvas, name, left, y1, left, y2, DimVertical);
    });
    Dimensions(PrmW, [&](const QString& name, int x1, int x2) {
        DrawFrameDimension(canvas, name, x1, top, x2, top, DimHorizontal);
    });
}
