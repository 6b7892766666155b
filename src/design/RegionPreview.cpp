/*
 * Fits one region into a thumbnail. The region is moved so that its bounding box starts at 0,0,
 * scaled so that its longer side spans the preview, and offset by the margin. Each line is then
 * drawn with its number at its middle.
 */
#include "design/RegionPreview.h"

#include "design/DrawBase.h"

#include <algorithm>

namespace {

constexpr double kPreviewSpan = 70;
constexpr double kMargin = 5;
// Moves a label's top-left corner so that the number sits about on the line.
constexpr double kLabelShift = 3;

TPointF Shifted(TPointF p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

TLine Translated(const TLine& line, double dx, double dy)
{
    TLine t = line;
    t.P1 = Shifted(line.P1, dx, dy);
    t.P2 = Shifted(line.P2, dx, dy);
    if (IsArc(line) && line.Arc.O != NoPoint)
        t.Arc.O = Shifted(line.Arc.O, dx, dy);
    return t;
}

// The middle of the drawn line: of the curve for an arc.
TPointF LineMiddle(const TLine& line)
{
    if (IsArc(line)) {
        const TPointF onArc = GetArcMidPoint(WithArcCentre(line));
        if (onArc != NoPoint)
            return onArc;
    }
    // Straight lines, and arcs whose midpoint cannot be found, fall back to the middle of the
    // chord.
    return {(line.P1.X + line.P2.X) / 2, (line.P1.Y + line.P2.Y) / 2};
}

}  // namespace

void DrawRegionPreview(TCanvas& c, const TRegion& region)
{
    if (region.isEmpty())
        return;
    const TBoundsF box = GetRegionBounds(region);
    const double span = std::max(box.MaxX - box.MinX, box.MaxY - box.MinY);
    // Also stops on a NaN span, which fails every comparison.
    if (!(span > 0))
        return;
    // Gives model units per pixel. For example, a region 1400 wide and 700 high gives s = 20 and
    // is drawn 70 × 35 pixels from (5, 5).
    const double s = span / kPreviewSpan;
    for (qsizetype i = 0; i < region.size(); ++i) {
        const TLine px = ScaleLine(Translated(region[i], -box.MinX, -box.MinY), s, kMargin, kMargin);
        DrawStyledEdge(c, px, TPenStyle::Solid, DrawColour::Black, 1);
        const TPointF mid = LineMiddle(px);
        c.SetFontColour(DrawColour::Red);
        c.TextOut(ToPixel(mid.X - kLabelShift, mid.Y - kLabelShift), QString::number(i + 1));
    }
}
