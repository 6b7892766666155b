#include "model/WindoorRegion.h"

#include "WindoorAsserts.h"
#include "WindoorShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using geomtest::LineIs;
using geomtest::Near;

namespace {

// The clear opening of a 1200 × 1500 frame with 60 mm bars.
TRegion Opening() { return MakeRectRegion(60, 60, 1140, 1440); }

TRegion Rotated(TRegion region, int by)
{
    std::rotate(region.begin(), region.begin() + by, region.end());
    return region;
}

}  // namespace

TEST(WindoorRegionStart, FirstOfTheTopmostLeftmostCandidatesInOnePass)
{
    // A line is a candidate when no earlier line starts further left, so a
    // top line met before the left side keeps the start when both begin at
    // the same height.
    const struct {
        int rotatedBy;
        int startsAt;  // index into the rotated region
    } cases[] = {{0, 0}, {1, 3}, {2, 1}, {3, 0}};
    for (const auto& c : cases) {
        const TRegion region = Rotated(Opening(), c.rotatedBy);
        EXPECT_EQ(NormaliseRegionStart(region), Rotated(region, c.startsAt)) << c.rotatedBy;
    }

    // The right part of a divided region: two lines start at its left edge;
    // the upper one comes first.
    const TRegion rightPart{MakeLine(630, 1440, 1140, 1440), MakeLine(1140, 1440, 1140, 60),
                            MakeLine(1140, 60, 630, 60), MakeLine(630, 60, 630, 1440)};
    EXPECT_EQ(NormaliseRegionStart(rightPart), Rotated(rightPart, 3));
    EXPECT_TRUE(NormaliseRegionStart(TRegion{}).isEmpty());
}

TEST(WindoorRegionChain, LinesFollowTheLineEndingWhereTheyStart)
{
    const TLine top = MakeLine(1140, 60, 630, 60);
    const TLine bottom = MakeLine(630, 1440, 1140, 1440);
    const TLine left = MakeLine(630, 60, 630, 1440);
    const TLine right = MakeLine(1140, 1440, 1140, 60);
    const TLine point = MakeLine(700, 700, 700, 700);
    const TRegion chained = ChainLines({top, bottom, point, left, right});
    EXPECT_EQ(chained, (TRegion{top, left, bottom, right}));
    EXPECT_TRUE(geomtest::IsClosed(chained));
}

TEST(WindoorRegionClip, HitsInTheOrderOfTheRegionLines)
{
    struct Case {
        const char* name;
        TLine clip;
        TPointF first, second;
    };
    const Case cases[] = {
        {"vertical", MakeLine(570, 0, 570, 1000000), {570, 1440}, {570, 60}},
        {"horizontal", MakeLine(0, 700, 1000000, 700), {60, 700}, {1140, 700}},
        {"beside the region", MakeLine(2000, 0, 2000, 1000000), NoPoint, NoPoint},
        {"along the left side", MakeLine(60, 0, 60, 1000000), {60, 1440}, {60, 60}},
        // The corner ends the left side and starts the bottom; it is met once.
        {"through a corner", MakeLine(0, 1500, 1500, 0), {60, 1440}, {1140, 360}},
        {"slanted", MakeLine(0, 100, 1000, 600), {60, 130}, {1140, 670}},
    };
    for (const Case& c : cases) {
        const auto [first, second] = ClipLineToRegion(Opening(), c.clip);
        EXPECT_TRUE(Near(first, c.first, 1e-9)) << c.name;
        EXPECT_TRUE(Near(second, c.second, 1e-9)) << c.name;
    }
}

TEST(WindoorRegionClip, AnArcIsMetOnItselfNotOnTheRestOfItsCircle)
{
    // Arc from (1200, 300) to (0, 300) rising 300: radius 750, centre (600, 750).
    const TRegion arched = windoortest::ArchedOutline(1200, 1500, 300, 300);
    const auto [first, second] = ClipLineToRegion(arched, MakeLine(570, 0, 570, 1000000));
    EXPECT_TRUE(Near(first, {570, 1500}));
    EXPECT_TRUE(Near(second, {570, 750 - std::sqrt(750.0 * 750 - 30 * 30)}, 1e-9));

    // A line across the arc alone meets it twice, the left crossing first.
    const double s = std::sqrt(750.0 * 750 - 550 * 550);
    const auto [left, right] = ClipLineToRegion(arched, MakeLine(0, 200, 1000000, 200));
    EXPECT_TRUE(Near(left, {600 - s, 200}, 1e-9));
    EXPECT_TRUE(Near(right, {600 + s, 200}, 1e-9));
}

TEST(WindoorRegionInside, OddCrossingsOfTheRayToTheRight)
{
    struct Case {
        const char* name;
        TRegion region;
        TPointF p;
        bool inside;
    };
    const TRegion trapezoid = windoortest::TrapezoidOutline(1000, 1500, 200, 100);
    const TRegion arched = windoortest::ArchedOutline(1200, 1500, 300, 300);
    const Case cases[] = {
        {"inside", trapezoid, {500, 1000}, true},
        {"below", trapezoid, {500, 1600}, false},
        // Above the slanted top, level with its right end: the ray passes the
        // corner, which counts for neither line.
        {"level with a corner", trapezoid, {500, 100}, false},
        {"under the arc", arched, {600, 200}, true},
        {"above the arc", arched, {100, 100}, false},
        {"beside the arc", arched, {30, 200}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInOutline(c.region, c.p), c.inside) << c.name;
}
