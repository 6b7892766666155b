// Elevation drawing of one window: glass and sashes first, then the frame
// and the mullions over their edges, then the selection and the dimensions.
#include "design/BarDraw.h"
#include "design/DimensionChain.h"
#include "design/DrawBase.h"
#include "design/OpeningSymbols.h"
#include "model/Windoor.h"

#include <algorithm>
#include <cmath>

namespace {

// Model millimetres to pixels for one drawing.
struct TWindowScale {
    double dv;
    double posX;
    double posY;

    TLine Line(const TLine& line) const { return ScaleLine(line, dv, posX, posY); }
    TBar Bar(const TBar& bar) const { return ScaleBar(bar, dv, posX, posY); }
    TRegion Region(const TRegion& region) const
    {
        TRegion s;
        s.reserve(region.size());
        for (const TLine& line : region)
            s.append(Line(line));
        return s;
    }
};

// An unchosen bead profile ("-1") leaves its bar out of the drawing.
bool IsDrawnBead(const TBar& bead) { return bead.XC.ID != QLatin1String("-1"); }

// Calls draw(position) for the positions start + k·pitch, k = 1 … lines − 1,
// that fall on the pixels lo..hi, once for each pixel they round to: a fill
// may claim any count and pitch, but it cannot show more lines than pixels.
template <typename Draw>
void ForVisibleSteps(double start, double pitch, double lines, int lo, int hi, Draw draw)
{
    const double last = lines - 1;
    if (!(last >= 1))
        return;
    if (!(pitch > 0)) {
        // Every line on the first one.
        if (RoundPixel(start) >= lo && RoundPixel(start) <= hi)
            draw(start);
        return;
    }
    double k = std::max(1.0, std::ceil((lo - 0.5 - start) / pitch));
    const double end = std::min(last, std::floor((hi + 0.5 - start) / pitch));
    int drawn = RoundPixel(start) - 1;
    for (; k <= end; k = std::max(k + 1, std::ceil((drawn + 0.5 - start) / pitch))) {
        const double at = start + k * pitch;
        const int pixel = RoundPixel(at);
        if (pixel <= drawn || pixel < lo || pixel > hi)
            continue;
        draw(at);
        drawn = pixel;
    }
}

// Blade lines between the blades of the first louver fill; its Count blades
// leave Count - 1 lines.
void DrawLouver(TCanvas& c, const TMBS& fills, const TWindowScale& s)
{
    if (fills.isEmpty())
        return;
    const TMB& mb = fills.first();
    const double pitch = mb.XC.Width / s.dv;
    const TPointF p1 = ScalePoint(mb.P1, s.dv, s.posX, s.posY);
    const TPointF p2 = ScalePoint(mb.P2, s.dv, s.posX, s.posY);
    // Lines beyond the fill cannot be seen either.
    const double extent = mb.LayType == 1 ? std::fabs(p2.Y - p1.Y) : std::fabs(p2.X - p1.X);
    const double lines = std::min<double>(mb.Count, extent + 2);
    const QRect area = c.Area();
    if (mb.LayType == 1)
        ForVisibleSteps(p1.Y, pitch, lines, area.top(), area.bottom(), [&](double y) {
            DrawStyledLine(c, {p1.X, y}, {p2.X, y}, DrawColour::Black, TPenStyle::Solid, 1);
        });
    else if (mb.LayType == 2)
        ForVisibleSteps(p1.X, pitch, lines, area.left(), area.right(), [&](double x) {
            DrawStyledLine(c, {x, p1.Y}, {x, p2.Y}, DrawColour::Black, TPenStyle::Solid, 1);
        });
}

void DrawShan(TCanvas& c, const TShan& shan, TShanType type, const TWindowScale& s,
              const QColor& glass)
{
    const TRegion outline = s.Region(shan.Region);
    if (!outline.isEmpty()) {
        DrawFilledRegion(c, outline, glass);
        DrawOpeningSymbol(c, type, shan.OpenDir, PixelBox(outline));
    }
    for (const TBar& bead : shan.YT) {
        if (IsDrawnBead(bead))
            DrawBar(c, s.Bar(bead), DrawColour::White);
    }
    for (const TBar& bar : shan.SK)
        DrawBar(c, s.Bar(bar), DrawColour::White);
    for (const TBar& bar : shan.ST)
        DrawBar(c, s.Bar(bar), DrawColour::White);
    DrawLouver(c, shan.MB, s);
}

}  // namespace

void TWindoor::Draw(TCanvas& _canvas, int _posX, int _posY, double dv, bool _drawBZ,
                    bool _hasWkPrm, bool _bzIsNum, int _blColor) const
{
    // An empty view gives no positive scale.
    if (!(dv > 0))
        return;
    const TWindowScale s{dv, double(_posX), double(_posY)};
    const QColor glass = _blColor == 0 ? DrawColour::Glass : DrawColour::White;

    for (const WdxShan& group : SS) {
        const bool hasRegion = group.RIndex >= 0 && group.RIndex < f_Regions.size()
                               && !f_Regions[group.RIndex].isEmpty();
        for (const TShan& shan : group.Shans) {
            DrawShan(_canvas, shan, group.ShuX.ShanType, s, glass);
            if (!shan.ST.isEmpty() && hasRegion)
                DrawDividedSashSymbol(_canvas, group.ShuX.ShanType, shan.OpenDir,
                                      PixelBox(s.Region(f_Regions[group.RIndex])));
        }
    }

    for (const TBar& bar : WK)
        DrawBar(_canvas, s.Bar(bar), DrawColour::White);
    for (qsizetype i = 0; i < TS.size(); ++i)
        DrawMullion(_canvas, s.Bar(TS[i]), i == f_Ti ? DrawColour::Green : DrawColour::White);

    if (f_Ri >= 0 && f_Ri < f_Regions.size()) {
        for (const TLine& line : f_Regions[f_Ri])
            DrawStyledEdge(_canvas, s.Line(line), TPenStyle::Dot, DrawColour::Red, 1);
    }

    if (!_drawBZ)
        return;
    const TPointF origin{s.posX, s.posY};
    DrawDimensionChain(_canvas, _hasWkPrm ? GetDemoVLine2() : GetDemoVLine(), DimVertical, dv, origin,
                       {_bzIsNum, QStringLiteral("H"), f_H});
    DrawDimensionChain(_canvas, _hasWkPrm ? GetDemoHLine2() : GetDemoHLine(), DimHorizontal, dv, origin,
                       {_bzIsNum, QStringLiteral("W"), f_W});
}
