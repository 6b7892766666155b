/*
 * Hit-testing for the window drawing: a point picks the region whose outline holds it, a bar whose
 * four edges enclose it, or a nearby corner of the picked region. The picked region's sash group
 * or the picked bar can then be looked up or deleted. Selection lives in f_Ri and f_Ti, which are
 * -1 when nothing is picked.
 */
#include "model/Windoor.h"

#include "model/WindoorRegion.h"

namespace {

// Corners of the selected region within this distance of the pointer snap.
constexpr double kSnapDistance = 20;

// "X(p%)": the position with one decimal and its share of the extent in
// percent with two; empty outside 0..extent.
QString PositionText(double pos, double extent)
{
    // The negated test also refuses a NaN extent; for pos 300 and extent 1200 the text is
    // 300.0(25.00%).
    if (!(extent > 0))
        return {};
    const double percent = pos * 100 / extent;
    if (percent < 0 || percent > 100)
        return {};
    return QString::number(pos, 'f', 1) + u'(' + QString::number(percent, 'f', 2) + QStringLiteral("%)");
}

}  // namespace

bool TWindoor::IsPointInRegion(int index, TPointF P) const
{
    return IsPointInOutline(f_Regions[index], P);
}

void TWindoor::SelRegion(double _X, double _Y)
{
    // Both selections are cleared first; the first region in list order that holds the point wins,
    // and curObj is reset as well.
    f_Ri = -1;
    f_Ti = -1;
    for (int i = 0; i < f_Regions.size(); ++i) {
        if (IsPointInRegion(i, {_X, _Y})) {
            f_Ri = i;
            break;
        }
    }
    curObj = {-1, -1};
}

TPointF TWindoor::SelRegionPoint(double _X, double _Y) const
{
    if (!IsRegionIndex(f_Ri))
        return NoPoint;
    const TPointF P{_X, _Y};
    for (const TLine& line : f_Regions[f_Ri]) {
        if (GetDistance(line.P1, P) <= kSnapDistance)
            return line.P1;
        if (GetDistance(line.P2, P) <= kSnapDistance)
            return line.P2;
    }
    // A selected region with no corner within kSnapDistance gives the origin, not NoPoint.
    return {0, 0};
}

void TWindoor::SelTing(double _X, double _Y)
{
    f_Ti = -1;
    const TPointF P{_X, _Y};
    for (int i = 0; i < TS.size(); ++i) {
        const TBar& bar = TS[i];
        const bool arcEdges = IsArc(bar.L1);
        // Parity of ray crossings over the bar's four edges: the sides L1 and L2, which are arcs
        // when L1 is, and the straight ends joining them. An odd count means the point is inside.
        const int crossings =
            RayCrossesLine(P, bar.L1, arcEdges)
            + RayCrossesLine(P, StraightLine(bar.L1.P2, bar.L2.P2), false)
            + RayCrossesLine(P, bar.L2, arcEdges)
            + RayCrossesLine(P, StraightLine(bar.L2.P1, bar.L1.P1), false);
        if (crossings % 2 == 1) {
            f_Ti = i;
            return;
        }
    }
}

int TWindoor::SelShanIndex() const
{
    if (f_Ri == -1)
        return -1;
    // Searching from the back returns the last group on the region.
    for (int j = static_cast<int>(SS.size()) - 1; j >= 0; --j) {
        if (SS[j].RIndex == f_Ri)
            return j;
    }
    return -1;
}

bool TWindoor::RegHasObj() const { return SelShanIndex() != -1; }

void TWindoor::DeleteSelShan()
{
    if (f_Ri == -1)
        return;
    // Removes every group on the region, not only the one SelShanIndex finds, and f_Ri stays set.
    SS.removeIf([this](const WdxShan& group) { return group.RIndex == f_Ri; });
}

void TWindoor::DeleteSelTing()
{
    if (f_Ti < 0 || f_Ti >= TS.size())
        return;
    TS.removeAt(f_Ti);
    f_Ti = -1;
}

QString TWindoor::GetWPercent(double _X) const { return PositionText(_X, f_W); }

QString TWindoor::GetHPercent(double _Y) const { return PositionText(_Y, f_H); }
