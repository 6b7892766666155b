/*
 * Tests how a divided window picks what lies under a point: a region, a corner of that region, a
 * mullion, the sash groups of that region, and the position texts. Each test starts from the
 * two-region window built in SetUp. Corner lookup, group lookup and group deletion all act on the
 * region chosen by an earlier SelRegion call, so the order of calls in each test matters.
 */
#include "model/Windoor.h"

#include "WindoorShapes.h"

#include <gtest/gtest.h>

using namespace windoortest;

namespace {

// A 1200 × 1500 window divided by a 60 mm mullion at x = 600: region 0 is
// (60, 60)–(570, 1440), region 1 is (630, 60)–(1140, 1440).
class WindoorSelectTest : public ::testing::Test {
protected:
    TWindoor win;

    void SetUp() override
    {
        win.f_W = 1200;
        win.f_H = 1500;
        win.CreateWK(RectOutline(1200, 1500), Profiles(4, 60));
        // The far end point makes the centre line cross the whole window. Region 0 is the only
        // region before the split, and the 60 mm bar leaves edges at 570 and 630.
        win.AddTing(600, 0, 600, 1000000, TXC{60, QStringLiteral("t")}, 0, false);
    }

    void AddGroup(TShanType type, int region)
    {
        win.AddShan({type, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, region, {}, {});
    }
};

}  // namespace

TEST_F(WindoorSelectTest, RegionUnderThePointIsSelected)
{
    const struct {
        const char* name;
        double x, y;
        int region;
    } cases[] = {
        {"left part", 300, 700, 0},
        {"right part", 900, 700, 1},
        {"on the mullion", 600, 700, -1},
        {"on the frame", 30, 700, -1},
    };
    for (const auto& c : cases) {
        // Seeds values other than the defaults so the loop can see SelRegion reset both to -1,
        // whatever the point hits.
        win.f_Ti = 0;
        win.curObj = {3, 4};
        win.SelRegion(c.x, c.y);
        EXPECT_EQ(win.f_Ri, c.region) << c.name;
        EXPECT_EQ(win.f_Ti, -1) << c.name;
        EXPECT_EQ(win.curObj, (TSelObj{-1, -1})) << c.name;
    }
}

TEST_F(WindoorSelectTest, CornerNearThePointOfTheSelectedRegion)
{
    // Before any SelRegion call there is no region to search, even 2 mm from its corner.
    EXPECT_EQ(win.SelRegionPoint(62, 62), NoPoint) << "no region selected";
    win.SelRegion(300, 700);
    // (72, 76) is sqrt(12² + 16²) = 20 mm from (60, 60), so exactly 20 mm still counts. (75, 80)
    // is sqrt(15² + 20²) = 25 mm away and misses, which is expected as {0, 0}.
    const struct {
        const char* name;
        double x, y;
        TPointF corner;
    } cases[] = {
        {"near the top-left corner", 65, 70, {60, 60}},
        {"exactly 20 mm away", 72, 76, {60, 60}},
        {"near the end of the bottom line", 560, 1430, {570, 1440}},
        {"25 mm from every corner", 75, 80, {0, 0}},
        {"near a corner of the other region", 640, 70, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(win.SelRegionPoint(c.x, c.y), c.corner) << c.name;
}

TEST_F(WindoorSelectTest, MullionUnderThePointIsSelectedWithoutTouchingTheRegion)
{
    win.SelRegion(900, 700);
    // The mullion is found at its centre line, and f_Ri keeps the right part chosen before.
    win.SelTing(600, 700);
    EXPECT_EQ(win.f_Ti, 0);
    EXPECT_EQ(win.f_Ri, 1);
    win.SelTing(300, 700);
    EXPECT_EQ(win.f_Ti, -1);
}

TEST_F(WindoorSelectTest, GroupsOfTheSelectedRegion)
{
    AddGroup(GD, 0);
    AddGroup(LPK, 1);
    AddGroup(RPK, 0);
    EXPECT_EQ(win.SelShanIndex(), -1) << "no region selected";
    EXPECT_FALSE(win.RegHasObj());

    win.SelRegion(300, 700);
    // Groups 0 and 2 both lie in region 0, and the higher index is returned.
    EXPECT_EQ(win.SelShanIndex(), 2) << "the later of two groups";
    EXPECT_TRUE(win.RegHasObj());
    win.SelRegion(900, 700);
    EXPECT_EQ(win.SelShanIndex(), 1);

    win.SelRegion(300, 700);
    // Both groups of region 0 are removed, leaving only the region-1 group.
    win.DeleteSelShan();
    ASSERT_EQ(win.SS.size(), 1);
    EXPECT_EQ(win.SS[0].RIndex, 1);
    EXPECT_FALSE(win.RegHasObj());

    // x = 600 hits the mullion, so no region is selected.
    win.SelRegion(600, 700);
    win.DeleteSelShan();
    EXPECT_EQ(win.SS.size(), 1) << "nothing selected, nothing deleted";
}

TEST_F(WindoorSelectTest, PositionTexts)
{
    // Width texts use f_W 1200 and height texts f_H 1500: 400 gives 33.33% and 26.67%. 1201 is
    // past the width but within the height, and -1 or 1501 leave both texts empty.
    const struct {
        double pos;
        const char* width;
        const char* height;
    } cases[] = {
        {-1, "", ""},
        {0, "0.0(0.00%)", "0.0(0.00%)"},
        {400, "400.0(33.33%)", "400.0(26.67%)"},
        {600, "600.0(50.00%)", "600.0(40.00%)"},
        {1200, "1200.0(100.00%)", "1200.0(80.00%)"},
        {1201, "", "1201.0(80.07%)"},
        {1501, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win.GetWPercent(c.pos), QString::fromUtf8(c.width)) << c.pos;
        EXPECT_EQ(win.GetHPercent(c.pos), QString::fromUtf8(c.height)) << c.pos;
    }
    EXPECT_EQ(TWindoor().GetWPercent(0), QString()) << "a window without width";
}
