/*
 * Implements the plane geometry of the window model: points, straight and arc lines, infinite
 * lines, circle intersections and rectangular region splits. MakeArcLine derives an arc's radius,
 * angle and centre from its chord and bulge height, and the sweep, length and mid-point functions
 * read those stored values back. Functions without an answer return NoPoint or an empty result.
 * Every split works on the bounding box from GetRegionBounds, so the arcs and slants of the input
 * are lost.
 */
#include "model/Jihe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
// Two directions closer than this (radians) count as parallel: beyond it an
// intersection is meaningful, below it rounding decides where it lands.
constexpr double kParallelTolerance = 1e-9;
// Starting values of bounding-box searches; model coordinates are non-negative.
constexpr double kSearchMin = 99999999;
constexpr double kSearchMax = 0;

TPointF Mid(TPointF P, TPointF Q) { return {(P.X + Q.X) / 2, (P.Y + Q.Y) / 2}; }

// Two roots of the circle (O, R) on the line where one coordinate is fixed,
// larger first; empty when the line misses the circle.
std::optional<std::pair<double, double>> CircleRoots(double fixed, double centreFixed,
                                                     double centreFree, double R)
{
    // Squared half-chord: for centre (0,0), R 5 and a coordinate fixed at 3 this is 16, giving the
    // roots 4 and −4.
    const double disc = R * R - (fixed - centreFixed) * (fixed - centreFixed);
    if (disc < 0)
        return std::nullopt;
    const double s = std::sqrt(disc);
    return std::pair{centreFree + s, centreFree - s};
}

// Left [minX, a + h], middle [a − h, b + h], right [b − h, maxX].
TRegions SplitThreeColumns(const TBoundsF& box, double a, double b, double w)
{
    // Each piece reaches half the bar width past its dividing line, so neighbouring pieces overlap
    // by w.
    const double h = w / 2;
    return {MakeRectRegion(box.MinX, box.MinY, a + h, box.MaxY),
            MakeRectRegion(a - h, box.MinY, b + h, box.MaxY),
            MakeRectRegionRightFirst(b - h, box.MinY, box.MaxX, box.MaxY)};
}

}  // namespace

TPointF MakePointF(double X, double Y) { return {X, Y}; }

// NoPoint has −1 in both coordinates, so it fails this test; any point with a coordinate of −1 or
// less fails too.
bool IsValidPoint(TPointF P) { return P.X > -1 && P.Y > -1; }

// Exact comparison with no tolerance, so points that differ only by rounding count as different.
bool SamePoint(TPointF P, TPointF Q) { return P.X == Q.X && P.Y == Q.Y; }

TLine MakeLine(double X1, double Y1, double X2, double Y2)
{
    TLine line;
    line.P1 = {X1, Y1};
    line.P2 = {X2, Y2};
    ClearArc(line, true);
    return line;
}

void ClearArc(TLine& line, bool flag)
{
    line.Arc = TArc{};
    line.IsHas = flag;
}

TLine MakeArcLine(TPointF P1, TPointF P2, double H, bool flag)
{
    TLine line;
    line.P1 = P1;
    line.P2 = P2;
    line.IsHas = flag;
    if (H == 0)
        return line;
    const double c = GetDistance(P1, P2);
    // Radius from chord c and bulge H: c = 1000 and H = 100 give 1250 + 50 = 1300.
    const double R = c * c / (8 * H) + H / 2;
    const double s = (c / 2) / R;
    line.Arc.H = H;
    line.Arc.R = R;
    // Here s = 500 / 1300 ≈ 0.385 and A ≈ 45.2 degrees; s leaves 0..1 only for a negative H, which
    // makes R negative.
    line.Arc.A = (s < 0 || s > 1) ? -1 : 2 * std::asin(s) * kDegPerRad;
    line.Arc.O = GetArcCentre(P1, P2, H);
    return line;
}

bool IsArc(const TLine& line) { return line.Arc.H != 0; }

double GetDistance(TPointF P, TPointF Q)
{
    return std::sqrt((Q.X - P.X) * (Q.X - P.X) + (Q.Y - P.Y) * (Q.Y - P.Y));
}

double GetSide(TPointF P, TPointF A, TPointF B)
{
    // Cross product of A→B and A→P with Y downwards: for A (0,0) and B (0,10) the point (1,5)
    // gives −10.
    return (P.Y - A.Y) * (B.X - A.X) - (P.X - A.X) * (B.Y - A.Y);
}

double GetSlope(TPointF P, TPointF Q) { return (Q.Y - P.Y) / (Q.X - P.X); }

double GetIntercept(TPointF P, double k) { return P.Y - k * P.X; }

double GetLineY(double X0, double Y0, double k, double X) { return k * (X - X0) + Y0; }

std::pair<double, double> GetParallelIntercepts(double k, double b, double d)
{
    // For k = 1 and d = 10 the shift is 10·√2 ≈ 14.14, the vertical gap that makes a perpendicular
    // gap of 10.
    const double shift = d * std::sqrt(k * k + 1);
    return {b + shift, b - shift};
}

TPointF IntersectLines(double k1, double b1, double k2, double b2)
{
    // Y comes from the first line, so a caller that needs an exact Y passes the flatter line
    // first.
    const double x = (b2 - b1) / (k1 - k2);
    return {x, k1 * x + b1};
}

double GetPointLineDistance(TPointF P, TPointF A, TPointF B)
{
    // Axis-aligned lines are measured directly, which also avoids the infinite slope of a vertical
    // pair.
    if (A.X == B.X)
        return std::abs(P.X - A.X);
    if (A.Y == B.Y)
        return std::abs(P.Y - A.Y);
    const double k = GetSlope(A, B);
    const double b = GetIntercept(A, k);
    return std::abs(k * P.X - P.Y + b) / std::sqrt(k * k + 1);
}

double GetVertexAngle(TPointF A, TPointF B, TPointF C)
{
    const bool abVertical = A.X == B.X;
    const bool abHorizontal = A.Y == B.Y;
    const bool bcVertical = B.X == C.X;
    const bool bcHorizontal = B.Y == C.Y;
    // Square corners must come out as exactly 90: cut angles are compared
    // and printed as they are.
    if ((abVertical && bcHorizontal) || (abHorizontal && bcVertical))
        return 90;
    if (!abVertical && !abHorizontal && !bcVertical && !bcHorizontal
        && GetSlope(A, B) * GetSlope(B, C) == -1)
        return 90;
    const double lengths = GetDistance(A, B) * GetDistance(C, B);
    if (lengths == 0)
        return 0;
    const double dot = (A.X - B.X) * (C.X - B.X) + (A.Y - B.Y) * (C.Y - B.Y);
    // Clamping keeps a cosine rounded just past ±1 from turning acos into NaN.
    return std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * kDegPerRad;
}

TPointF GetPolarPoint(double X0, double Y0, double alpha, double r)
{
    // Alpha is in degrees; with Y downwards a growing angle turns clockwise on screen.
    return {X0 + r * std::cos(alpha * kRadPerDeg), Y0 + r * std::sin(alpha * kRadPerDeg)};
}

bool SegmentsCross(double A1X, double A1Y, double A2X, double A2Y,
                   double B1X, double B1Y, double B2X, double B2Y)
{
    // B1 and B2 must lie strictly on opposite sides of A, and A1, A2 of B. A
    // zero ratio (an end on the other line) is no crossing, so a ray through
    // a vertex is never counted twice.
    const auto sideOfA = [&](double x, double y) {
        return (A2X - A1X) * (y - A1Y) - (A2Y - A1Y) * (x - A1X);
    };
    const double cB2 = sideOfA(B2X, B2Y);
    // Example: A (0,0)→(10,0) and B (5,−5)→(5,5) give sides −50 and 50, so r1 = −1; the check
    // against B gives r2 = −1 likewise, so they cross.
    const double r1 = cB2 == 0 ? 0 : sideOfA(B1X, B1Y) / cB2;
    if (r1 >= 0)
        return false;
    const auto sideOfB = [&](double x, double y) {
        return (B2X - B1X) * (y - B1Y) - (B2Y - B1Y) * (x - B1X);
    };
    const double cA2 = sideOfB(A2X, A2Y);
    const double r2 = cA2 == 0 ? 0 : sideOfB(A1X, A1Y) / cA2;
    return r2 < 0;
}

double GetArcSweep(const TLine& line)
{
    if (!IsArc(line) || !(line.Arc.R > 0))
        return 0;
    const double c = GetDistance(line.P1, line.P2);
    // std::min keeps asin defined when rounding pushes c/2R just past 1.
    const double minor = 2 * std::asin(std::min(1.0, c / (2 * line.Arc.R)));
    // Without a centre only the bulge height tells a major arc.
    const bool major = line.Arc.O == NoPoint ? line.Arc.H > line.Arc.R
                                             : GetSide(line.Arc.O, line.P1, line.P2) > 0;
    // A half circle of chord 100 and radius 50 gives π either way.
    return major ? 2 * std::numbers::pi - minor : minor;
}

double GetArcLength(const TLine& line)
{
    if (!IsArc(line) || !(line.Arc.R > 0))
        return GetDistance(line.P1, line.P2);
    // Chord 1000 with bulge 100 (R 1300, sweep ≈ 0.790 rad) gives about 1026.5.
    return line.Arc.R * GetArcSweep(line);
}

TPointF GetArcCentre(TPointF P1, TPointF P2, double H)
{
    if (!(H > 0))
        return NoPoint;
    const double c = GetDistance(P1, P2);
    const double R = c * c / (8 * H) + H / 2;
    // Distance of the centre from the chord, √(R² − (c/2)²), in a form that
    // cannot turn negative through rounding for a half circle.
    const double d = std::abs(c * c / (8 * H) - H / 2);
    const TPointF mid = Mid(P1, P2);
    TPointF a;
    TPointF b;
    if (P1.Y == P2.Y) {
        a = {mid.X, mid.Y - d};
        b = {mid.X, mid.Y + d};
    } else if (P1.X == P2.X) {
        a = {mid.X - d, mid.Y};
        b = {mid.X + d, mid.Y};
    } else {
        // (ux, uy) is the unit normal of the chord; the candidates are then ordered by X, so the
        // choice below does not depend on the normal's sign.
        const double ux = -(P2.Y - P1.Y) / c;
        const double uy = (P2.X - P1.X) / c;
        a = {mid.X + d * ux, mid.Y + d * uy};
        b = {mid.X - d * ux, mid.Y - d * uy};
        if (a.X > b.X)
            std::swap(a, b);
    }
    const double sideB = GetSide(b, P1, P2);
    // When H exceeds R the arc is more than half a circle and its centre lies on the bulge side,
    // otherwise on the far side: chord 100 with H 10 gives R 130 and d 120, on the far side.
    if (H > R)
        return sideB > 0 ? b : a;
    return sideB <= 0 ? b : a;
}

TPointF GetArcMidPoint(const TLine& line)
{
    const TPointF O = line.Arc.O;
    const double R = line.Arc.R;
    const TPointF mid = Mid(line.P1, line.P2);
    // The coordinate along which the chord runs further is held at the mid-point, so the fixed
    // line lies close to the chord's perpendicular bisector and passes through the centre for an
    // axis-aligned chord.
    if (std::abs(line.P1.X - line.P2.X) >= std::abs(line.P1.Y - line.P2.Y)) {
        const auto roots = CircleRoots(mid.X, O.X, O.Y, R);
        if (!roots)
            return NoPoint;
        const TPointF first{mid.X, roots->first};
        // Of the two circle points the one on the bulge side is kept; the stored centre and radius
        // are used as they are.
        return GetSide(first, line.P1, line.P2) > 0 ? first : TPointF{mid.X, roots->second};
    }
    const auto roots = CircleRoots(mid.Y, O.Y, O.X, R);
    if (!roots)
        return NoPoint;
    const TPointF first{roots->first, mid.Y};
    return GetSide(first, line.P1, line.P2) > 0 ? first : TPointF{roots->second, mid.Y};
}

bool RayCrossesArc(TPointF P, const TLine& line)
{
    const double R = line.Arc.R;
    const double dy = P.Y - line.Arc.O.Y;
    const double disc = R * R - dy * dy;
    if (disc <= 0)
        return false;
    const double s = std::sqrt(disc);
    const auto counts = [&](double x) {
        // A circle point lies on the arc exactly when it is on the bulge side of the chord, and it
        // counts only if it is also right of P.
        return GetSide({x, P.Y}, line.P1, line.P2) > 0 && x > P.X;
    };
    // One counted point is one crossing; zero or two (the ray enters and leaves the arc) give
    // none.
    return counts(line.Arc.O.X + s) != counts(line.Arc.O.X - s);
}

TStraightLine GetStraightLine(TPointF P, TPointF Q)
{
    TStraightLine line;
    if (P.X == Q.X) {
        line.Vertical = true;
        line.X = P.X;
        return line;
    }
    line.K = GetSlope(P, Q);
    line.B = GetIntercept(P, line.K);
    return line;
}

std::optional<TPointF> IntersectStraightLines(const TStraightLine& a, const TStraightLine& b)
{
    if (a.Vertical && b.Vertical)
        return std::nullopt;
    if (a.Vertical || b.Vertical) {
        const TStraightLine& v = a.Vertical ? a : b;
        const TStraightLine& s = a.Vertical ? b : a;
        // A slope above 1e9 is within 1e-9 radians of vertical, so that line counts as parallel to
        // the vertical one.
        if (std::abs(s.K) * kParallelTolerance > 1)
            return std::nullopt;
        return TPointF{v.X, s.K * v.X + s.B};
    }
    // tan of the angle between the lines is |k1 − k2| / |1 + k1·k2|.
    if (std::abs(a.K - b.K) <= kParallelTolerance * std::abs(1 + a.K * b.K))
        return std::nullopt;
    // Y from the flatter line, so that a horizontal line keeps its exact Y.
    return std::abs(a.K) <= std::abs(b.K) ? IntersectLines(a.K, a.B, b.K, b.B)
                                          : IntersectLines(b.K, b.B, a.K, a.B);
}

QVector<TPointF> IntersectStraightCircle(const TStraightLine& line, TPointF O, double R)
{
    // Foot of the perpendicular from O, then both ways along the line.
    TPointF foot;
    double ux = 0;
    double uy = 1;
    if (line.Vertical) {
        foot = {line.X, O.Y};
    } else {
        const double n = std::sqrt(1 + line.K * line.K);
        ux = 1 / n;
        uy = line.K / n;
        // t projects O onto the line through (0, B), so the foot is that point moved t along the
        // unit direction, which is (0, 1) for a vertical line.
        const double t = O.X * ux + (O.Y - line.B) * uy;
        foot = {t * ux, line.B + t * uy};
    }
    const double gap2 = (O.X - foot.X) * (O.X - foot.X) + (O.Y - foot.Y) * (O.Y - foot.Y);
    const double disc = R * R - gap2;
    if (disc < 0)
        return {};
    if (disc == 0)
        return {foot};
    const double s = std::sqrt(disc);
    return {TPointF{foot.X + s * ux, foot.Y + s * uy}, TPointF{foot.X - s * ux, foot.Y - s * uy}};
}

QVector<TPointF> IntersectCircles(TPointF O1, double R1, TPointF O2, double R2)
{
    const double d = GetDistance(O1, O2);
    const double r1 = std::abs(R1);
    const double r2 = std::abs(R2);
    if (d == 0 || d > r1 + r2 || d < std::abs(r1 - r2))
        return {};
    // Example: O1 (0,0) R 5 and O2 (8,0) R 5 give a = 4 and h = 3, so m = (4,0) and the points are
    // (4,3) and (4,−3).
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double ux = (O2.X - O1.X) / d;
    const double uy = (O2.Y - O1.Y) / d;
    const TPointF m{O1.X + a * ux, O1.Y + a * uy};
    if (h == 0)
        return {m};
    return {TPointF{m.X - h * uy, m.Y + h * ux}, TPointF{m.X + h * uy, m.Y - h * ux}};
}

std::optional<TPointF> NearestPoint(const QVector<TPointF>& candidates, TPointF P)
{
    if (candidates.isEmpty())
        return std::nullopt;
    // std::min_element keeps the earliest of equally near candidates.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [P](TPointF a, TPointF b) { return GetDistance(a, P) < GetDistance(b, P); });
}

TBoundsF GetRegionBounds(const TRegion& region)
{
    // An empty region keeps these start values, so its box runs from 99999999 down to 0.
    TBoundsF box{kSearchMin, kSearchMin, kSearchMax, kSearchMax};
    for (const TLine& line : region) {
        for (const TPointF& p : {line.P1, line.P2}) {
            box.MinX = std::min(box.MinX, p.X);
            box.MinY = std::min(box.MinY, p.Y);
            box.MaxX = std::max(box.MaxX, p.X);
            box.MaxY = std::max(box.MaxY, p.Y);
        }
    }
    return box;
}

TLinesExtent GetLinesExtent(const TRegion& lines)
{
    const TBoundsF box = GetRegionBounds(lines);
    return {box.MaxX - box.MinX, box.MaxY - box.MinY};
}

TRegion MakeRectRegion(double x0, double y0, double x1, double y1)
{
    // With x0 < x1 and y0 < y1 the interior lies on the negative side of every edge; swapped
    // bounds reverse the winding.
    return {MakeLine(x0, y0, x0, y1), MakeLine(x0, y1, x1, y1), MakeLine(x1, y1, x1, y0),
            MakeLine(x1, y0, x0, y0)};
}

TRegion MakeRectRegionRightFirst(double x0, double y0, double x1, double y1)
{
    return {MakeLine(x1, y1, x1, y0), MakeLine(x1, y0, x0, y0), MakeLine(x0, y0, x0, y1),
            MakeLine(x0, y1, x1, y1)};
}

bool IsRectRegion(const TRegion& region)
{
    if (region.size() != 4)
        return false;
    const auto vertical = [](const TLine& l) { return l.P1.X == l.P2.X; };
    const auto horizontal = [](const TLine& l) { return l.P1.Y == l.P2.Y; };
    // Only the joins 0–1, 1–2 and 2–3 are checked; in a closed four-sided outline three right
    // angles fix the fourth.
    int rightAngles = 0;
    for (int i = 0; i < 3; ++i) {
        const TLine& a = region[i];
        const TLine& b = region[i + 1];
        if ((vertical(a) && horizontal(b)) || (horizontal(a) && vertical(b))
            || (!vertical(a) && !vertical(b)
                && GetSlope(a.P1, a.P2) * GetSlope(b.P1, b.P2) == -1))
            ++rightAngles;
    }
    return rightAngles > 2;
}

TRegion GetRegionRect(const TRegion& region)
{
    const TBoundsF box = GetRegionBounds(region);
    return MakeRectRegion(box.MinX, box.MinY, box.MaxX, box.MaxY);
}

TLine GetRatioLine(const TRegion& region, double t)
{
    const TBoundsF box = GetRegionBounds(region);
    // For a box from 0 to 1200, t = 0.5 gives x = 600.
    const double x = box.MinX + (box.MaxX - box.MinX) * t;
    return MakeLine(x, box.MinY, x, box.MaxY);
}

TRegions SplitRegionRows(const TRegion& region, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double h = w / 2;
    // Height 0..1000 with w = 60: m = 500, upper 0..530, lower 470..1000.
    const double m = box.MinY + (box.MaxY - box.MinY) / 2;
    return {MakeRectRegion(box.MinX, box.MinY, box.MaxX, m + h),
            MakeRectRegion(box.MinX, m - h, box.MaxX, box.MaxY)};
}

TRegions SplitRegionAt(const TRegion& region, double t, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double h = w / 2;
    // Unlike the other splits, the pieces stop short of the dividing line: t = 0.3 over 0..1000
    // with w = 60 gives 0..270 and 330..1000.
    const double m = box.MinY + (box.MaxY - box.MinY) * t;
    return {MakeRectRegion(box.MinX, box.MinY, box.MaxX, m - h),
            MakeRectRegion(box.MinX, m + h, box.MaxX, box.MaxY)};
}

TRegions SplitRegionByLine(const TRegion& region, const TLine& line, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double h = w / 2;
    // Only P1.X is read, so the line is treated as vertical whatever its other coordinates are.
    const double x = line.P1.X;
    return {MakeRectRegion(box.MinX, box.MinY, x + h, box.MaxY),
            MakeRectRegionRightFirst(x - h, box.MinY, box.MaxX, box.MaxY)};
}

TRegions SplitRegionWideMiddle(const TRegion& region, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double width = box.MaxX - box.MinX;
    // Width 0..1200 with w = 40: dividers at 300 and 900, pieces 0..320, 280..920 and 880..1200.
    return SplitThreeColumns(box, box.MinX + width / 4, box.MaxX - width / 4, w);
}

TRegions SplitRegionThirds(const TRegion& region, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double width = box.MaxX - box.MinX;
    // Dividers at one and two thirds: 400 and 800 for a width of 1200.
    return SplitThreeColumns(box, box.MinX + width / 3, box.MaxX - width / 3, w);
}

TRegions SplitRegionQuarters(const TRegion& region, double w)
{
    const TBoundsF box = GetRegionBounds(region);
    const double width = box.MaxX - box.MinX;
    const double h = w / 2;
    const double a = box.MinX + width / 4;
    const double c = box.MinX + width / 2;
    const double b = box.MaxX - width / 4;
    // Width 0..1200 with w = 40 gives 0..320, 280..600, 600..920 and 880..1200.
    return {MakeRectRegion(box.MinX, box.MinY, a + h, box.MaxY),
            MakeRectRegion(a - h, box.MinY, c, box.MaxY),
            MakeRectRegionRightFirst(c, box.MinY, b + h, box.MaxY),
            MakeRectRegionRightFirst(b - h, box.MinY, box.MaxX, box.MaxY)};
}
