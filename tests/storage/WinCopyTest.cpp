/*
 * Exercises TWinCopy, which rebuilds a window for a new size or outline and reports the parts it
 * could not carry over in a TWinCopyLosses. CreateNewWin scales to a new width and height, and
 * CreateNewWin2 fits the old contents into a given outline. CreateNewWinPrms moves vertical and
 * horizontal mullions whose positions appear in an old list to the matching entries of a new list.
 * The tests compare whole windows through their XML text and check mullion centre lines, regions
 * and sash groups. They also check the lists of dropped mullions and sash groups by index in the
 * input window. FindPosition, the lookup behind the position lists, is tested on its own for its
 * one-decimal comparison.
 */
#include "model/WindoorSashProfiles.h"
#include "storage/UWinCopy.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"
#include "model/WindoorAsserts.h"
#include "model/WindoorShapes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace windoortest;

namespace {

// Width 60, which is why a transom that meets this mullion starts 30 past the mullion's centre
// line.
const TXC kMullion{60, QStringLiteral("t")};

// Gives the frame one profile per outline side and sets the three joint and insert styles that a
// rebuild must carry over.
TWindoor FramedWindow(const TRegion& outline, double W, double H)
{
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    win.f_XlID = QStringLiteral("1000");
    win.f_wkID = QStringLiteral("7");
    win.f_KIns = D90SYH;
    win.f_TIns = D90HYS;
    win.f_SIns = D90SYH;
    win.CreateWK(outline, Profiles(int(outline.size()), 60, QStringLiteral("wk")));
    return win;
}

// 1200 × 1500: a vertical mullion at 600, a transom at 900 in the right
// part; fixed glazing on the left, a casement above the transom.
TWindoor DividedWindow()
{
    TWindoor win = FramedWindow(RectOutline(1200, 1500), 1200, 1500);
    // The vertical splits region 0. The transom then goes into region 1, the right part, and the
    // casement group is placed in region 2.
    win.AddTing(600, 0, 600, 1000000, kMullion, 0, false);
    win.AddTing(0, 900, 1000000, 900, kMullion, 1, false);
    win.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 0, {}, {});
    win.AddShan({LPK, 0.5}, Profiles(4, 50, QStringLiteral("sk")), {}, Profiles(4, 20, QStringLiteral("yt")), {}, 2,
                {}, {TFaBoli{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("3"), {}}});
    return win;
}

TPointF CentreStart(const TBar& bar)
{
    // A bar's centre line runs midway between its two edges L1 and L2.
    return {(bar.L1.P1.X + bar.L2.P1.X) / 2, (bar.L1.P1.Y + bar.L2.P1.Y) / 2};
}

TPointF CentreEnd(const TBar& bar)
{
    return {(bar.L1.P2.X + bar.L2.P2.X) / 2, (bar.L1.P2.Y + bar.L2.P2.Y) / 2};
}

// Comparing the written XML compares every stored field at once.
std::string Document(const TWindoor& win) { return WinsToXml(WrapWindoor(win)).toStdString(); }

} // namespace

TEST(WinCopy, SameSizeGivesTheSameDocument)
{
    const struct {
        const char* name;
        TWindoor win;
    } cases[] = {
        {"divided", DividedWindow()},
        {"arched with a false transom", windoc::ArchedWindow()},
        {"casement", windoc::WindowWithGroup(LPK)},
        {"sliding pair", windoc::WindowWithGroup(TL2)},
        {"three sliding", windoc::WindowWithGroup(TL3)},
        {"vertical sliding", windoc::WindowWithGroup(TBTL)},
        {"louvres", windoc::WindowWithGroup(BYS)},
        {"sash with a mullion", windoc::WindowWithGroup(PK2T)},
    };
    const TWinCopy copier;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.win.SS.isEmpty());
        // Losses start filled, so IsEmpty afterwards shows that CreateNewWin clears them rather
        // than leaving them as they were.
        TWinCopyLosses lost{true, {9}, {9}};
        const TWindoor copy = copier.CreateNewWin(c.win.f_W, c.win.f_H, c.win, &lost);
        EXPECT_EQ(Document(copy), Document(c.win));
        EXPECT_TRUE(lost.IsEmpty());
    }
}

TEST(WinCopy, SameSizeRebuildAppliesTheCurrentJointStyles)
{
    TWindoor changed = DividedWindow();
    changed.f_KIns = D45;
    changed.f_TIns = D45;
    changed.f_SIns = D90HYS;
    // Same size, but with joint styles that differ from the ones the frame was built with.
    const TWindoor copy = TWinCopy().CreateNewWin(1200, 1500, changed);
    TWindoor rebuilt = changed;
    // UpdateWaik rebuilds the frame with the current styles. The copy must equal that rebuild, not
    // the frame as it was stored.
    rebuilt.UpdateWaik();
    EXPECT_EQ(Document(copy), Document(rebuilt));
    EXPECT_NE(copy.WK, DividedWindow().WK);
}

TEST(WinCopy, ScalingMovesMullionsWithTheirAxis)
{
    const struct {
        double W, H;
        // Each mullion scales along its own axis only: 600 × 2400/1200 = 1200 for the vertical,
        // and 900 × 3000/1500 = 1800 for the transom.
        double verticalX, transomY;
    } cases[] = {
        {2400, 1500, 1200, 900},  // only wider: the transom keeps its height
        {1200, 3000, 600, 1800},
        {600, 750, 300, 450},
    };
    const TWindoor old = DividedWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
        TWinCopyLosses lost;
        const TWindoor win = TWinCopy().CreateNewWin(c.W, c.H, old, &lost);
        EXPECT_TRUE(lost.IsEmpty());
        EXPECT_EQ(win.f_W, c.W);
        EXPECT_EQ(win.f_H, c.H);
        EXPECT_EQ(win.f_XlID, old.f_XlID);
        EXPECT_EQ(win.f_wkID, old.f_wkID);
        EXPECT_TRUE(RegionsNear(win.f_OldReg, RectOutline(c.W, c.H)));
        ASSERT_EQ(win.TS.size(), 2);
        EXPECT_DOUBLE_EQ(CentreStart(win.TS[0]).X, c.verticalX);
        EXPECT_DOUBLE_EQ(CentreEnd(win.TS[0]).X, c.verticalX);
        EXPECT_DOUBLE_EQ(CentreStart(win.TS[1]).Y, c.transomY);
        EXPECT_DOUBLE_EQ(CentreEnd(win.TS[1]).Y, c.transomY);
        // The transom spans the right part of the new window.
        EXPECT_DOUBLE_EQ(std::min(CentreStart(win.TS[1]).X, CentreEnd(win.TS[1]).X), c.verticalX + 30);
        EXPECT_EQ(win.f_Regions.size(), old.f_Regions.size());
        ASSERT_EQ(win.SS.size(), 2);
        // The casement stays in region 2 with its type, so regions are numbered in the same order
        // after scaling.
        EXPECT_EQ(win.SS[1].RIndex, 2);
        EXPECT_EQ(win.SS[1].ShuX.ShanType, LPK);
    }
}

TEST(WinCopy, ArcsKeepTheirBulgeHeight)
{
    const TWindoor old = windoc::ArchedWindow();  // spring at 600, rise 300, bottom without a bar
    const TWindoor win = TWinCopy().CreateNewWin(2400, 1800, old);
    ASSERT_EQ(win.f_OldReg.size(), old.f_OldReg.size());
    const TLine& arc = win.f_OldReg[3];
    // The bulge height stays 300 instead of scaling with the height. The radius then follows from
    // chord 2400 and rise 300: 2400²/(8 × 300) + 300/2 = 2400 + 150 = 2550.
    EXPECT_EQ(arc.Arc.H, 300);
    EXPECT_TRUE(LinesNear(arc, MakeArcLine({2400, 720}, {0, 720}, 300, true), 1e-9));
    EXPECT_DOUBLE_EQ(arc.Arc.R, 2400.0 * 2400 / (8 * 300) + 150);
    // Side 1 has no bar in the old window, and it comes out without one and still straight.
    EXPECT_FALSE(win.f_OldReg[1].IsHas);
    EXPECT_FALSE(IsArc(win.f_OldReg[1]));
    ASSERT_EQ(win.WK.size(), old.WK.size());
    // Frame profiles stay with their sides, index by index.
    for (qsizetype k = 0; k < win.WK.size(); ++k)
        EXPECT_EQ(win.WK[k].XC, old.WK[k].XC);
    // The false transom moves with the height and still leaves one region.
    ASSERT_EQ(win.TS.size(), 1);
    EXPECT_TRUE(win.TS[0].isFT);
    // The false transom follows the height, yet it still does not split the window into more
    // regions.
    EXPECT_DOUBLE_EQ(CentreStart(win.TS[0]).Y, 1080);
    EXPECT_EQ(win.f_Regions.size(), 1);
    ASSERT_EQ(win.SS.size(), 1);
}

TEST(WinCopy, SlantedMullionsKeepTheirSlope)
{
    // Through the region from the left side to the right side, rising or
    // falling, so that both directions of the new second point are used.
    const struct {
        double y1, y2;
        double W, H;
    } cases[] = {
        {400, 1000, 2400, 1500},
        {1000, 400, 2400, 1500},
        {400, 1000, 900, 2000},
        {1000, 400, 1500, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y1 << " to " << c.y2 << ", " << c.W << " x " << c.H);
        TWindoor old = FramedWindow(RectOutline(1200, 1500), 1200, 1500);
        // Region 0 is split by a mullion from (300, y1) to (900, y2), rising or falling by 600
        // over 600.
        old.AddTing(300, c.y1, 900, c.y2, kMullion, 0, false);
        ASSERT_EQ(old.TS.size(), 1);
        const TPointF A = CentreStart(old.TS[0]);
        const TPointF B = CentreEnd(old.TS[0]);

        TWinCopyLosses lost;
        const TWindoor win = TWinCopy().CreateNewWin(c.W, c.H, old, &lost);
        ASSERT_TRUE(lost.IsEmpty());
        ASSERT_EQ(win.TS.size(), 1);
        const TPointF newA = CentreStart(win.TS[0]);
        const TPointF newB = CentreEnd(win.TS[0]);
        // The slope is kept rather than scaled, so a stretch that differs in width and height does
        // not tilt the mullion.
        EXPECT_NEAR(GetSlope(newA, newB), GetSlope(A, B), 1e-9);
        // The line runs through the scaled end of the old one.
        EXPECT_NEAR(GetPointLineDistance({B.X * c.W / 1200, B.Y * c.H / 1500}, newA, newB), 0, 1e-6);
        EXPECT_EQ(win.f_Regions.size(), 2);
    }
}

TEST(WinCopy, ScaledGroupsKeepTheProfilesOfEveryArrangement)
{
    // Every sash arrangement the samples build is scaled to 3000 × 1800.
    for (TShanType type : {GD, PK2, LPK, RPK, TPK, BPK, LTPK, RTPK, ZPK, TL2, TL3, TL4, TBTL, BYH, BYS, PKLT, PKRT,
                           PK2T, TL3DF}) {
        SCOPED_TRACE(type);
        const TWindoor old = windoc::WindowWithGroup(type);
        const TWindoor win = TWinCopy().CreateNewWin(3000, 1800, old);
        ASSERT_EQ(win.SS.size(), 1);
        const WdxShan& before = old.SS[0];
        const WdxShan& after = win.SS[0];
        EXPECT_EQ(after.RIndex, before.RIndex);
        EXPECT_EQ(after.ShuX, before.ShuX);
        EXPECT_EQ(after.ShaShan, before.ShaShan);
        EXPECT_EQ(after.FaBl, before.FaBl);
        ASSERT_EQ(after.Shans.size(), before.Shans.size());
        // CollectShanProfiles gathers the group's frame, mullion, bead and louvre profiles, which
        // must be equal before and after.
        const TShanProfiles a = CollectShanProfiles(after);
        const TShanProfiles b = CollectShanProfiles(before);
        EXPECT_EQ(a.clK, b.clK);
        EXPECT_EQ(a.clT, b.clT);
        EXPECT_EQ(a.clYt, b.clYt);
        EXPECT_EQ(a.clMb, b.clMb);
        // Each sash keeps its own profiles, not only the group as a whole.
        for (qsizetype s = 0; s < after.Shans.size(); ++s) {
            ASSERT_EQ(after.Shans[s].SK.size(), before.Shans[s].SK.size());
            for (qsizetype k = 0; k < after.Shans[s].SK.size(); ++k)
                EXPECT_EQ(after.Shans[s].SK[k].XC, before.Shans[s].SK[k].XC) << "sash " << s << " side " << k;
            EXPECT_EQ(after.Shans[s].OpenDir, before.Shans[s].OpenDir);
        }
    }
}

TEST(WinCopy, NewOutlineTakesTheOldFrameProfiles)
{
    const TWindoor old = DividedWindow();
    // A four-sided outline of a new shape, so the old frame profiles are handed out side by side.
    const TRegion outline = TrapezoidOutline(2400, 1500, 200, 0);
    TWinCopyLosses lost;
    const TWindoor win = TWinCopy().CreateNewWin2(2400, 1500, old, outline, &lost);
    EXPECT_TRUE(lost.IsEmpty());
    EXPECT_EQ(win.f_OldReg, outline);
    ASSERT_EQ(win.WK.size(), 4);
    for (qsizetype k = 0; k < 4; ++k)
        EXPECT_EQ(win.WK[k].XC, old.WK[k].XC);
    ASSERT_EQ(win.TS.size(), 2);
    // The vertical at 600 of 1200 moves to 1200 of 2400, the same fraction of the width.
    EXPECT_DOUBLE_EQ(CentreStart(win.TS[0]).X, 1200);
    EXPECT_EQ(win.SS.size(), 2);
}

TEST(WinCopy, ReportsWhatNoLongerFits)
{
    const TWindoor old = DividedWindow();
    const struct {
        const char* name;
        TRegion outline;
        TWinCopyLosses expected;
    } cases[] = {
        // The vertical mullion at 600 misses the narrow frame; the transom
        // then names a region that does not exist, and so does the casement.
        {"narrow frame", RectOutline(500, 1500), {false, {0, 1}, {1}}},
        // Five sides for four frame profiles: no frame, nothing inside it.
        {"more sides than profiles",
         {MakeLine(0, 0, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 0),
          MakeLine(1200, 0, 600, -100), MakeLine(600, -100, 0, 0)},
         {true, {0, 1}, {0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWinCopyLosses lost;
        const TWindoor win = TWinCopy().CreateNewWin2(1200, 1500, old, c.outline, &lost);
        EXPECT_EQ(lost, c.expected);
        EXPECT_FALSE(lost.IsEmpty());
        // Output counts drop by exactly the number reported, so nothing is lost silently.
        EXPECT_EQ(win.TS.size(), old.TS.size() - c.expected.Mullions.size());
        EXPECT_EQ(win.SS.size(), old.SS.size() - c.expected.SashGroups.size());
    }
}

TEST(WinCopy, FindPositionComparesAtOneDecimal)
{
    const struct {
        Arr list;
        double x;
        // Both values are compared after rounding to one decimal. 500.04 and 499.96 both give
        // 500.0 and match 500, but 499.94 gives 499.9 and does not. The first matching index wins,
        // and an empty list gives -1.
        int expected;
    } cases[] = {
        {{500, 1000}, 500.04, 0},
        {{500, 1000}, 999.96, 1},
        {{500.04, 1000}, 499.96, 0},
        {{500, 1000}, 499.94, -1},
        {{500, 1000}, 750, -1},
        {{300, 300.02, 1000}, 300, 0},
        {{}, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWinCopy::FindPosition(c.list, c.x), c.expected) << c.x;
}

TEST(WinCopy, NewPositionsMoveTheMullionsOfTheTable)
{
    // 1000 × 1500: verticals at 500.04 and 750 (in the right part), a
    // transom at 700 in the left part; fixed glazing below the transom.
    TWindoor old = FramedWindow(RectOutline(1000, 1500), 1000, 1500);
    old.AddTing(500.04, 0, 500.04, 1000000, kMullion, 0, false);
    old.AddTing(750, 0, 750, 1000000, kMullion, 1, false);
    old.AddTing(0, 700, 1000000, 700, kMullion, 0, false);
    old.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 1, {}, {});
    old.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 3, {}, {});
    ASSERT_EQ(old.TS.size(), 3);
    ASSERT_EQ(old.f_Regions.size(), 4);

    const struct {
        const char* name;
        Arr oldW, newW, oldH, newH;
        Arr verticalX;
        Arr transomY;
        TWinCopyLosses expected;
    } cases[] = {
        {"one moved, one not in the list", {500, 1000}, {450, 1000}, {700, 1500}, {700, 1500}, {450}, {700},
         {false, {1}, {1}}},
        {"all moved", {500, 750, 1000}, {520, 760, 1000}, {700, 1500}, {650, 1500}, {520, 760}, {650}, {}},
        {"no new entry", {500, 750, 1000}, {}, {700, 1500}, {700, 1500}, {}, {700}, {false, {0, 1}, {1}}},
        {"no heights", {500, 750, 1000}, {500, 750, 1000}, {}, {}, {500, 750}, {}, {false, {2}, {1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an unrelated window shows that the target is overwritten, not merged into.
        TWindoor win = windoc::ArchedWindow();  // replaced, not added to
        TWinCopyLosses lost;
        TWinCopy().CreateNewWinPrms(old, win, c.oldH, c.oldW, c.newH, c.newW, &lost);
        EXPECT_EQ(lost, c.expected);
        EXPECT_EQ(win.f_W, 1000);
        EXPECT_EQ(win.f_H, 1500);
        // Moving mullions keeps the size, outline and frame of the old window.
        EXPECT_EQ(win.f_OldReg, old.f_OldReg);
        EXPECT_TRUE(BarListsNear(win.WK, old.WK));
        Arr xs, ys;
        for (const TBar& bar : win.TS) {
            const TPointF A = CentreStart(bar);
            // A bar whose centre line keeps one X is counted as vertical, and any other bar as
            // horizontal.
            if (A.X == CentreEnd(bar).X)
                xs.append(A.X);
            else
                ys.append(A.Y);
        }
        EXPECT_EQ(xs, c.verticalX);
        EXPECT_EQ(ys, c.transomY);
        EXPECT_EQ(win.SS.size(), old.SS.size() - c.expected.SashGroups.size());
    }
}

TEST(WinCopy, NewPositionsLeaveSlantedMullionsInPlace)
{
    TWindoor old = FramedWindow(RectOutline(1200, 1500), 1200, 1500);
    old.AddTing(300, 1000, 900, 400, kMullion, 0, false);
    old.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 1, {}, {});
    TWindoor win;
    TWinCopyLosses lost;
    // The lists name only the full height and width. The slanted mullion is neither vertical nor
    // horizontal, so it is left as it was and nothing is reported lost.
    TWinCopy().CreateNewWinPrms(old, win, {1500}, {1200}, {1400}, {1100}, &lost);
    EXPECT_TRUE(lost.IsEmpty());
    EXPECT_TRUE(BarListsNear(win.TS, old.TS));
    EXPECT_TRUE(RegionListsNear(win.f_Regions, old.f_Regions));
    EXPECT_TRUE(GroupListsNear(win.SS, old.SS));
}
