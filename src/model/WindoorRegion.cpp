#include "model/WindoorRegion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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
// lie on the arc itself. A line can cross an arc twice; the root first along
// the line comes first.
QVector<TPointF> ArcHits(const TLine& arc, const TStraightLine& clipLine)
{
    const auto along = [&](TPointF p) { return clipLine.Vertical ? p.Y : p.X; };
    QVector<TPointF> hits;
    for (const TPointF& root : IntersectStraightCircle(clipLine, arc.Arc.O, arc.Arc.R)) {
        if (GetSide(root, arc.P1, arc.P2) > 0)
            hits.append(root);
    }
    if (hits.size() == 2 && along(hits[1]) < along(hits[0]))
        std::swap(hits[0], hits[1]);
    return hits;
}

// Angle of P around the arc's centre, counted from P1 in the direction the
// arc runs; just before P1 counts as negative rather than a full turn.
double ArcSweepTo(const TLine& arc, TPointF P)
{
    const TPointF O = arc.Arc.O;
    const double sweep = GetArcSweep(arc);
    // From P1 the arc first turns towards its bulge, which lies along the
    // positive normal of the chord.
    const TPointF normal{-(arc.P2.Y - arc.P1.Y), arc.P2.X - arc.P1.X};
    const double turn = (arc.P1.X - O.X) * normal.Y - (arc.P1.Y - O.Y) * normal.X;
    const double sense = turn < 0 ? -1 : 1;
    const double start = std::atan2(arc.P1.Y - O.Y, arc.P1.X - O.X);
    double angle = sense * (std::atan2(P.Y - O.Y, P.X - O.X) - start);
    const double fullTurn = 2 * std::numbers::pi;
    angle = std::fmod(angle, fullTurn);
    if (angle < 0)
        angle += fullTurn;
    if (angle > sweep + (fullTurn - sweep) / 2)
        angle -= fullTurn;
    return angle;
}

// How far P lies from a region line (the segment, or the arc itself).
double DistanceToLine(const TLine& line, TPointF P)
{
    if (IsArc(line)) {
        const double sweep = GetArcSweep(line);
        const double at = ArcSweepTo(line, P);
        if (at >= 0 && at <= sweep)
            return std::abs(GetDistance(line.Arc.O, P) - line.Arc.R);
        return std::min(GetDistance(line.P1, P), GetDistance(line.P2, P));
    }
    const double dx = line.P2.X - line.P1.X;
    const double dy = line.P2.Y - line.P1.Y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0)
        return GetDistance(line.P1, P);
    const double t = std::clamp(((P.X - line.P1.X) * dx + (P.Y - line.P1.Y) * dy) / length2, 0.0, 1.0);
    return GetDistance({line.P1.X + t * dx, line.P1.Y + t * dy}, P);
}

// Where P lies on the region's boundary: the nearest line and the position
// along it (the angle turned for an arc), to order two points on one line.
struct TBoundaryPoint {
    qsizetype Line = 0;
    double Along = 0;
    TPointF At;
};

TBoundaryPoint LocateOnBoundary(const TRegion& region, TPointF P)
{
    TBoundaryPoint found{0, 0, P};
    double best = DistanceToLine(region[0], P);
    for (qsizetype i = 1; i < region.size(); ++i) {
        const double d = DistanceToLine(region[i], P);
        if (d < best) {
            best = d;
            found.Line = i;
        }
    }
    const TLine& line = region[found.Line];
    found.Along = IsArc(line) ? ArcSweepTo(line, P)
                              : (P.X - line.P1.X) * (line.P2.X - line.P1.X)
                                    + (P.Y - line.P1.Y) * (line.P2.Y - line.P1.Y);
    return found;
}

struct TIndexedLine {
    qsizetype Index;
    TLine Line;
};

// The boundary of the region from one point on it forward to another, as
// pieces of its lines; a cut line keeps its arc data.
QVector<TIndexedLine> BoundaryBetween(const TRegion& region, const TBoundaryPoint& from,
                                      const TBoundaryPoint& to)
{
    const auto piece = [&](qsizetype i, std::optional<TPointF> p1, std::optional<TPointF> p2) {
        TLine line = region[i];
        line.P1 = p1.value_or(line.P1);
        line.P2 = p2.value_or(line.P2);
        return TIndexedLine{i, line};
    };
    if (from.Line == to.Line && to.Along >= from.Along)
        return {piece(from.Line, from.At, to.At)};
    QVector<TIndexedLine> pieces{piece(from.Line, from.At, std::nullopt)};
    for (qsizetype i = (from.Line + 1) % region.size(); i != to.Line; i = (i + 1) % region.size())
        pieces.append(piece(i, std::nullopt, std::nullopt));
    pieces.append(piece(to.Line, std::nullopt, to.At));
    return pieces;
}

// The part of the region on the negative side of a mullion edge whose ends
// lie on the region's boundary: the boundary from the edge's end back round
// to its start, closed by the edge itself. The pieces go in the order of the
// region's lines, so that chaining starts the part where the region started.
TRegion PartBeyond(const TRegion& region, TPointF edgeStart, TPointF edgeEnd)
{
    QVector<TIndexedLine> pieces = BoundaryBetween(region, LocateOnBoundary(region, edgeEnd),
                                                   LocateOnBoundary(region, edgeStart));
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const TIndexedLine& a, const TIndexedLine& b) { return a.Index < b.Index; });
    TRegion part;
    for (const TIndexedLine& p : pieces)
        part.append(p.Line);
    part.append(StraightLine(edgeStart, edgeEnd));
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
        const QVector<TPointF> hits =
            IsArc(edge) ? ArcHits(edge, clipLine) : QVector<TPointF>{StraightHit(edge, clip, clipLine)};
        for (const TPointF& hit : hits) {
            if (!IsValidPoint(hit))
                continue;
            if (!IsValidPoint(first))
                first = hit;
            else if (!SamePoint(hit, first))
                return {first, hit};
        }
    }
    return {first, NoPoint};
}

TMullionParts CutRegionByMullion(const TRegion& region, const TLine& L1, const TLine& L2)
{
    if (region.isEmpty())
        return {};
    return {PartBeyond(region, L1.P1, L1.P2), PartBeyond(region, L2.P2, L2.P1)};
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
