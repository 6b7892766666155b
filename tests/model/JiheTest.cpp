/*
 * Tests the plane geometry helpers: which side of a line a point lies on, distances, vertex
 * angles, strict segment crossing, and intersections of straight lines and circles. It also covers
 * arcs built from a chord and a bulge height, their lengths and ray crossings, and the
 * recognition, bounding and splitting of regions. A region is a list of TLine values with ends P1
 * and P2, an IsHas bar flag and arc data. ArchedRegion gives a region whose arc and missing bar
 * every split must discard. IsRect checks a piece against its expected corners in one of two line
 * orders.
 */
#include "model/Jihe.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using geomtest::LineIs;
using geomtest::Near;

namespace {

// A region spanning X 0..1000 and Y 0..1500 whose top is an arc bulging up
// to Y -200 and whose lines carry no bars: the splits must ignore all that.
TRegion ArchedRegion()
{
    // Index 3 is the top side, which the arc replaces from (1000, 0) to (0, 0), and index 0 is the
    // left side, whose bar is removed.
    TRegion region = MakeRectRegion(0, 0, 1000, 1500);
    // The last argument becomes IsHas (the bottom arc test shows false giving false), so the arc
    // carries no bar either.
    region[3] = MakeArcLine({1000, 0}, {0, 0}, 200, false);
    region[0].IsHas = false;
    return region;
}

// Corner lists written out: standard order starts with the left side going
// down, right-first order with the right side going up.
struct TExpectedRect {
    // Bounds run from x0 to x1 and from y0 to y1, and rightFirst selects which corner order IsRect
    // expects.
    double x0, y0, x1, y1;
    bool rightFirst;
};

testing::AssertionResult IsRect(const TRegion& piece, const TExpectedRect& e)
{
    const TPointF tl{e.x0, e.y0}, bl{e.x0, e.y1}, br{e.x1, e.y1}, tr{e.x1, e.y0};
    // Both orders walk the corners in the same direction and differ only in the corner they start
    // from.
    const std::vector<TPointF> corners =
        e.rightFirst ? std::vector<TPointF>{br, tr, tl, bl} : std::vector<TPointF>{tl, bl, br, tr};
    if (piece.size() != 4)
        return testing::AssertionFailure() << piece.size() << " lines";
    for (int i = 0; i < 4; ++i) {
        const TLine& line = piece[i];
        // A tolerance of 1e-9 absorbs rounding from the ratio and third cuts, and (i + 1) % 4
        // closes the outline back to the first corner.
        if (auto r = LineIs(line, corners[i], corners[(i + 1) % 4], 1e-9); !r)
            return r << " (line " << i << ")";
        // Each side must also be straight, carry a bar and have no arc centre, so a split must
        // drop the arc and the IsHas false that ArchedRegion set.
        if (IsArc(line) || !line.IsHas || !(line.Arc.O == NoPoint))
            return testing::AssertionFailure() << "line " << i << " is not a plain straight line";
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST(JiheSide, SignTellsInteriorFromBulge)
{
    struct Case {
        TPointF p, a, b;
        double side;
    };
    // Each value equals the cross product (b − a) × (p − a). For the first case, (0, 10) × (5, 5)
    // = 0·5 − 10·5 = −50, and its magnitude is twice the triangle's area.
    const Case cases[] = {
        {{5, 5}, {0, 0}, {0, 10}, -50},     // left side running down: interior to the right
        {{-5, 5}, {0, 0}, {0, 10}, 50},     // outside it
        {{0, 7}, {0, 0}, {0, 10}, 0},       // on the line
        {{5, 15}, {10, 10}, {0, 10}, -50},  // top side running left: interior below
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSide(c.p, c.a, c.b), c.side) << geomtest::Str(c.p);
}

TEST(JiheLine, MakeLineAndClearArcGiveAPlainLine)
{
    const TLine line = MakeLine(1, 2, 3, 4);
    EXPECT_TRUE(LineIs(line, {1, 2}, {3, 4}));
    EXPECT_TRUE(line.IsHas);
    EXPECT_FALSE(IsArc(line));
    EXPECT_EQ(line.Arc.O, NoPoint);

    // Clearing resets the arc to a default TArc without moving the ends, and the false argument
    // leaves IsHas false.
    TLine arc = MakeArcLine({0, 0}, {1000, 0}, 100, true);
    ClearArc(arc, false);
    EXPECT_EQ(arc.Arc, TArc{});
    EXPECT_FALSE(arc.IsHas);
    EXPECT_TRUE(LineIs(arc, {0, 0}, {1000, 0}));
}

TEST(JiheLine, PointLineDistance)
{
    struct Case {
        TPointF p, a, b;
        double distance;
    };
    // (5, 3) lies 5 from the line x = 0 and 7 from the line y = 10, and (0, 2) lies 2/√2 = √2 from
    // the line y = x.
    const Case cases[] = {
        {{5, 3}, {0, 0}, {0, 10}, 5},
        {{5, 3}, {0, 10}, {7, 10}, 7},
        {{0, 2}, {0, 0}, {2, 2}, std::sqrt(2.0)},
        {{1, 1}, {0, 0}, {2, 2}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetPointLineDistance(c.p, c.a, c.b), c.distance, 1e-12);
}

TEST(JiheLine, VertexAngle)
{
    struct Case {
        TPointF a, b, c;
        double angle;
    };
    // The angle at b between the arms toward a and toward c is given in degrees. For (0, 0), (100,
    // 0), (200, 100), arm ba points along −X and arm bc along (100, 100), giving 135. Arms
    // pointing the same way give 0, and so does a zero-length arm.
    const Case cases[] = {
        {{0, 0}, {0, 100}, {100, 100}, 90},    // axis-aligned rule
        {{0, 100}, {100, 100}, {100, 0}, 90},  // horizontal then vertical
        {{0, 0}, {100, 100}, {200, 0}, 90},    // slope product -1
        {{0, 0}, {100, 0}, {200, 100}, 135},
        {{0, 0}, {100, 0}, {0, 100}, 45},
        {{0, 0}, {100, 0}, {200, 0}, 180},
        {{0, 0}, {100, 0}, {50, 0}, 0},
        {{100, 0}, {100, 0}, {50, 20}, 0},     // an arm without length
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetVertexAngle(c.a, c.b, c.c), c.angle, 1e-9)
            << geomtest::Str(c.a) << geomtest::Str(c.b) << geomtest::Str(c.c);
    // Square corners are exact, not merely close.
    EXPECT_EQ(GetVertexAngle({0, 0}, {0, 100}, {100, 100}), 90.0);
    // This uses exact equality, not EXPECT_NEAR, so the slanted corner must also come out as
    // exactly 90.0.
    EXPECT_EQ(GetVertexAngle({0, 0}, {100, 100}, {200, 0}), 90.0);
}

TEST(JiheLine, SegmentsCrossOnlyStrictly)
{
    struct Case {
        const char* name;
        TPointF a1, a2, b1, b2;
        bool cross;
    };
    const Case cases[] = {
        {"proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"apart", {0, 0}, {1, 1}, {5, 0}, {6, 1}, false},
        {"end on the other segment", {0, 0}, {10, 0}, {5, 0}, {5, 10}, false},
        {"shared end point", {0, 0}, {10, 0}, {10, 0}, {10, 10}, false},
        {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
        {"lines cross beyond a segment", {0, 0}, {10, 0}, {20, -5}, {20, 5}, false},
    };
    // The arguments are the first segment's two ends, then the second segment's two ends, each
    // given as X and then Y.
    for (const Case& c : cases)
        EXPECT_EQ(SegmentsCross(c.a1.X, c.a1.Y, c.a2.X, c.a2.Y, c.b1.X, c.b1.Y, c.b2.X, c.b2.Y), c.cross)
            << c.name;
}

TEST(JiheLine, RayThroughAVertexCountsNeitherEdge)
{
    // Diamond with a vertex at (0, 50): a ray along y = 50 touches both edges
    // there at an end point, so the vertex adds no crossing at all.
    const TLine upper = MakeLine(50, 0, 0, 50);
    const TLine lower = MakeLine(0, 50, 50, 100);
    const TPointF from{-10, 50};
    for (const TLine& edge : {upper, lower})
        EXPECT_FALSE(SegmentsCross(from.X, from.Y, 1000000, from.Y, edge.P1.X, edge.P1.Y, edge.P2.X, edge.P2.Y));
    // At y = 40 the ray meets the upper edge (x + y = 50) at (10, 40), inside the segment, so that
    // crossing counts.
    EXPECT_TRUE(SegmentsCross(-10, 40, 1000000, 40, upper.P1.X, upper.P1.Y, upper.P2.X, upper.P2.Y));
}

TEST(JiheStraight, IntersectionsOfLinesAndCircles)
{
    const TStraightLine x60 = GetStraightLine({60, 0}, {60, 10});
    const TStraightLine y40 = GetStraightLine({0, 40}, {10, 40});
    const TStraightLine diagonal = GetStraightLine({0, 0}, {1, 1});

    EXPECT_TRUE(Near(*IntersectStraightLines(x60, y40), {60, 40}, 0));
    EXPECT_TRUE(Near(*IntersectStraightLines(diagonal, y40), {40, 40}, 1e-12));
    // Two vertical lines are parallel, so no intersection comes back; the next call does the same
    // with two horizontal lines.
    EXPECT_FALSE(IntersectStraightLines(x60, GetStraightLine({0, 0}, {0, 5})));
    EXPECT_FALSE(IntersectStraightLines(y40, GetStraightLine({0, 7}, {3, 7})));
    // Collinear lines rebuilt from different points differ in the last bits.
    EXPECT_FALSE(IntersectStraightLines(GetStraightLine({0, 0}, {3, 1}),
                                        GetStraightLine({0.1, 0.1 / 3}, {7, 7.0 / 3})));

    // A radius of 30 about the origin misses y = 40, and a radius of 40 touches it once at (0,
    // 40).
    EXPECT_EQ(IntersectStraightCircle(y40, {0, 0}, 30).size(), 0);
    EXPECT_EQ(IntersectStraightCircle(y40, {0, 0}, 40).size(), 1);
    // The line x = 60 meets the circle of radius 100 about (0, 40) where (y − 40)² = 100² − 60² =
    // 6400, that is at y = 120 and y = −40; (60, −40) lies nearer to (60, 0).
    const QVector<TPointF> both = IntersectStraightCircle(x60, {0, 40}, 100);
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(Near(*NearestPoint(both, {60, 0}), {60, -40}, 1e-9));

    // Coincident circles yield no points, circles whose centres are 30 apart with two radii of 10
    // are too far apart, and centres 20 apart touch once.
    EXPECT_EQ(IntersectCircles({0, 0}, 10, {0, 0}, 10).size(), 0);
    EXPECT_EQ(IntersectCircles({0, 0}, 10, {30, 0}, 10).size(), 0);
    EXPECT_EQ(IntersectCircles({0, 0}, 10, {20, 0}, 10).size(), 1);
    // Radii of 5 about (0, 0) and (8, 0) meet at x = 4, where y = ±3 because 4² + 3² = 5²; (4, 10)
    // picks (4, 3).
    const QVector<TPointF> cross = IntersectCircles({0, 0}, 5, {8, 0}, 5);
    ASSERT_EQ(cross.size(), 2);
    EXPECT_TRUE(Near(*NearestPoint(cross, {4, 10}), {4, 3}, 1e-9));
    // An empty candidate list gives no nearest point.
    EXPECT_FALSE(NearestPoint({}, {0, 0}));
}

TEST(JiheArc, MakeArcLineFromBulgeHeight)
{
    // A bulge height of 0 leaves the line straight, with R and A at 0 and no centre.
    const TLine straight = MakeArcLine({0, 0}, {1000, 0}, 0, true);
    EXPECT_EQ(straight.Arc.R, 0);
    EXPECT_EQ(straight.Arc.A, 0);
    EXPECT_EQ(straight.Arc.O, NoPoint);
    EXPECT_FALSE(IsArc(straight));

    // Reversed chord: the bulge is on the positive side, above the chord.
    const TLine top = MakeArcLine({1000, 0}, {0, 0}, 100, true);
    EXPECT_EQ(top.Arc.H, 100);
    // With half chord c = 500 and h = 100, R = (c² + h²) / (2h) = 260000 / 200 = 1300. The centre
    // lies R − h = 1200 from the chord, on the side away from the bulge, at (500, 1200). A =
    // 2·asin(500/1300) ≈ 45.24°.
    EXPECT_EQ(top.Arc.R, 1300);
    EXPECT_NEAR(top.Arc.A, 45.24, 0.005);
    EXPECT_TRUE(Near(top.Arc.O, {500, 1200}));
    EXPECT_TRUE(Near(GetArcMidPoint(top), {500, -100}, 1e-9));

    // In both calls the bulge lies on the positive GetSide of P1→P2, which for this direction is
    // +Y.
    const TLine bottom = MakeArcLine({0, 0}, {1000, 0}, 100, false);
    EXPECT_TRUE(Near(bottom.Arc.O, {500, -1200}));
    EXPECT_TRUE(Near(GetArcMidPoint(bottom), {500, 100}, 1e-9));
    EXPECT_FALSE(bottom.IsHas);
}

TEST(JiheArc, CentreLiesAtRadiusOnTheRightSide)
{
    struct Case {
        const char* name;
        TPointF p1, p2;
        double h;
        bool centreOnBulgeSide;
    };
    const Case cases[] = {
        {"flat arc, vertical chord", {0, 1000}, {0, 0}, 100, false},
        {"flat arc, slanted chord", {0, 0}, {600, 800}, 150, false},
        {"half circle", {1000, 500}, {0, 500}, 500, false},
        {"more than half a circle", {1000, 500}, {0, 500}, 800, true},
        {"more than half, slanted", {0, 0}, {600, 800}, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLine arc = MakeArcLine(c.p1, c.p2, c.h, true);
        EXPECT_NEAR(GetDistance(arc.Arc.O, c.p1), arc.Arc.R, 1e-9);
        EXPECT_NEAR(GetDistance(arc.Arc.O, c.p2), arc.Arc.R, 1e-9);
        const double side = GetSide(arc.Arc.O, c.p1, c.p2);
        // h equals R only for a half circle, whose centre is the chord's middle, so GetSide gives
        // 0 up to rounding. A flatter arc keeps the centre away from the bulge, and a taller one
        // puts it on the bulge side.
        if (c.h == arc.Arc.R) {
            EXPECT_NEAR(side, 0, 1e-6);
        } else {
            EXPECT_EQ(side > 0, c.centreOnBulgeSide);
        }
        // The middle point is on the circle, on the bulge side, straight
        // across from the chord's middle; H away from it when the chord is
        // axis-aligned.
        const TPointF mid = GetArcMidPoint(arc);
        const TPointF chordMid{(c.p1.X + c.p2.X) / 2, (c.p1.Y + c.p2.Y) / 2};
        EXPECT_NEAR(GetDistance(mid, arc.Arc.O), arc.Arc.R, 1e-9);
        EXPECT_GT(GetSide(mid, c.p1, c.p2), 0);
        EXPECT_TRUE(mid.X == chordMid.X || mid.Y == chordMid.Y);
        if (c.p1.X == c.p2.X || c.p1.Y == c.p2.Y) {
            EXPECT_NEAR(GetDistance(mid, chordMid), c.h, 1e-9);
        }
    }
}

TEST(JiheArc, DegenerateArcsGiveSentinels)
{
    EXPECT_EQ(GetArcCentre({0, 0}, {10, 0}, 0), NoPoint);
    EXPECT_EQ(GetArcMidPoint(MakeLine(0, 0, 10, 0)), NoPoint);
    EXPECT_FALSE(IsValidPoint(NoPoint));
    EXPECT_TRUE(IsValidPoint({0, 0}));
    EXPECT_FALSE(IsValidPoint({5, -1}));
}

TEST(JiheArc, LengthRunsAlongTheArcTheLongWayForMoreThanHalf)
{
    // Arcs of the circle around (500, 500) with radius 500 between its right
    // point (1000, 500) and its bottom point (500, 1000), whose chord lies
    // 500/√2 from the centre.
    const double pi = std::numbers::pi;
    const double gap = 500 / std::sqrt(2.0);
    // The gap is about 353.55. A height of R + gap carries the bulge past the centre, so the arc
    // goes the long way round: 270° of radius 500, or 750π. The quarter case uses R − gap with the
    // ends swapped.
    const TLine threeQuarters = MakeArcLine({1000, 500}, {500, 1000}, 500 + gap, true);
    // A piece cut off it keeps its arc data: the bulge height is that of the
    // whole arc, the centre is still right.
    TLine cutPiece = threeQuarters;
    // Moving the end to the circle's top point (500, 0) leaves H as it was for the whole arc, yet
    // the expected length is the quarter from (1000, 500) to (500, 0), so the length follows the
    // current ends around the stored centre.
    cutPiece.P2 = {500, 0};
    const struct {
        const char* name;
        TLine line;
        double length;
    } cases[] = {
        {"straight line: the chord", MakeLine(0, 0, 30, 40), 50},
        {"quarter circle", MakeArcLine({500, 1000}, {1000, 500}, 500 - gap, true), 250 * pi},
        {"half circle", MakeArcLine({1000, 500}, {0, 500}, 500, true), 500 * pi},
        {"three quarters of a circle", threeQuarters, 750 * pi},
        {"quarter cut from three quarters", cutPiece, 250 * pi},
    };
    for (const auto& c : cases) {
        if (IsArc(c.line)) {
            EXPECT_TRUE(Near(c.line.Arc.O, {500, 500}, 1e-9)) << c.name;
        }
        EXPECT_NEAR(GetArcLength(c.line), c.length, 1e-9) << c.name;
    }
}

TEST(JiheArc, RayCrossesArcOnlyOnItsOwnSpan)
{
    // Top arc from (1000, 0) to (0, 0) bulging up to Y -100.
    const TLine top = MakeArcLine({1000, 0}, {0, 0}, 100, true);
    struct Case {
        const char* name;
        TPointF from;
        bool crosses;
    };
    // A point to the left of the bulge crosses it twice and reports false, so the result reflects
    // an odd count. From (0, −100), a ray along y = −100 only grazes the arc's top point (500,
    // −100).
    const Case cases[] = {
        {"inside the bulge", {500, -50}, true},
        {"left of the bulge: enters and leaves", {-10, -50}, false},
        {"right of the bulge", {1200, -50}, false},
        {"below the chord: only the rest of the circle", {500, 50}, false},
        {"tangent at the top", {0, -100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RayCrossesArc(c.from, top), c.crosses) << c.name;
}

TEST(JiheRegion, RectangleRecognition)
{
    TRegion fiveLines = MakeRectRegion(0, 0, 1000, 1500);
    fiveLines[1] = MakeLine(0, 1500, 500, 1500);
    fiveLines.insert(2, MakeLine(500, 1500, 1000, 1500));
    const TRegion diamond = {MakeLine(50, 0, 0, 50), MakeLine(0, 50, 50, 100), MakeLine(50, 100, 100, 50),
                             MakeLine(100, 50, 50, 0)};
    const TRegion trapezoid = {MakeLine(200, 0, 0, 1000), MakeLine(0, 1000, 1200, 1000),
                               MakeLine(1200, 1000, 1000, 0), MakeLine(1000, 0, 200, 0)};
    // Four lines with square corners pass in either corner order, including the tilted diamond.
    // Five lines along a rectangle's outline fail, as do the trapezoid and an empty region.
    EXPECT_TRUE(IsRectRegion(MakeRectRegion(0, 0, 1000, 1500)));
    EXPECT_TRUE(IsRectRegion(MakeRectRegionRightFirst(0, 0, 1000, 1500)));
    EXPECT_TRUE(IsRectRegion(diamond));
    EXPECT_FALSE(IsRectRegion(fiveLines));
    EXPECT_FALSE(IsRectRegion(trapezoid));
    EXPECT_FALSE(IsRectRegion({}));
}

TEST(JiheRegion, RegionRectIsTheBoundingRectangleOfLineEnds)
{
    // Only the line ends count, so the arc's top at Y −200 is ignored and a plain 0..1000 by
    // 0..1500 rectangle with a bar on every side comes back. The ratio line at 0.3 is x = 300 over
    // the full height.
    EXPECT_TRUE(IsRect(GetRegionRect(ArchedRegion()), {0, 0, 1000, 1500, false}));
    EXPECT_TRUE(LineIs(GetRatioLine(ArchedRegion(), 0.3), {300, 0}, {300, 1500}));
}

TEST(JiheRegion, LinesExtent)
{
    // The extent is the width and height of the line ends' bounds: for the single line, 400 − 100
    // = 300 by 250 − 200 = 50. An empty list gives −99999999 for both.
    EXPECT_EQ(GetLinesExtent(ArchedRegion()), (TLinesExtent{1000, 1500}));
    EXPECT_EQ(GetLinesExtent(TRegion{MakeLine(100, 200, 400, 250)}), (TLinesExtent{300, 50}));
    EXPECT_EQ(GetLinesExtent({}), (TLinesExtent{-99999999, -99999999}));
}

TEST(JiheRegion, SplitsCutTheBoundingRectangle)
{
    using Split = std::function<TRegions(const TRegion&)>;
    struct Case {
        const char* name;
        Split split;
        std::vector<TExpectedRect> pieces;
    };
    // Thirds cut at 333.33 and 666.67, and each piece reaches 10 past its cut.
    const double third = 1000.0 / 3;
    // Every case splits the 1000 by 1500 bounds. Rows cut at 750, with each piece reaching w/2 =
    // 10 past the cut. SplitRegionAt at 0.2 with w = 40 leaves 300 ± 20 as a gap. The 0.3 line (x
    // = 300) gives pieces overlapping over 280..320, or meeting at 300 when w = 0. Wide middle
    // cuts at 250 and 750. Quarters overlap at 250 and 750 but meet exactly at 500. Pieces marked
    // true come back in right-first order.
    const std::vector<Case> cases = {
        {"rows overlap by w", [](const TRegion& r) { return SplitRegionRows(r, 20); },
         {{0, 0, 1000, 760, false}, {0, 740, 1000, 1500, false}}},
        {"at ratio leaves a gap of w", [](const TRegion& r) { return SplitRegionAt(r, 0.5, 20); },
         {{0, 0, 1000, 740, false}, {0, 760, 1000, 1500, false}}},
        {"at another ratio", [](const TRegion& r) { return SplitRegionAt(r, 0.2, 40); },
         {{0, 0, 1000, 280, false}, {0, 320, 1000, 1500, false}}},
        {"by line overlaps by w",
         [](const TRegion& r) { return SplitRegionByLine(r, GetRatioLine(r, 0.3), 40); },
         {{0, 0, 320, 1500, false}, {280, 0, 1000, 1500, true}}},
        {"by line without overlap",
         [](const TRegion& r) { return SplitRegionByLine(r, GetRatioLine(r, 0.3), 0); },
         {{0, 0, 300, 1500, false}, {300, 0, 1000, 1500, true}}},
        {"wide middle", [](const TRegion& r) { return SplitRegionWideMiddle(r, 20); },
         {{0, 0, 260, 1500, false}, {240, 0, 760, 1500, false}, {740, 0, 1000, 1500, true}}},
        {"thirds", [](const TRegion& r) { return SplitRegionThirds(r, 20); },
         {{0, 0, third + 10, 1500, false},
          {third - 10, 0, 1000 - third + 10, 1500, false},
          {1000 - third - 10, 0, 1000, 1500, true}}},
        {"quarters: middle pieces meet without overlap",
         [](const TRegion& r) { return SplitRegionQuarters(r, 20); },
         {{0, 0, 260, 1500, false},
          {240, 0, 500, 1500, false},
          {500, 0, 760, 1500, true},
          {740, 0, 1000, 1500, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each split receives a fresh arched region, so the arc and the missing left bar must
        // disappear from every piece.
        const TRegions pieces = c.split(ArchedRegion());
        // ASSERT stops the case before a short piece list could be indexed past its end.
        ASSERT_EQ(pieces.size(), qsizetype(c.pieces.size()));
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_TRUE(IsRect(pieces[qsizetype(i)], c.pieces[i])) << "piece " << i;
    }
}
