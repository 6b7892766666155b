/*
 * Builds one window's geometry in layers: frame bars on the outline in WK, the clear opening as
 * the first region, mullions in TS that split regions, and sash groups in SS that fill them.
 * CreateWK starts over from a new outline and profile list. UpdateWaik instead keeps the stored
 * profiles and replays frame, mullions and groups in their stored order, so the region indices
 * they hold resolve again. Adding a mullion clips its two sides to its region, orders the edges,
 * and replaces the region with its parts at the end of f_Regions.
 */
#include "model/Windoor.h"

#include "model/Ting.h"
#include "model/UShan.h"
#include "model/WindoorRegion.h"
#include "model/WindoorSashProfiles.h"

#include <algorithm>
#include <utility>

namespace {

// Length of the clip segments standing for a mullion's sides: beyond every
// window, so that only the region decides where the mullion ends.
constexpr double kClipFar = 1000000;

// Counts the outline lines that carry a frame bar; CreateWK and UpdateWaik consume one profile or
// stored bar per such line, in outline order.
qsizetype CountBarLines(const TRegion& outline)
{
    return std::count_if(outline.cbegin(), outline.cend(), [](const TLine& l) { return l.IsHas; });
}

// The two long sides of a mullion at distance h either side of its centre
// line through (X1, Y1) and (X2, Y2).
std::pair<TLine, TLine> MullionSides(double X1, double Y1, double X2, double Y2, double h)
{
    if (X1 == X2)
        return {MakeLine(X1 - h, 0, X1 - h, kClipFar), MakeLine(X1 + h, 0, X1 + h, kClipFar)};
    // A horizontal centre line at Y1 = 500 with h = 30 gives sides at y = 470 and y = 530.
    if (Y1 == Y2)
        return {MakeLine(0, Y1 - h, kClipFar, Y1 - h), MakeLine(0, Y1 + h, kClipFar, Y1 + h)};
    // Slanted sides share the slope k and differ only in their intercepts.
    const double k = GetSlope({X1, Y1}, {X2, Y2});
    const auto [b1, b2] = GetParallelIntercepts(k, GetIntercept({X1, Y1}, k), h);
    const auto side = [k](double b) {
        return MakeLine(-kClipFar, -k * kClipFar + b, kClipFar, k * kClipFar + b);
    };
    return {side(b1), side(b2)};
}

}  // namespace

void TWindoor::CreateWK(const TRegion& _reg, const TXCS& _XCS)
{
    if (_XCS.size() < CountBarLines(_reg))
        return;
    f_OldReg = _reg;
    WK.clear();
    TS.clear();
    SS.clear();
    // Selections are cleared because they index bars and regions that were just discarded.
    f_Ti = -1;
    f_Ri = -1;
    // k walks _XCS in step with the bar lines; profiles beyond their count are ignored.
    qsizetype k = 0;
    for (const TLine& line : _reg) {
        if (line.IsHas)
            WK.append(MakeBar(_XCS[k++], 1, line, false));
    }
    BuildFrameAndOpening();
}

void TWindoor::UpdateWaik()
{
    if (WK.size() < CountBarLines(f_OldReg))
        return;
    // The old frame is kept only for each bar's profile and isFT; the geometry is rebuilt from the
    // stored outline lines.
    const TBarArr oldFrame = std::exchange(WK, {});
    qsizetype k = 0;
    for (const TLine& line : f_OldReg) {
        if (line.IsHas) {
            const TBar& old = oldFrame[k++];
            WK.append(MakeBar(old.XC, 1, line, old.isFT));
        }
    }
    // Order matters: the frame yields region 0, mullions re-split it in their stored order, and
    // only then do the groups find the region indices they recorded.
    BuildFrameAndOpening();
    ReAddMullions();
    ReAddSashes();
}

void TWindoor::BuildFrameAndOpening()
{
    // The opening comes from a mitred copy of the bars, so the first region does not depend on the
    // frame's own joint f_KIns.
    TBarArr mitred = WK;
    BuildFrame(WK, f_KIns);
    BuildFrame(mitred, D45);
    // Until they are re-added, existing mullions and groups point at no region. An empty opening
    // leaves no region at all, so later AddTing and AddShan calls change nothing.
    f_Regions.clear();
    const TRegion opening = BuildInitialRegion(mitred);
    if (!opening.isEmpty())
        f_Regions.append(opening);
}

void TWindoor::ReAddMullions()
{
    const TBarArr oldBars = std::exchange(TS, {});
    // Any point between the two edges' ends lies on the centre line.
    for (const TBar& bar : oldBars) {
        // AddTing clips again to the rebuilt region; a mullion whose region index no longer
        // exists, or which no longer crosses its region, is dropped.
        AddTing((bar.L1.P1.X + bar.L2.P1.X) / 2, (bar.L1.P1.Y + bar.L2.P1.Y) / 2,
                (bar.L1.P2.X + bar.L2.P2.X) / 2, (bar.L1.P2.Y + bar.L2.P2.Y) / 2, bar.XC,
                bar.RIndex, bar.isFT);
    }
}

void TWindoor::ReAddSashes()
{
    const WdxShans oldGroups = std::exchange(SS, {});
    for (const WdxShan& group : oldGroups) {
        // The group keeps its built sashes, not the lists it was made from, so the profile lists
        // are recovered from those sashes; a group that AddShan refuses is dropped.
        const TShanProfiles lists = CollectShanProfiles(group);
        AddShan(group.ShuX, lists.clK, lists.clT, lists.clYt, lists.clMb, group.RIndex,
                group.ShaShan, group.FaBl);
    }
}

void TWindoor::AddWK(const TBar& _ting) { WK.append(_ting); }

void TWindoor::TingAdd2(const TBar& _ting) { TS.append(_ting); }

void TWindoor::InsertShan(const WdxShan& _wdxShan) { SS.append(_wdxShan); }

void TWindoor::AddFengeQU(const TRegion& _fq) { f_Regions.append(_fq); }

void TWindoor::AddTing(double _X1, double _Y1, double _X2, double _Y2, const TXC& _xc,
                       int _rIndex, bool _isFt)
{
    if (!IsRegionIndex(_rIndex))
        return;
    const TRegion& region = f_Regions[_rIndex];
    // Edges sit half the profile width either side: a 60 mm mullion has its edges 30 mm from the
    // centre line.
    const auto [side1, side2] = MullionSides(_X1, _Y1, _X2, _Y2, _xc.Width / 2);
    const auto [p1, p2] = ClipLineToRegion(region, side1);
    const auto [a, b] = ClipLineToRegion(region, side2);
    // Both sides must cross the region at two points; otherwise nothing is stored.
    if (!IsValidPoint(p1) || !IsValidPoint(p2) || !IsValidPoint(a) || !IsValidPoint(b))
        return;

    const TJoinType end = f_TIns != D45 ? JCK : J45;
    TBar bar;
    bar.RIndex = _rIndex;
    bar.XC = _xc;
    bar.CutType = {end, end};
    bar.isFT = _isFt;
    bar.L1 = StraightLine(p1, p2);
    // Both edges point the same way. Near a corner one edge can be much
    // shorter than the other, so the way is taken from the directions, not
    // from which end lies nearer.
    const bool sameWay = (b.X - a.X) * (p2.X - p1.X) + (b.Y - a.Y) * (p2.Y - p1.Y) >= 0;
    bar.L2 = sameWay ? StraightLine(a, b) : StraightLine(b, a);
    // The body lies on the positive side of L1 and the negative side of L2.
    if (GetSide({_X1, _Y1}, bar.L1.P1, bar.L1.P2) <= 0)
        std::swap(bar.L1, bar.L2);
    // A false mullion is stored in TS like any other.
    TS.append(bar);
    if (!_isFt)
        SplitRegionByMullion(_rIndex, bar.L1, bar.L2);
}

void TWindoor::SplitRegionByMullion(int index, const TLine& L1, const TLine& L2)
{
    // The parts go to the end and the divided region is removed, so later indices shift down by
    // one: splitting R0 of [R0, R1] gives [R1, A, B].
    const TMullionParts parts = CutRegionByMullion(f_Regions[index], L1, L2);
    for (const TRegion& part : {parts.A, parts.B}) {
        if (!part.isEmpty())
            f_Regions.append(part);
    }
    RemoveRegion(index);
}

void TWindoor::RemoveRegion(int index)
{
    f_Regions.removeAt(index);
    // The selected region index may now point at a different region, so it is cleared.
    f_Ri = -1;
}

bool TWindoor::AddShan(const TShuX& _ShuX, const TXCS& _clK, const TXCS& _clT, const TXCS& _clYt,
                       const TXCS& _clMb, int _rIndex, const TShSh& _shash, const TFaBolis& _faBl)
{
    if (!IsRegionIndex(_rIndex))
        return false;
    const auto group = BuildShanGroup(f_Regions[_rIndex], _ShuX, _rIndex, _clK, _clT, _clYt, _clMb,
                                      _shash, _faBl, f_SIns, f_YTIns);
    if (!group)
        return false;
    SS.append(*group);
    return true;
}

bool TWindoor::IsRegionIndex(int index) const { return index >= 0 && index < f_Regions.size(); }

WdxShan TWindoor::GetShan(int _index) const
{
    return _index >= 0 && _index < SS.size() ? SS[_index] : WdxShan{};
}

TRegion TWindoor::GetFenGe(int _index) const
{
    return IsRegionIndex(_index) ? f_Regions[_index] : TRegion{};
}

TRegion TWindoor::GetSelRegion() const { return GetFenGe(f_Ri); }

int TWindoor::GetFGHigh() const { return static_cast<int>(f_Regions.size()) - 1; }

bool TWindoor::IsExistWk() const { return !WK.isEmpty(); }

TCutType TWindoor::CreateCutType() { return {J45, J45}; }
