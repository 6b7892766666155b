#include "model/WindoorRegion.h"

#include <algorithm>

namespace {

// End of the ray of the point-in-outline tests, right of every window.
constexpr double kRayEnd = 1000000;

// Where a straight region line meets the clip line. An end point on the clip
// line counts as the meeting point; a line lying on the clip line has none.
TPointF StraightHit(const TLine& edge, const TLine& clip, const TStraightLine& clipLine)
{
    const double s1 = GetSide(edge.P1, clip.P1, clip.P2);
    const double s2 = GetSide(edge.P2, clip.P1, clip.P2);
    if (s1 == 0 && s2 == 0)
        return NoPoint;
    if (s1 == 0)
        return edge.P1;
    if (s2 == 0)
        return edge.P2;
    if (s1 / s2 >= 0)
        return NoPoint;
    const auto hit = IntersectStraightLines(GetStraightLine(edge.P1, edge.P2), clipLine);
    return hit ? *hit : NoPoint;
}

// Where an arc meets the clip line: only roots on the bulge side of the chord
// lie on the arc itself; of two, the one first along the line wins.
TPointF ArcHit(const TLine& arc, const TStraightLine& clipLine)
{
    const auto along = [&](TPointF p) { return clipLine.Vertical ? p.Y : p.X; };
    TPointF best = NoPoint;
    bool found = false;
    for (const TPointF& root : IntersectStraightCircle(clipLine, arc.Arc.O, arc.Arc.R)) {
        if (GetSide(root, arc.P1, arc.P2) > 0 && (!found || along(root) < along(best))) {
            best = root;
            found = true;
        }
    }
    return best;
}

// The end of the mullion edge that replaces an end of a region line cut by
// it. For a straight line that is the edge end lying on it (within 1 mm).
// For an arc the line leading away from the closing edge always starts at
// the edge's far end; the line leading to it ends at the near end unless
// that lies on the chord.
TPointF MullionPoint(const TLine& line, const TLine& edge, bool replacesP1, bool beyondL2)
{
    const double nearGap = GetPointLineDistance(edge.P1, line.P1, line.P2);
    if (!IsArc(line))
        return nearGap >= 1 ? edge.P2 : edge.P1;
    if (replacesP1 != beyondL2)
        return edge.P2;
    return nearGap > 0 ? edge.P1 : edge.P2;
}

// The lines of the region on the negative side of L1 (part A) or on the
// non-negative side of L2 (part B), cut at the mullion edge.
TRegion KeepPart(const TRegion& region, const TLine& edge, bool beyondL2)
{
    const double sense = beyondL2 ? -1 : 1;
    TRegion part;
    for (const TLine& line : region) {
        const double a = sense * GetSide(line.P1, edge.P1, edge.P2);
        const double b = sense * GetSide(line.P2, edge.P1, edge.P2);
        if (a > 0 && b > 0)
            continue;
        TLine kept = line;
        if (a > 0)
            kept.P1 = MullionPoint(line, edge, true, beyondL2);
        else if (b > 0)
            kept.P2 = MullionPoint(line, edge, false, beyondL2);
        part.append(kept);
    }
    return part;
}

TRegion ClosePart(TRegion part, TLine closing)
{
    if (part.isEmpty())
        return part;
    part.append(closing);
    return NormaliseRegionStart(ChainLines(part));
}

}  // namespace

TLine StraightLine(TPointF from, TPointF to) { return MakeLine(from.X, from.Y, to.X, to.Y); }

TRegion BuildInitialRegion(const TBarArr& bars)
{
    TRegion region;
    if (bars.isEmpty())
        return region;
    if (bars.size() == 1) {
        const TLine& inner = bars[0].L2;
        region = {inner, StraightLine(inner.P2, inner.P1)};
        return NormaliseRegionStart(region);
    }
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const TLine& prev = bars[i == 0 ? bars.size() - 1 : i - 1].L2;
        const TLine& inner = bars[i].L2;
        const bool joined = SamePoint(inner.P1, prev.P2) || SamePoint(inner.P1, prev.P1)
                            || SamePoint(inner.P2, prev.P2);
        if (!joined)
            region.append(StraightLine(prev.P2, inner.P1));
        region.append(inner);
    }
    return NormaliseRegionStart(region);
}

TRegion NormaliseRegionStart(const TRegion& region)
{
    if (region.isEmpty())
        return region;
    qsizetype start = 0;
    double leftmost = region[0].P1.X;
    for (qsizetype i = 1; i < region.size(); ++i) {
        if (region[i].P1.X <= leftmost) {
            leftmost = region[i].P1.X;
            if (region[i].P1.Y < region[start].P1.Y)
                start = i;
        }
    }
    TRegion rotated = region;
    std::rotate(rotated.begin(), rotated.begin() + start, rotated.end());
    return rotated;
}

TRegion ChainLines(const TRegion& lines)
{
    TRegion chain;
    for (const TLine& line : lines) {
        if (GetDistance(line.P1, line.P2) == 0)
            continue;
        const auto before = std::find_if(chain.cbegin(), chain.cend(),
                                         [&](const TLine& l) { return SamePoint(l.P2, line.P1); });
        if (before == chain.cend())
            chain.append(line);
        else
            chain.insert(before - chain.cbegin() + 1, line);
    }
    return chain;
}

std::pair<TPointF, TPointF> ClipLineToRegion(const TRegion& region, const TLine& clip)
{
    const TStraightLine clipLine = GetStraightLine(clip.P1, clip.P2);
    TPointF first = NoPoint;
    for (const TLine& edge : region) {
        const TPointF hit = IsArc(edge) ? ArcHit(edge, clipLine) : StraightHit(edge, clip, clipLine);
        if (!IsValidPoint(hit))
            continue;
        if (!IsValidPoint(first))
            first = hit;
        else if (!SamePoint(hit, first))
            return {first, hit};
    }
    return {first, NoPoint};
}

TMullionParts CutRegionByMullion(const TRegion& region, const TLine& L1, const TLine& L2)
{
    return {ClosePart(KeepPart(region, L1, false), StraightLine(L1.P1, L1.P2)),
            ClosePart(KeepPart(region, L2, true), StraightLine(L2.P2, L2.P1))};
}

bool RayCrossesLine(TPointF P, const TLine& line, bool asArc)
{
    if (asArc)
        return RayCrossesArc(P, line);
    return SegmentsCross(P.X, P.Y, kRayEnd, P.Y, line.P1.X, line.P1.Y, line.P2.X, line.P2.Y);
}

bool IsPointInOutline(const TRegion& region, TPointF P)
{
    const auto crossings = std::count_if(region.cbegin(), region.cend(), [&](const TLine& line) {
        return RayCrossesLine(P, line, IsArc(line));
    });
    return crossings % 2 == 1;
}
