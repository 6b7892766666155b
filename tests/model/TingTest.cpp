/*
 * Pins the frame ring builder to exact coordinates. Bars are made from outline lines with MakeBar,
 * then BuildFrame, or BuildJoinedFrame in one case, fills each bar's inner edge L2 and its end
 * cuts in place. Rectangles check each corner style, while trapezoids and arches check how slanted
 * and curved neighbours are joined. The eye checks arcs that go more than half way round. The
 * point helpers GetFreeEndInnerPoint, GetRadialInnerPoint and GetInnerCorner are also checked
 * directly, including parallel bars, which have no corner.
 */
#include "model/Ting.h"
#include "model/WindoorRegion.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using geomtest::LineIs;
using geomtest::Near;

namespace {

// Every bar here shares the one profile id; only the width changes from case to case.
TXC Profile(double width) { return TXC{width, QStringLiteral("1001")}; }

// One bar per outline line that carries a bar, all of the same width.
TBarArr RingOn(const TRegion& outline, double width)
{
    TBarArr bars;
    for (const TLine& line : outline) {
        // Lines with IsHas false get no bar, so the ring can have fewer bars than the outline has
        // lines, and the bars beside such a gap end free.
        if (line.IsHas)
            bars.append(MakeBar(Profile(width), 1, line, false));
    }
    return bars;
}

// The default width 60 is the offset behind nearly every expected coordinate below.
TBarArr Built(const TRegion& outline, TInsertType style, double width = 60)
{
    TBarArr bars = RingOn(outline, width);
    // BuildFrame rewrites the bars in place; they stay in outline order, so index i still matches
    // outline line i wherever every line carries a bar.
    BuildFrame(bars, style);
    return bars;
}

// Expected outer edge l1a to l1b, inner edge l2a to l2b, and the join kinds at the bar's start
// (left, LJoin) and end (right, RJoin).
struct TExpectedBar {
    TPointF l1a, l1b, l2a, l2b;
    TJoinType left, right;
};

// The default tolerance of zero demands exact coordinates, which the whole-number rectangle cases
// rely on.
void ExpectBar(const TBar& bar, const TExpectedBar& e, double tol = 0)
{
    EXPECT_TRUE(LineIs(bar.L1, e.l1a, e.l1b, tol)) << "outer edge";
    EXPECT_TRUE(LineIs(bar.L2, e.l2a, e.l2b, tol)) << "inner edge";
    EXPECT_EQ(bar.CutType.LJoin, e.left);
    EXPECT_EQ(bar.CutType.RJoin, e.right);
}

// Rectangle 1200 × 1500 with a top arc from (1200, top) to (0, top).
TRegion ArchedOutline(double top, double bulge)
{
    TRegion outline = MakeRectRegion(0, top, 1200, 1500);
    outline[3] = MakeArcLine({1200, top}, {0, top}, bulge, true);
    return outline;
}

}  // namespace

// A fresh bar has both edges on its line and mitred ends even when the line's IsHas is false;
// RIndex and isFT are stored as passed, even −1.
TEST(TingMakeBar, StartsUnjoinedOnItsLine)
{
    TLine line = MakeLine(0, 0, 0, 100);
    line.IsHas = false;
    const TBar bar = MakeBar(Profile(60), -1, line, true);
    EXPECT_EQ(bar.L1, line);
    EXPECT_EQ(bar.L2, line);
    EXPECT_EQ(bar.RIndex, -1);
    EXPECT_TRUE(bar.isFT);
    EXPECT_EQ(bar.CutType, (TCutType{J45, J45}));
}

TEST(TingRectangle, CornerStyles)
{
    struct Case {
        TInsertType style;
        TExpectedBar left, bottom, right, top;
    };
    // D90HYS mirrors D90SYH: the horizontal bars run through with JYK and keep their full outer
    // length, while the vertical ones butt with JCK and are cut to Y 60..1440.
    const Case cases[] = {
        {D45,
         {{0, 0}, {0, 1500}, {60, 60}, {60, 1440}, J45, J45},
         {{0, 1500}, {1200, 1500}, {60, 1440}, {1140, 1440}, J45, J45},
         {{1200, 1500}, {1200, 0}, {1140, 1440}, {1140, 60}, J45, J45},
         {{1200, 0}, {0, 0}, {1140, 60}, {60, 60}, J45, J45}},
        // Vertical bars run through to the outer edge; horizontal ones butt.
        {D90SYH,
         {{0, 0}, {0, 1500}, {60, 0}, {60, 1500}, JYK, JYK},
         {{60, 1500}, {1140, 1500}, {60, 1440}, {1140, 1440}, JCK, JCK},
         {{1200, 1500}, {1200, 0}, {1140, 1500}, {1140, 0}, JYK, JYK},
         {{1140, 0}, {60, 0}, {1140, 60}, {60, 60}, JCK, JCK}},
        {D90HYS,
         {{0, 60}, {0, 1440}, {60, 60}, {60, 1440}, JCK, JCK},
         {{0, 1500}, {1200, 1500}, {0, 1440}, {1200, 1440}, JYK, JYK},
         {{1200, 1440}, {1200, 60}, {1140, 1440}, {1140, 60}, JCK, JCK},
         {{1200, 0}, {0, 0}, {1200, 60}, {0, 60}, JYK, JYK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        // MakeRectRegion yields left, bottom, right, top in that order, the same order as the
        // expected array.
        const TBarArr bars = Built(MakeRectRegion(0, 0, 1200, 1500), c.style);
        ASSERT_EQ(bars.size(), 4);
        const TExpectedBar expected[] = {c.left, c.bottom, c.right, c.top};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ExpectBar(bars[i], expected[i]);
            // RIndex 1 is the value RingOn passes to MakeBar.
            EXPECT_EQ(bars[i].RIndex, 1);
        }
    }
}

TEST(TingRectangle, LineWithoutBarLeavesSquareFreeEnds)
{
    TRegion outline = MakeRectRegion(0, 0, 1200, 1500);
    // With the bottom line bare, only three bars are built, and the bar at index 1 is now the
    // right side.
    outline[1].IsHas = false;
    for (TInsertType style : {D45, D90SYH}) {
        SCOPED_TRACE(int(style));
        const TBarArr bars = Built(outline, style);
        ASSERT_EQ(bars.size(), 3);
        const TBar& left = bars[0];
        const TBar& right = bars[1];
        // The ends next to the gap are cut square on the outline's Y 1500, 60 in from their outer
        // ends, and still carry the J45 label, for the square style as well.
        EXPECT_TRUE(Near(left.L2.P2, {60, 1500}, 0));
        EXPECT_TRUE(Near(right.L2.P1, {1140, 1500}, 0));
        EXPECT_EQ(left.CutType.RJoin, J45);
        EXPECT_EQ(right.CutType.LJoin, J45);
        EXPECT_TRUE(Near(left.L1.P2, {0, 1500}, 0));
        EXPECT_TRUE(Near(right.L1.P1, {1200, 1500}, 0));
    }
}

TEST(TingRectangle, CollinearBarsMeetSquareOnOneInnerLine)
{
    // The bottom is drawn as two lines meeting at X 600.
    TRegion outline = MakeRectRegion(0, 0, 1200, 1500);
    // Splitting the bottom at X 600 gives five lines, and bars 1 and 2 are its two halves.
    outline[1] = MakeLine(0, 1500, 600, 1500);
    outline.insert(2, MakeLine(600, 1500, 1200, 1500));
    for (TInsertType style : {D45, D90SYH, D90HYS}) {
        SCOPED_TRACE(int(style));
        const TBarArr bars = Built(outline, style);
        // For every style, the two halves meet on their shared inner line at (600, 1440) and keep
        // J45 there.
        EXPECT_TRUE(Near(bars[1].L2.P2, {600, 1440}, 0));
        EXPECT_TRUE(Near(bars[2].L2.P1, {600, 1440}, 0));
        EXPECT_EQ(bars[1].CutType.RJoin, J45);
        EXPECT_EQ(bars[2].CutType.LJoin, J45);
    }
}

TEST(TingTrapezoid, SlantedBeforeHorizontalStaysMitredUnderHorizontalThrough)
{
    // Narrower at the top: sides slope 5 : 1.
    const TRegion outline = {MakeLine(200, 0, 0, 1000), MakeLine(0, 1000, 1200, 1000),
                             MakeLine(1200, 1000, 1000, 0), MakeLine(1000, 0, 200, 0)};
    // D90HYS runs horizontals through only where a horizontal bar comes before a slanted one; at
    // each slanted-then-horizontal corner the two bars stay mitred.
    const TBarArr bars = Built(outline, D90HYS);
    const TBar& leftSide = bars[0];
    const TBar& bottom = bars[1];
    const TBar& rightSide = bars[2];
    const TBar& top = bars[3];

    // Slanted → horizontal: mitred, the inner corner 60 from both outer lines.
    EXPECT_EQ(leftSide.CutType.RJoin, J45);
    EXPECT_EQ(bottom.CutType.LJoin, J45);
    EXPECT_TRUE(Near(leftSide.L2.P2, bottom.L2.P1, 0));
    EXPECT_NEAR(GetPointLineDistance(bottom.L2.P1, leftSide.L1.P1, leftSide.L1.P2), 60, 1e-9);
    // The bottom's inner line is exactly 60 above its outer line at Y 1000.
    EXPECT_EQ(bottom.L2.P1.Y, 940);
    EXPECT_TRUE(Near(leftSide.L1.P2, {0, 1000}, 0));
    EXPECT_TRUE(Near(bottom.L1.P1, {0, 1000}, 0));

    // Horizontal → slanted: the horizontal bar runs through.
    EXPECT_EQ(bottom.CutType.RJoin, JYK);
    EXPECT_EQ(rightSide.CutType.LJoin, JCK);
    // The bottom's inner line Y 940 meets the right side's outer line x = 1200 − (1000 − y) / 5 at
    // X 1188, and the right side's outer edge is cut back to start there.
    EXPECT_TRUE(Near(bottom.L2.P2, {1188, 940}, 1e-9));
    EXPECT_TRUE(Near(rightSide.L1.P1, {1188, 940}, 1e-9));
    EXPECT_EQ(rightSide.CutType.RJoin, J45);
    EXPECT_EQ(top.CutType.LJoin, J45);
    EXPECT_EQ(top.CutType.RJoin, JYK);
    // Likewise the top's inner line Y 60 meets the left side's outer line x = 200 − y / 5 at X
    // 188, where the left side's outer edge now starts.
    EXPECT_TRUE(Near(top.L2.P2, {188, 60}, 1e-9));
    EXPECT_TRUE(Near(leftSide.L1.P1, {188, 60}, 1e-9));
}

TEST(TingArch, ArcCornersStayMitredOnTheOffsetCircle)
{
    // Segmental arch: chord 1200 at Y 300, bulge 300 → R 750, centre (600, 750).
    const double cornerY = 750 - std::sqrt(184500.0);
    for (TInsertType style : {D45, D90SYH, D90HYS}) {
        SCOPED_TRACE(int(style));
        const TBarArr bars = Built(ArchedOutline(300, 300), style);
        const TBar& arc = bars[3];
        EXPECT_TRUE(Near(arc.L2.Arc.O, {600, 750}, 1e-9));
        // The inner arc keeps the outer arc's centre and Arc.H and loses the 60 width from its
        // radius, 750 − 60.
        EXPECT_EQ(arc.L2.Arc.R, 690);
        EXPECT_EQ(arc.L2.Arc.H, arc.L1.Arc.H);
        EXPECT_TRUE(Near(arc.L2.P1, {1140, cornerY}, 1e-9));
        EXPECT_TRUE(Near(arc.L2.P2, {60, cornerY}, 1e-9));
        EXPECT_TRUE(Near(bars[2].L2.P2, arc.L2.P1, 0));
        EXPECT_TRUE(Near(bars[0].L2.P1, arc.L2.P2, 0));
        // Corners with an arc are mitred even under both square styles.
        EXPECT_EQ(arc.CutType, (TCutType{J45, J45}));
        EXPECT_EQ(bars[2].CutType.RJoin, J45);
        EXPECT_EQ(bars[0].CutType.LJoin, J45);
    }
}

TEST(TingArch, HalfCircleTopMeetsTheSidesAtTheTangent)
{
    // The vertical sides touch the circle, so their inner lines touch the
    // offset circle: a corner that rounding may turn into a near miss.
    const TBarArr bars = Built(ArchedOutline(600, 600), D45);
    // R is 600 with centre (600, 600), so the inner circle of R 540 touches the inner lines X 60
    // and X 1140 only at Y 600; 1e-6 allows for the rounding of a tangent hit.
    EXPECT_TRUE(Near(bars[3].L2.P1, {1140, 600}, 1e-6));
    EXPECT_TRUE(Near(bars[3].L2.P2, {60, 600}, 1e-6));
    EXPECT_TRUE(Near(bars[2].L2.P2, bars[3].L2.P1, 1e-6));
    EXPECT_TRUE(Near(bars[0].L2.P1, bars[3].L2.P2, 1e-6));
    EXPECT_EQ(bars[3].L2.Arc.R, 540);
}

TEST(TingArch, ArcRunningAgainstTheRingUsesTheOuterOffsetCircle)
{
    // The top arc bulges down into the window; its line runs left to right,
    // against the ring. Chord 1200, bulge 100 → R 1850, centre (600, -1750).
    TRegion outline = MakeRectRegion(0, 0, 1200, 1500);
    outline[3] = MakeArcLine({0, 0}, {1200, 0}, 100, true);
    const TBarArr bars = Built(outline, D45);
    const TBar& arc = bars[3];
    // The left inner line X 60 lies 540 from the centre's X, so it meets the circle of R 1850 + 60
    // below the centre at Y = √(1910² − 540²) − 1750.
    const double cornerY = std::sqrt(1910.0 * 1910.0 - 540.0 * 540.0) - 1750;
    EXPECT_EQ(arc.L2.Arc.R, 1910);
    EXPECT_TRUE(Near(arc.L2.P1, {60, cornerY}, 1e-9));
    EXPECT_TRUE(Near(arc.L2.P2, {1140, cornerY}, 1e-9));
    // Because the arc runs against the ring, its start shares the left bar's start corner and its
    // end shares the right bar's end corner.
    EXPECT_TRUE(Near(bars[0].L2.P1, arc.L2.P1, 0));
    EXPECT_TRUE(Near(bars[2].L2.P2, arc.L2.P2, 0));
}

TEST(TingArch, EyeWithMoreThanHalfACircleBelowKeepsItsInnerEdgesInside)
{
    // Chord (200, 600) – (1200, 600). Below: bulge 700, more than half a
    // circle (R ≈ 528.6); above: a flat arc, bulge 200 (R 725).
    const TRegion eye{MakeArcLine({200, 600}, {1200, 600}, 700, true),
                      MakeArcLine({1200, 600}, {200, 600}, 200, true)};
    for (TInsertType style : {D45, D90SYH, D90HYS}) {
        SCOPED_TRACE(int(style));
        const TBarArr bars = Built(eye, style);
        for (const TBar& bar : bars) {
            EXPECT_EQ(bar.L2.Arc.O, bar.L1.Arc.O);
            // Each arc of the eye keeps its centre and loses the 60 width from its radius.
            EXPECT_EQ(bar.L2.Arc.R, bar.L1.Arc.R - 60);
            EXPECT_LT(GetArcLength(bar.L2), GetArcLength(bar.L1));
            EXPECT_EQ(bar.CutType, (TCutType{J45, J45}));
        }
        // The two inner corners are shared, lie on both inner circles,
        // inside the eye and mirrored about its middle.
        EXPECT_EQ(bars[0].L2.P2, bars[1].L2.P1);
        EXPECT_EQ(bars[1].L2.P2, bars[0].L2.P1);
        for (const TPointF corner : {bars[0].L2.P1, bars[0].L2.P2}) {
            for (const TBar& bar : bars)
                EXPECT_NEAR(GetDistance(corner, bar.L2.Arc.O), bar.L2.Arc.R, 1e-9);
            EXPECT_TRUE(IsPointInOutline(eye, corner)) << geomtest::Str(corner);
        }
        // The corners are mirrored about the chord's middle at X 700, so their X values add up to
        // 1400.
        EXPECT_NEAR(bars[0].L2.P1.X + bars[0].L2.P2.X, 1400, 1e-9);
        // The inner edge below still goes more than half way round.
        EXPECT_GT(GetArcLength(bars[0].L2), std::numbers::pi * bars[0].L2.Arc.R);
    }
}

TEST(TingArch, InnerLineMissingTheOffsetCircleCutsBothEndsSquare)
{
    // A shallow arc on the right whose offset circle, with a profile wider
    // than the arc is deep, never reaches the bottom bar's inner line.
    const TLine bottom = MakeLine(0, 100, 100, 100);
    const TLine arc = MakeArcLine({100, 100}, {100, 0}, 10, true);
    TBarArr bars = {MakeBar(Profile(10), 1, bottom, false), MakeBar(Profile(100), 1, arc, false)};
    BuildJoinedFrame(bars, D45);
    // With no crossing, the bottom's inner edge ends square at (100, 90), its 10 width in from the
    // outer end, and the arc's inner edge starts on its own radius 100 in from (100, 100).
    EXPECT_TRUE(Near(bars[0].L2.P2, {100, 90}, 0));
    EXPECT_TRUE(Near(bars[1].L2.P1, GetRadialInnerPoint(arc, arc.P1, 100), 0));
    EXPECT_TRUE(IsValidPoint(bars[1].L2.P1));
    // The arc has R (50² + 10²) / (2 · 10) = 130, so its inner radius is still taken as 130 − 100
    // = 30.
    EXPECT_EQ(bars[1].L2.Arc.R, arc.Arc.R - 100);
}

TEST(TingSingleBar, BothEndsSquareOnTheRadius)
{
    TBarArr bars = {MakeBar(Profile(60), 1, MakeArcLine({1000, 500}, {0, 500}, 500, true), false)};
    BuildFrame(bars, D90SYH);
    // The half circle has R 500 and centre (500, 500), so its square ends lie on the horizontal
    // radius at X 940 and X 60, with an inner R of 440.
    EXPECT_TRUE(LineIs(bars[0].L2, {940, 500}, {60, 500}, 1e-9));
    EXPECT_EQ(bars[0].L2.Arc.R, 440);
    EXPECT_EQ(bars[0].CutType, (TCutType{JYK, JYK}));

    TBarArr none;
    // An empty ring is accepted and stays empty.
    BuildFrame(none, D45);
    EXPECT_TRUE(none.isEmpty());
}

TEST(TingPoints, FreeEndInnerPoint)
{
    struct Case {
        const char* name;
        TLine line;
        TPointF at;
        TPointF expected;
    };
    // For a line moving (dx, dy) the point is width · (dy, −dx) from the end, measured along the
    // unit direction: down gives +X, up −X, right −Y and left +Y, and the 45° line steps 60/√2 on
    // both axes.
    const double s = 60 / std::sqrt(2.0);
    const Case cases[] = {
        {"vertical down", MakeLine(0, 0, 0, 100), {0, 100}, {60, 100}},
        {"vertical up", MakeLine(100, 100, 100, 0), {100, 100}, {40, 100}},
        {"horizontal right", MakeLine(0, 100, 100, 100), {100, 100}, {100, 40}},
        {"horizontal left", MakeLine(100, 0, 0, 0), {0, 0}, {0, 60}},
        {"slanted", MakeLine(0, 0, 100, 100), {100, 100}, {100 + s, 100 - s}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(GetFreeEndInnerPoint(c.line, c.at, 60), c.expected, 1e-9)) << c.name;
}

TEST(TingPoints, RadialInnerPoint)
{
    struct Case {
        const char* name;
        TLine line;
        TPointF at;
        TPointF expected;
    };
    // Right side arc bulging out: (1000, 1000) → (1000, 0), bulge 100, centre (-200, 500).
    const TLine side = MakeArcLine({1000, 1000}, {1000, 0}, 100, true);
    const double t = 60.0 / 1200;  // share of the radial line from (1000, 0) to the centre
    // The side arc's cut lies where its chord, shifted 60 inward to X 940, crosses the radius from
    // (1000, 0) to the centre (−200, 500); that radius spans 1200 in X, so Y rises 500 · 60 / 1200
    // = 25.
    const Case cases[] = {
        {"horizontal chord, radial ray", MakeArcLine({1000, 500}, {0, 500}, 500, true), {0, 500}, {60, 500}},
        {"vertical chord, cut at the shifted chord", side, {1000, 0}, {940, 0 + 500 * t}},
        {"straight line falls back to the square end", MakeLine(0, 0, 0, 100), {0, 0}, {60, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(GetRadialInnerPoint(c.line, c.at, 60), c.expected, 1e-9)) << c.name;
}

TEST(TingPoints, ParallelBarsHaveNoInnerCorner)
{
    const TBar down = MakeBar(Profile(60), 1, MakeLine(0, 0, 0, 100), false);
    const TBar up = MakeBar(Profile(60), 1, MakeLine(0, 100, 0, 0), false);
    const TBar flat = MakeBar(Profile(60), 1, MakeLine(0, 100, 100, 100), false);
    EXPECT_EQ(GetInnerCorner(down, up), NoPoint);
    EXPECT_EQ(GetInnerCorner(flat, flat), NoPoint);
    // The down bar's inner line X 60 and the flat bar's inner line Y 40 cross at (60, 40).
    EXPECT_TRUE(Near(GetInnerCorner(down, flat), {60, 40}, 0));

    // A ring folding back on itself still gets finite square ends.
    TBarArr folded = {down, up};
    // Two opposite bars have no inner corner, so each is cut square at the shared outer point (0,
    // 100), offset to its own interior side: X 60 for the down bar and X −60 for the up bar.
    BuildFrame(folded, D90SYH);
    EXPECT_TRUE(Near(folded[0].L2.P2, {60, 100}, 0));
    EXPECT_TRUE(Near(folded[1].L2.P1, {-60, 100}, 0));
}
