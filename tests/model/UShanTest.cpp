/*
 * Pins BuildShanGroup, which turns a region, an arrangement type with its ratio, and profile lists
 * into a sash group. The group holds one TShan per sash, each with a frame ring SK, beads YT on
 * its clear outline Region, mullions ST and blade fills MB. Each profile is named by list prefix
 * and index, so SideIds can read back which list entry went to which side of a rectangular ring.
 * The cases cover sliding and paired layouts, single casements, fixed glazing, louvers and divided
 * sashes. They also cover blade fills that are refused, giving an empty result that
 * TWindoor::AddShan also refuses, and lists too short for the type, which still give a group but
 * with no sashes.
 */
#include "model/UShan.h"
#include "model/Windoor.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using geomtest::LineIs;
using geomtest::Near;

namespace {

// Profiles named prefix0, prefix1, ... so that tests can see which entry
// went to which side.
TXCS Named(const char* prefix, const std::vector<double>& widths)
{
    TXCS list;
    // Ids such as k0 and k1 are what SideIds later compares against.
    for (size_t i = 0; i < widths.size(); ++i)
        list.append(TXC{widths[i], QString::fromLatin1(prefix) + QString::number(i)});
    return list;
}

// One profile id per side; the defaulted equality and the stream operator below let EXPECT_EQ
// compare and print whole rings.
struct TSides {
    QString left, bottom, right, top;
    bool operator==(const TSides&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TSides& s)
{
    return os << "left " << s.left.toStdString() << ", bottom " << s.bottom.toStdString() << ", right "
              << s.right.toStdString() << ", top " << s.top.toStdString();
}

// Profile ids of a four-bar rectangular ring by the side its outer edge lies on.
TSides SideIds(const TBarArr& ring)
{
    // Both minimums start far above any coordinate, so the first bar sets them.
    double minX = 1e300, minY = 1e300;
    for (const TBar& bar : ring) {
        minX = std::min({minX, bar.L1.P1.X, bar.L1.P2.X});
        minY = std::min({minY, bar.L1.P1.Y, bar.L1.P2.Y});
    }
    TSides sides;
    for (const TBar& bar : ring) {
        // A vertical bar is left if it lies on the smallest X and right otherwise; any other bar
        // counts as horizontal, top if on the smallest Y and bottom otherwise, so only
        // axis-aligned rings read correctly.
        if (bar.L1.P1.X == bar.L1.P2.X)
            (bar.L1.P1.X == minX ? sides.left : sides.right) = bar.XC.ID;
        else
            (bar.L1.P1.Y == minY ? sides.top : sides.bottom) = bar.XC.ID;
    }
    return sides;
}

// Builds the expected ids from list indices, in left, bottom, right, top order.
TSides Sides(const char* prefix, int left, int bottom, int right, int top)
{
    const auto id = [prefix](int i) { return QString::fromLatin1(prefix) + QString::number(i); };
    return {id(left), id(bottom), id(right), id(top)};
}

// Open-direction marker, outer box, whether the ring starts at the (x1, y1) corner rather than
// (x0, y0), and the list index used on each side.
struct TExpectedSash {
    QString marker;
    double x0, y0, x1, y1;
    bool rightFirst;
    int left, bottom, right, top;  // clK / clYt entries by side
};

WdxShan Build(const TRegion& region, TShanType type, double ratio, const TXCS& clK, const TXCS& clT,
              const TXCS& clYt, const TXCS& clMb, TInsertType sashJoint = D45,
              TInsertType beadJoint = D45)
{
    // RIndex is fixed at 3, screen and glass are empty, and value() assumes the build is not
    // refused.
    return BuildShanGroup(region, TShuX{type, ratio}, 3, clK, clT, clYt, clMb, TShSh{}, TFaBolis{},
                          sashJoint, beadJoint)
        .value();
}

TRegion ArchedRegion()
{
    TRegion region = MakeRectRegion(0, 100, 1000, 1500);
    // The top line becomes an arc of bulge 100 over the same chord, so the region is no longer its
    // rectangle of lines.
    region[3] = MakeArcLine({1000, 100}, {0, 100}, 100, true);
    return region;
}

}  // namespace

TEST(UShanArrangement, PiecesMarkersAndProfileSides)
{
    struct Case {
        const char* name;
        TShanType type;
        TRegion region;
        double ratio;
        double rail, stile;  // widths of clK entries 1 and 2 (and 5 and 6)
        std::vector<TExpectedSash> sashes;
    };
    // third feeds TL3DF, whose splits lie at 1000/3 and 2000/3; as in every overlapping case here,
    // each sash reaches 20 past the split, half the 40 of the meeting profile (stile, or rail for
    // TBTL).
    const double third = 1000.0 / 3;
    const TRegion window = MakeRectRegion(0, 0, 1000, 1500);
    const std::vector<Case> cases = {
        {"TL2 overlaps by the interlock", TL2, MakeRectRegion(60, 60, 1140, 1440), 0.5, 30, 40,
         {{"R", 60, 60, 620, 1440, false, 0, 1, 2, 3}, {"L", 580, 60, 1140, 1440, true, 6, 7, 4, 5}}},
        {"PK2 divides without overlap, right first", PK2, window, 0.3, 30, 40,
         {{"R", 300, 0, 1000, 1500, true, 2, 3, 0, 1}, {"L", 0, 0, 300, 1500, false, 0, 1, 2, 3}}},
        {"TBTL overlaps by the meeting rail", TBTL, window, 0.5, 40, 30,
         {{"T", 0, 730, 1000, 1500, false, 0, 3, 2, 1}, {"B", 0, 0, 1000, 770, false, 0, 1, 2, 3}}},
        {"TL3 wide middle", TL3, window, 0.5, 30, 40,
         {{"M", 230, 0, 770, 1500, false, 4, 5, 6, 7},
          {"R", 0, 0, 270, 1500, false, 0, 1, 2, 3},
          {"L", 730, 0, 1000, 1500, true, 2, 3, 0, 1}}},
        {"TL3DF thirds, right sash exchanged", TL3DF, window, 0.5, 30, 40,
         {{"M", third - 20, 0, 1000 - third + 20, 1500, false, 4, 5, 6, 7},
          {"R", 0, 0, third + 20, 1500, false, 0, 1, 2, 3},
          {"L", 1000 - third - 20, 0, 1000, 1500, true, 2, 1, 0, 3}}},
        {"TL4 quarters", TL4, window, 0.5, 30, 40,
         {{"L", 230, 0, 500, 1500, false, 4, 5, 6, 7},
          {"R", 0, 0, 270, 1500, false, 0, 1, 2, 3},
          {"R", 500, 0, 770, 1500, true, 6, 5, 4, 7},
          {"L", 730, 0, 1000, 1500, true, 2, 1, 0, 3}}},
        {"single casement on an arched region uses its rectangle", LPK, ArchedRegion(), 0.5, 30, 40,
         {{"P", 0, 100, 1000, 1500, false, 0, 1, 2, 3}}},
        {"centre pivot", ZPK, window, 0.5, 30, 40, {{"P", 0, 0, 1000, 1500, false, 0, 1, 2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries 0–3 go to the first sash, and 4–7 go to the second sash of TL2, the middle sash
        // of TL3 and TL3DF, and the inner pair of TL4; only entries 1, 2, 5 and 6 change with rail
        // and stile.
        const TXCS clK = Named("k", {50, c.rail, c.stile, 50, 50, c.rail, c.stile, 50});
        const TXCS clYt = Named("y", {20, 21, 22, 23, 24, 25, 26, 27});
        // With no mullion or blade profiles, no sash gets any ST or MB.
        const WdxShan group = Build(c.region, c.type, c.ratio, clK, {}, clYt, {});
        EXPECT_EQ(group.RIndex, 3);
        EXPECT_EQ(group.ShuX.ShanType, c.type);
        ASSERT_EQ(group.Shans.size(), qsizetype(c.sashes.size()));
        for (size_t i = 0; i < c.sashes.size(); ++i) {
            SCOPED_TRACE(i);
            const TExpectedSash& e = c.sashes[i];
            const TShan& shan = group.Shans[qsizetype(i)];
            EXPECT_EQ(shan.OpenDir, e.marker);
            ASSERT_EQ(shan.SK.size(), 4);
            // A ring that starts right first begins at the larger corner, as in PK2, where the
            // right sash from X 300 to 1000 is listed first.
            const TPointF start = e.rightFirst ? TPointF{e.x1, e.y1} : TPointF{e.x0, e.y0};
            EXPECT_TRUE(Near(shan.SK[0].L1.P1, start, 1e-9));
            const TBoundsF outer = GetRegionBounds({shan.SK[0].L1, shan.SK[1].L1, shan.SK[2].L1, shan.SK[3].L1});
            EXPECT_NEAR(outer.MinX, e.x0, 1e-9);
            EXPECT_NEAR(outer.MaxX, e.x1, 1e-9);
            EXPECT_NEAR(outer.MinY, e.y0, 1e-9);
            EXPECT_NEAR(outer.MaxY, e.y1, 1e-9);
            EXPECT_EQ(SideIds(shan.SK), Sides("k", e.left, e.bottom, e.right, e.top));
            // The beads follow the same side indices in clYt, whose widths 20..27 differ per
            // entry, so a wrong pick changes the ids.
            EXPECT_EQ(SideIds(shan.YT), Sides("y", e.left, e.bottom, e.right, e.top));
            // Beads sit on the sash's clear outline.
            ASSERT_EQ(shan.YT.size(), shan.Region.size());
            // Bead j's outer edge is line j of Region, so the beads come in outline order.
            for (qsizetype j = 0; j < shan.YT.size(); ++j)
                EXPECT_EQ(shan.YT[j].L1, shan.Region[j]);
            // SK + YT joins both rings; sash bars carry RIndex −1, not the group's 3.
            for (const TBar& bar : shan.SK + shan.YT) {
                EXPECT_EQ(bar.RIndex, -1);
                EXPECT_FALSE(bar.isFT);
            }
            EXPECT_TRUE(shan.ST.isEmpty());
            EXPECT_TRUE(shan.MB.isEmpty());
        }
    }
}

TEST(UShanArrangement, EverySingleCasementIsOneSashMarkedP)
{
    for (TShanType type : {LPK, RPK, TPK, BPK, LTPK, RTPK, ZPK}) {
        const WdxShan group = Build(MakeRectRegion(0, 0, 800, 1200), type, 0.5, Named("k", {60, 60, 60, 60}),
                                    {}, Named("y", {20, 20, 20, 20}), {});
        // All seven single casement types give one sash marked P.
        ASSERT_EQ(group.Shans.size(), 1) << int(type);
        EXPECT_EQ(group.Shans[0].OpenDir, QStringLiteral("P"));
        // With 60 frame profiles, the clear outline's first line is the inner left side (60, 60)
        // to (60, 1140).
        EXPECT_TRUE(LineIs(group.Shans[0].Region[0], {60, 60}, {60, 1140}));
    }
}

TEST(UShanArrangement, SashFramesAndBeadsUseTheSashJoint)
{
    const WdxShan group = Build(MakeRectRegion(0, 0, 1000, 1500), LPK, 0.5, Named("k", {60, 60, 60, 60}), {},
                                Named("y", {20, 20, 20, 20}), {}, D90SYH, D90HYS);
    const TShan& shan = group.Shans[0];
    // Both rings show JYK on their first bar, the D90SYH through cut, even though the bead joint
    // passed is D90HYS: inside a sash the beads take the sash joint.
    EXPECT_EQ(shan.SK[0].CutType, (TCutType{JYK, JYK}));
    EXPECT_EQ(shan.YT[0].CutType, (TCutType{JYK, JYK}));
    // The clear outline is mitred whatever the joint.
    EXPECT_TRUE(LineIs(shan.Region[0], {60, 60}, {60, 1440}));
}

TEST(UShanFixed, BeadsOnTheRegionWithTheBeadJoint)
{
    const TRegion region = ArchedRegion();
    // GD takes no frame profiles, and here its beads follow the bead joint D90SYH, not the sash
    // joint.
    const WdxShan group = Build(region, GD, 0.5, {}, {}, Named("y", {20, 21, 22, 23}), {}, D45, D90SYH);
    ASSERT_EQ(group.Shans.size(), 1);
    const TShan& shan = group.Shans[0];
    EXPECT_EQ(shan.Region, region);
    EXPECT_EQ(shan.OpenDir, QString());
    EXPECT_TRUE(shan.SK.isEmpty());
    EXPECT_TRUE(shan.ST.isEmpty());
    EXPECT_TRUE(shan.MB.isEmpty());
    ASSERT_EQ(shan.YT.size(), 4);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(shan.YT[i].XC.ID, QStringLiteral("y") + QString::number(i));
    EXPECT_EQ(shan.YT[0].L1, region[0]);
    // Left and bottom meet square: the vertical bead runs through.
    EXPECT_EQ(shan.YT[0].CutType.RJoin, JYK);
    EXPECT_EQ(shan.YT[1].CutType.LJoin, JCK);
    // The arc bead's inner radius drops by 23, the width of y3, the entry at the arc's index.
    EXPECT_EQ(shan.YT[3].L2.Arc.R, region[3].Arc.R - 23);
}

TEST(UShanLouver, BladesFillTheBoundingRectangle)
{
    struct Case {
        TShanType type;
        TRegion region;
        int layType;
        int count;
    };
    // BYH (LayType 1) counts blades down the height and BYS (LayType 2) across the width, rounding
    // up: 1000 / 30 gives 34, while 900 / 30 stays 30.
    const Case cases[] = {
        {BYH, MakeRectRegion(0, 0, 500, 1000), 1, 34},  // 1000 / 30 = 33.3
        {BYS, MakeRectRegion(0, 0, 500, 1000), 2, 17},  // 500 / 30 = 16.7
        {BYH, MakeRectRegion(0, 0, 500, 900), 1, 30},   // exact multiple
        {BYS, ArchedRegion(), 2, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const WdxShan group = Build(c.region, c.type, 0.5, {}, {}, {}, Named("b", {30}));
        ASSERT_EQ(group.Shans.size(), 1);
        const TShan& shan = group.Shans[0];
        ASSERT_EQ(shan.MB.size(), 1);
        const TBoundsF box = GetRegionBounds(c.region);
        // The fill spans the region's bounding box, and the sash outline becomes GetRegionRect of
        // the region, for the arched one too.
        EXPECT_EQ(shan.MB[0].P1, (TPointF{box.MinX, box.MinY}));
        EXPECT_EQ(shan.MB[0].P2, (TPointF{box.MaxX, box.MaxY}));
        EXPECT_EQ(shan.MB[0].LayType, c.layType);
        EXPECT_EQ(shan.MB[0].Count, c.count);
        EXPECT_EQ(shan.MB[0].XC.ID, QStringLiteral("b0"));
        EXPECT_EQ(shan.Region, GetRegionRect(c.region));
        EXPECT_EQ(shan.OpenDir, QString());
        EXPECT_TRUE(shan.SK.isEmpty() && shan.YT.isEmpty() && shan.ST.isEmpty());
    }
}

TEST(UShanLouver, TooNarrowBladesOrTooManyBuildNoGroup)
{
    // Divided sashes on 1000 × 1500 with a 60 mm frame and a 100 mm
    // mullion: the lower pane is 880 wide.
    struct Case {
        const char* name;
        TShanType type;
        TRegion region;
        std::vector<double> blades;
        int count;  // 0: refused
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TRegion tall = MakeRectRegion(0, 0, 500, 10000);
    const TRegion divided = MakeRectRegion(0, 0, 1000, 1500);
    // Widths under 1 mm, zero or NaN are refused, and so is any count above 10000: 10000 mm of 1
    // mm blades passes, but 10000.5 would round up to 10001.
    const Case cases[] = {
        {"hair-thin blade", BYH, tall, {1e-6}, 0},
        {"just under 1 mm", BYS, tall, {0.999}, 0},
        {"no width", BYH, tall, {0}, 0},
        {"width not a number", BYS, tall, {nan}, 0},
        {"1 mm blades, exactly the most", BYH, tall, {1}, 10000},
        {"one blade too many", BYH, MakeRectRegion(0, 0, 500, 10000.5), {1}, 0},
        {"divided sash, hair-thin blade", PKLT, divided, {1e-6}, 0},
        {"divided sash, 880 blades of 1 mm", PKRT, divided, {1}, 880},
        {"two divided sashes, hair-thin blade", PK2T, divided, {1e-6}, 0},
        // Two blade profiles leave the lower pane empty: their widths do
        // not matter.
        {"divided sash, two thin profiles unused", PKLT, divided, {1e-6, 1e-6}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = BuildShanGroup(c.region, TShuX{c.type, 0.5}, 0, Named("k", {60, 60, 60, 60}),
                                          Named("t", {100}), Named("y", {20, 20, 20, 20}),
                                          Named("b", c.blades), TShSh{}, TFaBolis{}, D45, D45);
        // A count of 0 marks a refused build; a negative count marks a built group whose first
        // sash has no blades.
        if (c.count == 0) {
            EXPECT_FALSE(group.has_value());
            continue;
        }
        ASSERT_TRUE(group.has_value());
        ASSERT_FALSE(group->Shans.isEmpty());
        const TMBS& fill = group->Shans[0].MB;
        if (c.count < 0) {
            EXPECT_TRUE(fill.isEmpty());
        } else {
            ASSERT_EQ(fill.size(), 1);
            EXPECT_EQ(fill[0].Count, c.count);
        }
    }
}

TEST(UShanLouver, WindowAddsNoGroupForARefusedBladeFill)
{
    TWindoor win;
    // Four 60 mm frame profiles on 1200 leave a sash region 1080 wide.
    win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), TXCS(4, TXC{60, QStringLiteral("wk")}));
    // A refused blade fill makes AddShan return false and adds nothing to SS; the same call with
    // 30 mm blades succeeds.
    EXPECT_FALSE(win.AddShan({BYS, 0.5}, {}, {}, {}, Named("b", {1e-6}), 0, {}, {}));
    EXPECT_TRUE(win.SS.isEmpty());
    EXPECT_TRUE(win.AddShan({BYS, 0.5}, {}, {}, {}, Named("b", {30}), 0, {}, {}));
    ASSERT_EQ(win.SS.size(), 1);
    EXPECT_EQ(win.SS[0].Shans[0].MB[0].Count, 36);  // 1080 / 30
}

class UShanDivided : public testing::Test {
protected:
    // Sash of 60 on 1000 × 1500: clear outline X 60..940, Y 60..1440; a
    // mullion of 100 at half the clear height leaves panes Y 60..700 and 800..1440.
    WdxShan Divided(TShanType type, const TXCS& blades) const
    {
        // Half of the clear height 1380 puts the mullion's middle at Y 750, so the 100 wide t0
        // spans Y 700 to 800.
        return Build(MakeRectRegion(0, 0, 1000, 1500), type, 0.5, Named("k", {60, 60, 60, 60}),
                     Named("t", {100}), Named("y", {20, 20, 20, 20}), blades);
    }
};

TEST_F(UShanDivided, MullionAtTheRatioWithOneBladeProfileBelow)
{
    const WdxShan group = Divided(PKLT, Named("b", {30}));
    ASSERT_EQ(group.Shans.size(), 1);
    const TShan& shan = group.Shans[0];
    EXPECT_EQ(shan.OpenDir, QStringLiteral("L"));
    EXPECT_TRUE(LineIs(shan.Region[0], {60, 60}, {60, 1440}));

    ASSERT_EQ(shan.ST.size(), 1);
    const TBar& mullion = shan.ST[0];
    // The mullion carries the group's RIndex 3, unlike the sash bars at −1.
    EXPECT_EQ(mullion.RIndex, 3);
    EXPECT_EQ(mullion.XC.ID, QStringLiteral("t0"));
    // The mullion is cut square at both ends, and its edges span the full clear width X 60..940.
    EXPECT_EQ(mullion.CutType, (TCutType{JCK, JCK}));
    EXPECT_TRUE(LineIs(mullion.L1, {60, 700}, {940, 700}));
    EXPECT_TRUE(LineIs(mullion.L2, {60, 800}, {940, 800}));

    ASSERT_EQ(shan.MB.size(), 1);
    EXPECT_EQ(shan.MB[0].P1, (TPointF{60, 800}));
    EXPECT_EQ(shan.MB[0].P2, (TPointF{940, 1440}));
    // The blades lie across the 880 width of the lower pane.
    EXPECT_EQ(shan.MB[0].LayType, 2);
    EXPECT_EQ(shan.MB[0].Count, 30);  // 880 / 30 = 29.3

    ASSERT_EQ(shan.YT.size(), 4);  // upper pane only
    for (const TBar& bead : shan.YT)
        EXPECT_LE(std::max(bead.L1.P1.Y, bead.L1.P2.Y), 700);
}

TEST_F(UShanDivided, LowerPaneGlazedWithoutBladesAndEmptyWithSeveral)
{
    const WdxShan glazed = Divided(PKRT, {});
    ASSERT_EQ(glazed.Shans.size(), 1);
    EXPECT_EQ(glazed.Shans[0].OpenDir, QStringLiteral("R"));
    // With no blade profiles the lower pane is glazed instead, so four more beads follow, and
    // YT[4] starts on its left side.
    EXPECT_EQ(glazed.Shans[0].YT.size(), 8);
    EXPECT_TRUE(glazed.Shans[0].MB.isEmpty());
    EXPECT_TRUE(LineIs(glazed.Shans[0].YT[4].L1, {60, 800}, {60, 1440}));

    // With two blade profiles the lower pane gets neither beads nor blades.
    const WdxShan empty = Divided(PKLT, Named("b", {30, 40}));
    EXPECT_EQ(empty.Shans[0].YT.size(), 4);
    EXPECT_TRUE(empty.Shans[0].MB.isEmpty());
}

TEST_F(UShanDivided, TwoDividedSashesRightFirst)
{
    // PK2T lists the right sash first, as PK2 does; each piece 500 wide gets its own 60 frame and
    // its own mullion.
    const WdxShan group = Divided(PK2T, {});
    ASSERT_EQ(group.Shans.size(), 2);
    EXPECT_EQ(group.Shans[0].OpenDir, QStringLiteral("R"));
    EXPECT_EQ(group.Shans[1].OpenDir, QStringLiteral("L"));
    // Right piece X 500..1000 → clear X 560..940; left 0..500 → 60..440.
    EXPECT_TRUE(LineIs(group.Shans[0].ST[0].L1, {560, 700}, {940, 700}));
    EXPECT_TRUE(LineIs(group.Shans[1].ST[0].L2, {60, 800}, {440, 800}));
    EXPECT_EQ(group.Shans[0].YT.size(), 8);
}

TEST(UShanGroup, ListsTooShortForTheArrangementBuildNoSash)
{
    struct Case {
        const char* name;
        TShanType type;
        int k, t, yt, mb;
    };
    // Each case gives one list shorter than the type needs: GD needs a bead per region line but
    // gets 3 for 4 lines, TL4 gets 7 frame profiles, and PK2T gets 3.
    const Case cases[] = {
        {"fixed glazing with fewer beads than lines", GD, 0, 0, 3, 0},
        {"casement without bead profiles", LPK, 4, 0, 0, 0},
        {"sliding pair with one sash of profiles", TL2, 4, 0, 4, 0},
        {"four sliding sashes", TL4, 7, 0, 8, 0},
        {"louver without blade", BYH, 0, 0, 0, 0},
        {"divided sash without mullion profile", PKLT, 4, 0, 4, 0},
        {"divided pair with three frame profiles", PK2T, 3, 1, 4, 0},
    };
    TShSh screen;
    screen.HLT = TXC{40, QStringLiteral("s")};
    const TFaBolis glass = {TFaBoli{QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("2"), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a list of n identical 50 mm profiles.
        const auto list = [](int n) { return TXCS(n, TXC{50, QStringLiteral("x")}); };
        const WdxShan group = BuildShanGroup(MakeRectRegion(0, 0, 1000, 1500), TShuX{c.type, 0.5}, 2,
                                             list(c.k), list(c.t), list(c.yt), list(c.mb), screen, glass, D45, D45)
                                  .value();
        EXPECT_TRUE(group.Shans.isEmpty());
        EXPECT_EQ(group.RIndex, 2);
        // Even with no sashes, the group keeps its RIndex, screen and glass.
        EXPECT_EQ(group.ShaShan, screen);
        EXPECT_EQ(group.FaBl, glass);
    }
    // An empty region with fixed glazing also gives a group with no sash rather than a refusal.
    EXPECT_TRUE(Build({}, GD, 0.5, {}, {}, {}, {}).Shans.isEmpty());
}
