/*
 * Tests how a window's frame, mullions and sash groups turn an outline into regions. CreateWK
 * yields one clear opening. Each AddTing splits the region it names along the bar's edges, keeping
 * one part at that index and appending the other. AddShan attaches a group to an existing region.
 * UpdateWaik rebuilds from the stored records, so whole windows are compared before and after a
 * rebuild, after deleting a mullion, and after replaying records into a fresh window. Arched cases
 * check that parts stay on the arc's circle and that part areas plus the mullion's area equal the
 * region they came from.
 */
#include "model/Windoor.h"
#include "model/WindoorRegion.h"

#include "WindoorAsserts.h"
#include "WindoorShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace windoortest;

namespace {

// Far enough that a centre line starting at 0 runs past the far side of every window built here.
constexpr double kFar = 1000000;

// A 1200 × 1500 window with a 60 mm frame: its clear opening is
// (60, 60)–(1140, 1440).
class WindoorTest : public ::testing::Test {
protected:
    TWindoor win;
    const TXC ting{60, QStringLiteral("ting")};

    void SetUp() override
    {
        win.f_W = 1200;
        win.f_H = 1500;
        // Four 60 mm profiles, one per outline line, with ids wk0 to wk3, which the first test
        // checks in order.
        win.CreateWK(RectOutline(1200, 1500), Profiles(4, 60, QStringLiteral("wk")));
    }

    void AddVertical(double x, int region, bool isFt = false)
    {
        // Vertical centre line at x across the window. With isFt set, the bar is recorded but the
        // region is not split, as the false-mullion case shows.
        win.AddTing(x, 0, x, kFar, ting, region, isFt);
    }
    void AddHorizontal(double y, int region, bool isFt = false)
    {
        win.AddTing(0, y, kFar, y, ting, region, isFt);
    }
};

struct TBox {
    double x0, y0, x1, y1;
};

// Builds the expected region list from boxes, in the order given, for comparison with f_Regions.
TRegions Rects(const std::vector<TBox>& boxes)
{
    TRegions regions;
    for (const TBox& b : boxes)
        regions.append(MakeRectRegion(b.x0, b.y0, b.x1, b.y1));
    return regions;
}

}  // namespace

TEST_F(WindoorTest, FrameGivesOneRegionStartingWithItsLeftSide)
{
    EXPECT_EQ(win.f_Regions, Rects({{60, 60, 1140, 1440}}));
    ASSERT_EQ(win.WK.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(win.WK[k].RIndex, 1);
        EXPECT_EQ(win.WK[k].XC.ID, QStringLiteral("wk%1").arg(k));
        // Each bar's L1 equals the f_OldReg line of the same index.
        EXPECT_EQ(win.WK[k].L1, win.f_OldReg[k]);
    }
    EXPECT_TRUE(win.IsExistWk());
    EXPECT_FALSE(TWindoor().IsExistWk());
}

TEST_F(WindoorTest, OutlineLineWithoutBarIsBridgedByAStraightLine)
{
    TRegion outline = RectOutline(1200, 1500);
    outline[1].IsHas = false;  // a door without a bottom bar
    // With the bottom line bar-less, three profiles suffice, and the opening reaches the outline's
    // edge at 1500 instead of stopping at 1440.
    win.CreateWK(outline, Profiles(3, 60));
    EXPECT_EQ(win.WK.size(), 3);
    EXPECT_EQ(win.f_Regions, Rects({{60, 60, 1140, 1500}}));
}

TEST_F(WindoorTest, NewFrameDiscardsMullionsGroupsAndSelection)
{
    AddVertical(600, 0);
    win.AddShan({LPK, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, 0, {}, {});
    win.SelRegion(300, 300);
    // The new 1000 × 1000 outline with 50 mm profiles gives an opening from 50 to 950.
    win.CreateWK(RectOutline(1000, 1000), Profiles(4, 50));
    EXPECT_TRUE(win.TS.isEmpty());
    EXPECT_TRUE(win.SS.isEmpty());
    EXPECT_EQ(win.f_Ri, -1);
    EXPECT_EQ(win.f_Regions, Rects({{50, 50, 950, 950}}));
}

TEST_F(WindoorTest, FrameWithTooFewProfilesChangesNothing)
{
    AddVertical(600, 0);
    const TWindoor before = win;
    // Three profiles for four outline lines: the whole window, existing mullion included, still
    // equals the copy taken before.
    win.CreateWK(RectOutline(1000, 1000), Profiles(3, 50));
    EXPECT_EQ(win, before);
}

TEST_F(WindoorTest, MullionSplitsItsRegionOrChangesNothing)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int region;
        bool isFt;
        std::vector<TBox> regions;
        qsizetype mullions;
    };
    // Edges follow from the 60 mm bar: a centre at 600 leaves 570 and 630, and one at 700 leaves
    // 670 and 730. In the last three cases the line misses the region, or the region index is -1
    // or past the only region, so no bar is recorded.
    const Case cases[] = {
        {"vertical: left part first", 600, 0, 600, kFar, 0, false,
         {{60, 60, 570, 1440}, {630, 60, 1140, 1440}}, 1},
        {"horizontal: upper part first", 0, 700, kFar, 700, 0, false,
         {{60, 60, 1140, 670}, {60, 730, 1140, 1440}}, 1},
        {"false mullion", 600, 0, 600, kFar, 0, true, {{60, 60, 1140, 1440}}, 1},
        {"centre line beside the region", 2000, 0, 2000, kFar, 0, false, {{60, 60, 1140, 1440}}, 0},
        {"no region", 600, 0, 600, kFar, -1, false, {{60, 60, 1140, 1440}}, 0},
        {"region beyond the last", 600, 0, 600, kFar, 1, false, {{60, 60, 1140, 1440}}, 0},
    };
    for (const Case& c : cases) {
        // SetUp rebuilds the frame, which discards the previous case's bar, so each case starts
        // from the single opening.
        SetUp();
        win.AddTing(c.x1, c.y1, c.x2, c.y2, ting, c.region, c.isFt);
        EXPECT_EQ(win.f_Regions, Rects(c.regions)) << c.name;
        EXPECT_EQ(win.TS.size(), c.mullions) << c.name;
    }
}

TEST_F(WindoorTest, MullionEdgesRunTheSameWayWithTheBodyBetween)
{
    // Both bars are false, so region 0 stays whole and the horizontal bar can also go into region
    // 0.
    AddVertical(600, 0, true);
    AddHorizontal(700, 0, true);
    ASSERT_EQ(win.TS.size(), 2);
    const TBar& v = win.TS[0];
    // L1 and L2 both run upward from y 1440 to 60, 30 mm either side of x 600.
    EXPECT_TRUE(geomtest::LineIs(v.L1, {570, 1440}, {570, 60}));
    EXPECT_TRUE(geomtest::LineIs(v.L2, {630, 1440}, {630, 60}));
    const TBar& h = win.TS[1];
    EXPECT_TRUE(geomtest::LineIs(h.L1, {60, 670}, {1140, 670}));
    EXPECT_TRUE(geomtest::LineIs(h.L2, {60, 730}, {1140, 730}));
    for (const TBar& bar : win.TS) {
        EXPECT_EQ(bar.RIndex, 0);
        EXPECT_EQ(bar.XC, ting);
        EXPECT_TRUE(bar.isFT);
    }
}

TEST_F(WindoorTest, MullionEndsFollowTheMullionJoint)
{
    // Each mullion joint style maps to one end joint, used at both ends of the bar.
    const struct {
        TInsertType style;
        TJoinType end;
    } cases[] = {{D45, J45}, {D90SYH, JCK}, {D90HYS, JCK}};
    for (const auto& c : cases) {
        SetUp();
        win.f_TIns = c.style;
        AddVertical(600, 0);
        ASSERT_EQ(win.TS.size(), 1);
        EXPECT_EQ(win.TS[0].CutType, (TCutType{c.end, c.end})) << c.style;
    }
}

TEST_F(WindoorTest, PartsOfADividedRegionAreAppended)
{
    AddVertical(600, 0);
    AddHorizontal(700, 1);
    // Region 1, the right part, is split. Its upper part keeps index 1, and the lower part is
    // appended as index 2, which GetFGHigh reports as the last index.
    EXPECT_EQ(win.f_Regions,
              Rects({{60, 60, 570, 1440}, {630, 60, 1140, 670}, {630, 730, 1140, 1440}}));
    EXPECT_EQ(win.TS[1].RIndex, 1);
    EXPECT_EQ(win.GetFGHigh(), 2);
}

TEST_F(WindoorTest, SlantedMullionLeavesTwoPartsTilingTheOpening)
{
    // 45° through (600, 750): both sides run from the left to the right frame side.
    win.AddTing(600, 750, 700, 850, ting, 0, false);
    ASSERT_EQ(win.TS.size(), 1);
    ASSERT_EQ(win.f_Regions.size(), 2);
    const TBar& bar = win.TS[0];
    // The centre point lies on the positive side of L1 and the negative side of L2, so the body
    // lies between the edges, which are 60 mm apart.
    EXPECT_GT(GetSide({600, 750}, bar.L1.P1, bar.L1.P2), 0);
    EXPECT_LT(GetSide({600, 750}, bar.L2.P1, bar.L2.P2), 0);
    EXPECT_NEAR(GetPointLineDistance(bar.L2.P1, bar.L1.P1, bar.L1.P2), 60, 1e-9);

    for (const TRegion& part : win.f_Regions) {
        EXPECT_TRUE(geomtest::IsClosed(part, 0));
        // Both parts must have negative signed area, so they share one winding.
        EXPECT_LT(geomtest::SignedArea(part), 0);
    }
    // The part beyond L1 comes first: above the mullion, with the top-left corner.
    EXPECT_EQ(win.f_Regions[0][0].P1, (TPointF{60, 60}));
    // The opening is 1080 × 1380 = 1490400 mm². The two parts plus the mullion must cover it
    // exactly.
    EXPECT_NEAR(RegionArea(win.f_Regions[0]) + RegionArea(win.f_Regions[1]) + MullionArea(bar, {}),
                1080.0 * 1380, 1e-6);
}

TEST(WindoorArched, MullionCutsTheArcKeepingItsCircle)
{
    TWindoor win;
    // The outer arc over a 1200 chord rising 300 has radius 1200² / (8 × 300) + 300 / 2 = 750,
    // centred at (600, 750). The 60 mm frame leaves an inner radius of 690.
    win.CreateWK(ArchedOutline(1200, 1500, 300, 300), Profiles(4, 60));
    ASSERT_EQ(win.f_Regions.size(), 1);
    const TRegion opening = win.f_Regions[0];
    const TLine arc = opening[3];
    ASSERT_TRUE(IsArc(arc));
    EXPECT_NEAR(arc.Arc.R, 690, 1e-9);

    win.AddTing(600, 0, 600, 1000000, TXC{60, QStringLiteral("t")}, 0, false);
    ASSERT_EQ(win.f_Regions.size(), 2);
    for (const TRegion& part : win.f_Regions) {
        EXPECT_TRUE(geomtest::IsClosed(part, 0));
        EXPECT_TRUE(IsArc(part[0]) == false && part[0].P1.X == part[0].P2.X)
            << "starts with its left side";
        int arcs = 0;
        for (const TLine& line : part) {
            if (IsArc(line)) {
                ++arcs;
                EXPECT_EQ(line.Arc.O, arc.Arc.O);
                EXPECT_EQ(line.Arc.R, arc.Arc.R);
            }
        }
        EXPECT_EQ(arcs, 1);
    }
    // The part left of the mullion comes first, since its left side lies below the 570 edge.
    EXPECT_LT(win.f_Regions[0][0].P1.X, 570);
    EXPECT_NEAR(RegionArea(win.f_Regions[0]) + RegionArea(win.f_Regions[1])
                    + MullionArea(win.TS[0], opening),
                RegionArea(opening), 1e-6);
    // x 600 lies inside the mullion body, while x 640 is just right of its 630 edge.
    win.SelRegion(600, 100);
    EXPECT_EQ(win.f_Ri, -1) << "inside the mullion under the arc";
    win.SelRegion(640, 100);
    EXPECT_EQ(win.f_Ri, 1);
}

namespace {

// The index of the region that holds P; -1 when none does.
int RegionAt(const TWindoor& win, TPointF P)
{
    // Scans in order and returns the first region whose outline holds P.
    for (int i = 0; i < win.f_Regions.size(); ++i) {
        if (IsPointInOutline(win.f_Regions[i], P))
            return i;
    }
    return -1;
}

}  // namespace

TEST(WindoorArched, HorizontalMullionAboveTheSpringLineCrossesTheArcTwice)
{
    // Segmental arch: inner arc R 690 around (600, 750), meeting the sides
    // at Y ≈ 320.5. A transom at 600, then a mullion at 200 above it.
    TWindoor win;
    win.CreateWK(ArchedOutline(1200, 1500, 300, 300), Profiles(4, 60));
    const TXC ting{40, QStringLiteral("t")};
    // The 40 mm transom at y 600 has edges at 580 and 620. Everything above it, arc included,
    // becomes one region.
    win.AddTing(0, 600, kFar, 600, ting, 0, false);
    ASSERT_EQ(win.f_Regions.size(), 2);
    const int arched = RegionAt(win, {600, 300});
    ASSERT_NE(arched, -1);
    const TRegion before = win.f_Regions[arched];

    // The edges at 180 and 220 both lie above 320.5, where the arc meets the sides, so each edge
    // crosses the arc twice.
    win.AddTing(0, 200, kFar, 200, ting, arched, false);
    ASSERT_EQ(win.TS.size(), 2);
    ASSERT_EQ(win.f_Regions.size(), 3);
    const int cap = RegionAt(win, {600, 100});
    const int band = RegionAt(win, {600, 300});
    ASSERT_NE(cap, -1);
    ASSERT_NE(band, -1);
    // The cap is the middle of the arc closed by the mullion's upper edge;
    // the band keeps both ends of the arc, on the same circle.
    struct {
        int region;
        qsizetype lines;
        int arcs;
    } const parts[] = {{cap, 2, 1}, {band, 6, 2}};
    for (const auto& part : parts) {
        const TRegion& region = win.f_Regions[part.region];
        EXPECT_TRUE(geomtest::IsClosed(region, 0));
        EXPECT_EQ(region.size(), part.lines);
        int arcs = 0;
        for (const TLine& line : region) {
            if (!IsArc(line))
                continue;
            ++arcs;
            EXPECT_NEAR(line.Arc.R, 690, 1e-9);
            EXPECT_NEAR(GetDistance(line.P1, line.Arc.O), 690, 1e-9);
            EXPECT_NEAR(GetDistance(line.P2, line.Arc.O), 690, 1e-9);
        }
        EXPECT_EQ(arcs, part.arcs);
    }
    // The mullion's area is measured within the region it split, so parts plus bar must give that
    // region's area.
    EXPECT_NEAR(RegionArea(win.f_Regions[cap]) + RegionArea(win.f_Regions[band])
                    + MullionArea(win.TS[1], before),
                RegionArea(before), 1e-6);
}

TEST(WindoorArched, TransomOnTheSpringLineOfAHalfRoundArch)
{
    // Inner arc R 540 around (600, 600), meeting the sides at the spring line.
    TWindoor win;
    // A 1200 chord rising 600 gives R 600 around (600, 600), and the frame leaves an inner radius
    // of 540.
    win.CreateWK(ArchedOutline(1200, 1500, 600, 600), Profiles(4, 60));
    win.AddTing(0, 600, kFar, 600, TXC{60, QStringLiteral("t")}, 0, false);
    ASSERT_EQ(win.f_Regions.size(), 2);
    const int above = RegionAt(win, {600, 300});
    const int below = RegionAt(win, {600, 1000});
    ASSERT_NE(above, -1);
    ASSERT_NE(below, -1);

    EXPECT_TRUE(RegionsNear(win.f_Regions[below], MakeRectRegion(60, 630, 1140, 1440), 1e-9));
    // Above: the arc between the crossings of the upper edge at Y 570, and
    // that edge.
    const double s = std::sqrt(540.0 * 540 - 30 * 30);
    const TRegion& cap = win.f_Regions[above];
    ASSERT_EQ(cap.size(), 2);
    EXPECT_TRUE(geomtest::LineIs(cap[0], {600 + s, 570}, {600 - s, 570}, 1e-9));
    EXPECT_TRUE(IsArc(cap[0]));
    EXPECT_TRUE(Near(cap[0].Arc.O, {600, 600}, 1e-9));
    EXPECT_NEAR(cap[0].Arc.R, 540, 1e-9);
    EXPECT_TRUE(geomtest::LineIs(cap[1], {600 - s, 570}, {600 + s, 570}, 1e-9));
    EXPECT_FALSE(IsArc(cap[1]));
}

TEST_F(WindoorTest, SashGroupNeedsAnExistingRegionAndUsesTheWindowJoints)
{
    // Region -1 and region 1 (only region 0 exists) are both rejected.
    win.AddShan({LPK, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, -1, {}, {});
    win.AddShan({LPK, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, 1, {}, {});
    EXPECT_TRUE(win.SS.isEmpty());

    win.f_SIns = D90SYH;
    win.f_YTIns = D90HYS;
    win.AddShan({LPK, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, 0, {}, {});
    // A GD group is accepted with an empty first profile list.
    win.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20), {}, 0, {}, {});
    ASSERT_EQ(win.SS.size(), 2);
    EXPECT_EQ(win.SS[0].RIndex, 0);
    // Vertical bars run through under 竖压横, horizontal ones under 横压竖.
    EXPECT_EQ(win.SS[0].Shans[0].SK[0].CutType, (TCutType{JYK, JYK}));
    EXPECT_EQ(win.SS[0].Shans[0].YT[0].CutType, (TCutType{JYK, JYK}));
    EXPECT_EQ(win.SS[1].Shans[0].YT[0].CutType, (TCutType{JCK, JCK}));
}

TEST_F(WindoorTest, RebuildReproducesMullionsRegionsAndGroups)
{
    AddVertical(600, 0);
    AddHorizontal(700, 1);
    win.AddShan({PK2, 0.4}, Profiles(4, 50), {}, Profiles(4, 20), {}, 2, {}, {});
    const TWindoor before = win;
    // Tolerance 0 means the rebuild must reproduce every coordinate exactly.
    win.UpdateWaik();
    EXPECT_TRUE(RegionListsNear(win.f_Regions, before.f_Regions, 0));
    EXPECT_TRUE(BarListsNear(win.TS, before.TS, 0));
    EXPECT_TRUE(GroupListsNear(win.SS, before.SS, 0));
    EXPECT_EQ(win, before);
}

TEST_F(WindoorTest, RebuildTakesANewFrameJoint)
{
    AddVertical(600, 0);
    const TRegions regions = win.f_Regions;
    // Only the frame joint changes. Bar 0 is expected to end in JYK and bar 1 in JCK.
    win.f_KIns = D90SYH;
    win.UpdateWaik();
    EXPECT_EQ(win.WK[0].CutType, (TCutType{JYK, JYK}));
    EXPECT_EQ(win.WK[1].CutType, (TCutType{JCK, JCK}));
    EXPECT_EQ(win.f_Regions, regions) << "the opening is always that of mitred corners";
}

TEST_F(WindoorTest, RebuildAfterDeletingAMullionDropsItsSplit)
{
    AddVertical(600, 0);
    AddHorizontal(700, 1);
    win.SelTing(900, 700);
    ASSERT_EQ(win.f_Ti, 1);
    win.DeleteSelTing();
    EXPECT_EQ(win.f_Ti, -1);
    EXPECT_EQ(win.TS.size(), 1);
    // DeleteSelTing leaves the regions alone; only UpdateWaik merges the right part back.
    EXPECT_EQ(win.f_Regions.size(), 3) << "regions wait for the rebuild";
    win.UpdateWaik();
    EXPECT_EQ(win.f_Regions, Rects({{60, 60, 570, 1440}, {630, 60, 1140, 1440}}));
}

TEST_F(WindoorTest, DeletingWithoutSelectedMullionDoesNothing)
{
    AddVertical(600, 0);
    win.SelTing(300, 300);
    ASSERT_EQ(win.f_Ti, -1);
    win.DeleteSelTing();
    EXPECT_EQ(win.TS.size(), 1);
}

TEST_F(WindoorTest, RestoredRecordsRebuildToTheSameWindow)
{
    AddVertical(600, 0);
    // TL2 is given eight profiles in each list here.
    win.AddShan({TL2, 0.5}, Profiles(8, 50), {}, Profiles(8, 20), {}, 1, {}, {});

    TWindoor restored;
    restored.f_W = win.f_W;
    restored.f_H = win.f_H;
    // Copies size and f_OldReg first, then replays each record list in its stored order before
    // rebuilding.
    restored.f_OldReg = win.f_OldReg;
    for (const TBar& bar : win.WK)
        restored.AddWK(bar);
    for (const TBar& bar : win.TS)
        restored.TingAdd2(bar);
    for (const TRegion& region : win.f_Regions)
        restored.AddFengeQU(region);
    for (const WdxShan& group : win.SS)
        restored.InsertShan(group);
    restored.UpdateWaik();
    EXPECT_EQ(restored, win);
}

TEST_F(WindoorTest, InvalidIndexesGiveEmptyRecords)
{
    win.AddShan({LPK, 0.5}, Profiles(4, 50), {}, Profiles(4, 20), {}, 0, {}, {});
    // Index 0 returns the stored record. Index -1, or 1 (past the one region and one group),
    // returns an empty one.
    EXPECT_EQ(win.GetFenGe(0), win.f_Regions[0]);
    EXPECT_EQ(win.GetShan(0), win.SS[0]);
    for (int index : {-1, 1}) {
        EXPECT_TRUE(win.GetFenGe(index).isEmpty());
        EXPECT_TRUE(win.GetShan(index).Shans.isEmpty());
    }
    EXPECT_TRUE(win.GetSelRegion().isEmpty());
    EXPECT_EQ(TWindoor().GetFGHigh(), -1);
    // A new cut type has J45 at both ends.
    EXPECT_EQ(TWindoor::CreateCutType(), (TCutType{J45, J45}));
}
