// Dimension chain sources of single and composite windows: the breakpoints
// along one edge, turned into consecutive segments.
#include "model/UWins.h"
#include "model/Windoor.h"

#include <algorithm>

namespace {

enum class TChainAxis { Vertical, Horizontal };

// The coordinate measured along the chain: Y for the vertical chain, X for the horizontal one.
double Along(TPointF p, TChainAxis axis) { return axis == TChainAxis::Vertical ? p.Y : p.X; }

void AddBreak(QVector<double>& breaks, double v)
{
    // Exact duplicates are skipped, so coinciding breakpoints give no zero-length segment.
    if (!breaks.contains(v))
        breaks.append(v);
}

// Horizontal mullions break the vertical chain at their centre line,
// vertical ones the horizontal chain; slanted mullions break neither.
void AddMullionCentres(QVector<double>& breaks, const TBarArr& mullions, TChainAxis axis)
{
    for (const TBar& bar : mullions) {
        // Only L1 is tested: a mullion counts as horizontal when its L1 has equal Y at both ends.
        const bool across = axis == TChainAxis::Vertical ? bar.L1.P1.Y == bar.L1.P2.Y
                                                         : bar.L1.P1.X == bar.L1.P2.X;
        if (across)
            AddBreak(breaks, (Along(bar.L1.P1, axis) + Along(bar.L2.P1, axis)) / 2);
    }
}

// Segments between consecutive breakpoints, in the given order, on the line
// x = at (vertical chain) or y = at (horizontal chain).
FLines Segments(const QVector<double>& breaks, TChainAxis axis, double at)
{
    const auto point = [&](double v) {
        return axis == TChainAxis::Vertical ? TPointF{at, v} : TPointF{v, at};
    };
    FLines chain;
    for (qsizetype i = 1; i < breaks.size(); ++i)
        chain.append(FLine{point(breaks[i - 1]), point(breaks[i]), breaks[i] - breaks[i - 1]});
    return chain;
}

FLines MullionChain(const TWindoor& win, TChainAxis axis)
{
    QVector<double> breaks{0};
    AddMullionCentres(breaks, win.TS, axis);
    std::sort(breaks.begin(), breaks.end());
    const bool vertical = axis == TChainAxis::Vertical;
    // The end is appended after sorting, so the chain always closes at the window's size: f_H =
    // 1500 with a mullion centred at 500 gives breaks 0, 500, 1500 and segments of 500 and 1000.
    breaks.append(vertical ? win.f_H : win.f_W);
    return Segments(breaks, axis, vertical ? win.f_W : win.f_H);
}

FLines FrameChain(const TWindoor& win, TChainAxis axis)
{
    QVector<double> breaks{0};
    // Only the frame bars' start points are added and no end is appended, so the chain ends at the
    // largest start point or mullion centre.
    for (const TBar& bar : win.WK)
        AddBreak(breaks, Along(bar.L1.P1, axis));
    AddMullionCentres(breaks, win.TS, axis);
    std::sort(breaks.begin(), breaks.end());
    return Segments(breaks, axis, axis == TChainAxis::Vertical ? win.f_W : win.f_H);
}

FLines RectChain(const QVector<TRectF>& rects, TChainAxis axis)
{
    const bool vertical = axis == TChainAxis::Vertical;
    QVector<double> breaks{0};
    double at = 0;
    for (const TRectF& r : rects) {
        AddBreak(breaks, vertical ? r.py : r.px);
        AddBreak(breaks, vertical ? r.ey : r.ex);
        // The chain runs along the far edge of the rectangles: for the vertical chain, x is the
        // largest right edge.
        at = std::max(at, vertical ? r.ex : r.ey);
    }
    std::sort(breaks.begin(), breaks.end());
    return Segments(breaks, axis, at);
}

}  // namespace

FLines TWindoor::GetDemoVLine() const { return MullionChain(*this, TChainAxis::Vertical); }

FLines TWindoor::GetDemoHLine() const { return MullionChain(*this, TChainAxis::Horizontal); }

FLines TWindoor::GetDemoVLine2() const { return FrameChain(*this, TChainAxis::Vertical); }

FLines TWindoor::GetDemoHLine2() const { return FrameChain(*this, TChainAxis::Horizontal); }

FLines TWins::GetDemoVLine() const { return RectChain(f_Rect, TChainAxis::Vertical); }

FLines TWins::GetDemoHLine() const { return RectChain(f_Rect, TChainAxis::Horizontal); }
