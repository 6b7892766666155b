/*
 * Checks the sheet optimizer TD2Rect on small hand-made problems whose outcome is fixed. The cases
 * cover placing or turning one pane under a tolerance, how kerf and trims shape offcuts, and how
 * lay style and first cut order panes. Further cases cover how preferred and larger stock come
 * first, how SelectBestD2 ranks candidates, how RefitStock moves layouts onto smaller sheets, and
 * which inputs CheckInput refuses. Most tests run a SheetRun and read its best scheme through
 * OnlyLayout, which yields no panes unless exactly one layout was produced.
 */
#include "OptTestSupport.h"

#include <QPointF>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace {

using ::PrintTo;

// The panes of the only layout of a run.
TD2REleLay OnlyLayout(const TD2Rect& rect)
{
    return rect.BestSchame().size() == 1 ? rect.BestSchame()[0].EleList : TD2REleLay();
}

struct FitCase {
    const char* name;
    TD2REle pane;
    int wucha;
    TD2RRaw sheet;
    int placed;
    double placedLength; // extent along x when placed
};

class PaneFit : public testing::TestWithParam<FitCase> {};

TEST_P(PaneFit, FollowsToleranceAndTurningRules)
{
    const FitCase& c = GetParam();
    TD2RPrm prm = SheetPrm(1);
    // The tolerance lets a pane slightly larger than the sheet count as fitting. The cases show it
    // applies only to turnable panes.
    prm.wucha = c.wucha;
    const SheetRun run({c.sheet}, {c.pane}, prm);
    const TD2REleLay panes = OnlyLayout(run.rect);
    ASSERT_EQ(panes.size(), c.placed);
    if (c.placed) {
        EXPECT_EQ(panes[0].Length, c.placedLength);
        // The area is unchanged, so the pane was only turned, never resized.
        EXPECT_EQ(panes[0].Length * panes[0].Width, c.pane.Length * c.pane.Width);
    }
}

// 301 x 301 fits a 300 x 300 sheet only with tolerance 1, and only when turnable. 400 x 200 fits
// 300 x 500 only turned, so its length becomes 200. A pane whose length equals the sheet's stays
// as given, while 500 x 1000 turns so its length becomes 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaneFit,
    testing::Values(FitCase{"OversizeWithinTolerance", Pane(301, 301, 1, 1), 1, Sheet(300, 300), 1, 301},
                    FitCase{"OversizeWithoutTolerance", Pane(301, 301, 1, 1), 0, Sheet(300, 300), 0, 0},
                    FitCase{"UnturnableGetsNoTolerance", Pane(301, 301, 1, 0), 5, Sheet(300, 300), 0, 0},
                    FitCase{"UnturnableExactFit", Pane(300, 300, 1, 0), 0, Sheet(300, 300), 1, 300},
                    FitCase{"UnturnableWouldFitOnlyTurned", Pane(400, 200, 1, 0), 0, Sheet(300, 500), 0, 0},
                    FitCase{"TurnedWhenOnlyThatFits", Pane(400, 200, 1, 1), 0, Sheet(300, 500), 1, 200},
                    FitCase{"EqualLengthStaysUnturned", Pane(1000, 500, 1, 1), 0, Sheet(1000, 2000), 1, 1000},
                    FitCase{"WidthEqualToSheetLengthTurns", Pane(500, 1000, 1, 1), 0, Sheet(1000, 2000), 1, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetOptimizer, StripsNoWiderThanTheKerfAreDropped)
{
    TD2RPrm prm = SheetPrm(1);
    prm.BladeWidth = 5;
    // With a kerf of 5, the 1000 - 995 = 5 wide remainder is no wider than the cut, so no offcut
    // is kept.
    const SheetRun kerf({Sheet(1000, 500)}, {Pane(995, 500, 1, 0)}, prm);
    EXPECT_TRUE(kerf.rect.BestSchame()[0].RectArr.isEmpty());

    const SheetRun touching({Sheet(1000, 500)}, {Pane(995, 500, 1, 0)}, SheetPrm(1));
    // Without a kerf set, the same 5 x 500 strip at x 995 is kept.
    EXPECT_EQ(touching.rect.BestSchame()[0].RectArr, (TRectArr{{995, 0, 5, 500}}));
}

TEST(SheetOptimizer, TrimMarginsAreKeptFree)
{
    TD2RPrm prm = SheetPrm(1);
    prm.Edg = {10, 20, 30, 40}; // top, bottom, left, right
    // 30 + 1000 + 40 = 1070 and 10 + 500 + 20 = 530. The pane fills the sheet between the trims,
    // starting at left 30 and top 10, and leaves no offcut.
    const SheetRun run({Sheet(1070, 530)}, {Pane(1000, 500, 1, 0)}, prm);
    const TD2REleLay panes = OnlyLayout(run.rect);
    ASSERT_EQ(panes.size(), 1);
    EXPECT_EQ(panes[0].px, 30);
    EXPECT_EQ(panes[0].py, 10);
    EXPECT_TRUE(run.rect.BestSchame()[0].RectArr.isEmpty());
}

struct StyleCase {
    const char* name;
    TD2RLayStyle style;
    TD2RFirstCut firstCut;
    int panes;
    QVector<QPointF> corners;
};

class SplitOrder : public testing::TestWithParam<StyleCase> {};

TEST_P(SplitOrder, DecidesRowsOrColumns)
{
    const StyleCase& c = GetParam();
    TD2RPrm prm = SheetPrm(2);
    prm.LayStyle = c.style;
    prm.FirstCut = c.firstCut;
    // The sheet is 3000 x 3000 and the 1000 x 1000 panes cannot turn, so only style and first cut
    // decide where each pane goes.
    const SheetRun run({Sheet(3000, 3000)}, {Pane(1000, 1000, c.panes, 0)}, prm);
    QVector<QPointF> corners;
    for (const TRectEle& e : OnlyLayout(run.rect))
        corners << QPointF(e.px, e.py);
    EXPECT_EQ(corners, c.corners);
}

// HStrip lays three panes along x and VStrip along y. With the regular style, HD puts the second
// pane beside the first and VD puts it below.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitOrder,
    testing::Values(StyleCase{"HStripRow", TD2RLayStyle::HStrip, TD2RFirstCut::HV, 3, {{0, 0}, {1000, 0}, {2000, 0}}},
                    StyleCase{"VStripColumn", TD2RLayStyle::VStrip, TD2RFirstCut::HV, 3, {{0, 0}, {0, 1000}, {0, 2000}}},
                    StyleCase{"RegularRowFirst", TD2RLayStyle::regular, TD2RFirstCut::HD, 2, {{0, 0}, {1000, 0}}},
                    StyleCase{"RegularColumnFirst", TD2RLayStyle::regular, TD2RFirstCut::VD, 2, {{0, 0}, {0, 1000}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetOptimizer, PreferredStockIsUsedWhileItLasts)
{
    // The 2000 x 2000 sheet, count 2, is used up first: two sheets of 4 panes take 8. The other 12
    // go on 3000 x 3000 sheets.
    const SheetRun run({Sheet(3000, 3000), Sheet(2000, 2000, 2, 1)}, {Pane(1000, 1000, 20, 0)}, SheetPrm(2));
    int preferred = 0;
    for (const TD2RGene& g : run.rect.BestSchame())
        if (g.RawLength == 2000)
            preferred += g.RawCount;
    EXPECT_EQ(preferred, 2);
    EXPECT_EQ(run.rect.PlacedCounts(), QVector<qint64>{20});
}

TEST(SheetOptimizer, StockIsOrderedByAreaLargestFirst)
{
    TD2RRaw small = Sheet(1000, 1000);
    TD2RRaw big = Sheet(3000, 2000);
    TD2RRaw sameArea = Sheet(2000, 3000);
    small.XH = 1;
    big.XH = 2;
    sameArea.XH = 3;
    // Areas are 1,000,000, 6,000,000 and 6,000,000. The largest come first and the tie keeps input
    // order, giving XH 2, 3, 1.
    const TD2Rect rect({small, big, sameArea}, {Pane(100, 100, 1)}, SheetPrm(1));
    ASSERT_EQ(rect.RawArr().size(), 3);
    EXPECT_EQ(rect.RawArr()[0].XH, 2);
    EXPECT_EQ(rect.RawArr()[1].XH, 3);
    EXPECT_EQ(rect.RawArr()[2].XH, 1);
}

struct SelectCase {
    const char* name;
    TD2RPriority priority;
    QVector<TD2Score> population; // uti, price, freeArea, layouts
    int chosen;
};

class SelectBestD2Test : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectBestD2Test, RanksByPriority)
{
    TD2Best best;
    EXPECT_EQ(SelectBestD2(GetParam().priority, GetParam().population, best), GetParam().chosen);
}

// Uti ranks by utilisation, then fewer layouts, then more free area, keeping the first on a full
// tie. Cut ranks by layouts only and keeps the first on a tie, even when the second uses the sheet
// better. Price ranks by price, then by higher utilisation even over more layouts, and a price of
// 1e12 is still chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectBestD2Test,
    testing::Values(
        SelectCase{"UtiHigherUtilisation", TD2RPriority::Uti, {{0.8, 5, 0, 2}, {0.9, 9, 0, 4}}, 1},
        SelectCase{"UtiTieFewerLayouts", TD2RPriority::Uti, {{0.9, 5, 0, 3}, {0.9, 5, 0, 2}}, 1},
        SelectCase{"UtiTieMoreFreeArea", TD2RPriority::Uti, {{0.9, 5, 10, 2}, {0.9, 5, 20, 3}}, 1},
        SelectCase{"UtiFullTieKeepsTheFirst", TD2RPriority::Uti, {{0.9, 5, 10, 2}, {0.9, 5, 10, 2}}, 0},
        SelectCase{"CutFewerLayoutsBeatUtilisation", TD2RPriority::Cut, {{0.9, 5, 0, 3}, {0.5, 9, 0, 2}}, 1},
        SelectCase{"CutTieKeepsTheFirst", TD2RPriority::Cut, {{0.5, 5, 0, 2}, {0.9, 5, 0, 2}}, 0},
        SelectCase{"PriceCheaperBeatsUtilisation", TD2RPriority::Price, {{0.9, 10, 0, 2}, {0.5, 8, 0, 2}}, 1},
        SelectCase{"PriceTieHigherUtilisation", TD2RPriority::Price, {{0.5, 10, 0, 2}, {0.6, 10, 0, 3}}, 1},
        SelectCase{"PriceTieLowerUtilisation", TD2RPriority::Price, {{0.6, 10, 0, 2}, {0.5, 10, 0, 2}}, 0},
        SelectCase{"PriceAboveAnyBound", TD2RPriority::Price, {{0.6, 1e12, 0, 2}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout on stock 0 (3000 x 2000) whose panes reach x 1800 and y 1400.
TD2RGene WideLayout(int rawCount)
{
    TD2RGene g;
    g.RawIndex = 0;
    g.RawName = "big";
    g.RawLength = 3000;
    g.RawWidth = 2000;
    g.RawPrice = 2;
    g.RawCount = rawCount;
    g.EleArea = 1800 * 1400;
    g.maxBin = 2400000;
    g.EleList = {{0, 1, "C1", {}, 0, 0, 1800, 1400}};
    // The free rectangles are the strip right of the pane, the strip below it, and a small one at
    // x 2500 that lies beyond the 2000 length of the smaller sheet used below.
    g.RectArr = {{1800, 0, 1200, 2000}, {0, 1400, 1800, 600}, {2500, 0, 500, 100}};
    return g;
}

TEST(RefitStock, MovesLayoutsToSmallerSheetsThatHoldThemAndClipsTheirRectangles)
{
    TD2RRaw big = Sheet(3000, 2000);
    TD2RRaw small = Sheet(2000, 1500, 1);
    small.Name = "small";
    small.Price = 3;
    TD2RSchame schame{WideLayout(3)};
    // The small sheet has count 1, so one of the three layouts moves there and the other two stay
    // on the big sheet.
    RefitStock({big, small}, {}, schame);

    ASSERT_EQ(schame.size(), 2);
    EXPECT_EQ(schame[0].RawIndex, 1);
    EXPECT_EQ(schame[0].RawName, QStringLiteral("small"));
    EXPECT_EQ(schame[0].RawPrice, 3);
    EXPECT_EQ(schame[0].RawCount, 1);
    // Clipped to 2000 x 1500, the right strip narrows to 2000 - 1800 = 200 wide and 1500 high. The
    // lower strip shrinks to 1500 - 1400 = 100 high, and the rectangle at x 2500 collapses to all
    // zeros.
    EXPECT_EQ(schame[0].RectArr, (TRectArr{{1800, 0, 200, 1500}, {0, 1400, 1800, 100}, {0, 0, 0, 0}}));
    EXPECT_EQ(schame[0].EleArea, WideLayout(1).EleArea);
    TD2RGene rest = WideLayout(2);
    // The moved layout comes first, followed by the big sheet's layout with its count cut to 2.
    EXPECT_EQ(schame[1], rest);
}

TEST(RefitStock, KeepsLayoutsThatTheTrimsWouldNotLeaveRoomFor)
{
    TD2RSchame schame{WideLayout(1)};
    TEdge edge;
    // A right trim of 300 leaves 2000 - 300 = 1700 of the small sheet, too short for the 1800
    // pane, so nothing moves.
    edge.Right = 300;
    RefitStock({Sheet(3000, 2000), Sheet(2000, 1500, 1)}, edge, schame);
    EXPECT_EQ(schame, TD2RSchame{WideLayout(1)});
}

struct RefusalCase {
    const char* name;
    TD2RRawArr raws;
    TD2REleArr panes;
    std::function<void(TD2RPrm&)> change;
};

class SheetRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(SheetRefusal, IsReportedAndRunsNothing)
{
    const RefusalCase& c = GetParam();
    TD2RPrm prm = SheetPrm(1);
    if (c.change)
        c.change(prm);
    // CheckInput must name a problem, and running the same input anyway must produce no layout.
    EXPECT_FALSE(TD2Rect::CheckInput(c.raws, c.panes, prm).isEmpty());
    SheetRun run(c.raws, c.panes, prm);
    EXPECT_TRUE(run.rect.BestSchame().isEmpty());
}

// Refused inputs include zero or NaN sides, negative counts, prices, kerf, tolerance or trims, and
// sides past the length or width limit. Also refused are a tolerance as large as a pane side, top
// and bottom trims of 1830 + 1830 = 3660 that take the whole sheet width, 1 x 1 panes, and more
// generations than kMaxGenerations.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetRefusal,
    testing::Values(
        RefusalCase{"ZeroSheetWidth", {Sheet(2440, 0)}, {Pane(100, 100, 1)}, {}},
        RefusalCase{"NaNSheetLength", {Sheet(std::nan(""), 1000)}, {Pane(100, 100, 1)}, {}},
        RefusalCase{"NegativeSheetCount", {Sheet(2440, 3660, -1)}, {Pane(100, 100, 1)}, {}},
        RefusalCase{"NegativePrice", {Sheet(2440, 3660, 1, 0, -1)}, {Pane(100, 100, 1)}, {}},
        RefusalCase{"ZeroPaneLength", {Sheet(2440, 3660)}, {Pane(0, 100, 1)}, {}},
        RefusalCase{"SheetBeyondTheLengthLimit", {Sheet(1000001, 3660)}, {Pane(100, 100, 1)}, {}},
        RefusalCase{"PaneBeyondTheWidthLimit", {Sheet(2440, 3660)}, {Pane(100, 1e300, 1)}, {}},
        RefusalCase{"NegativePaneCount", {Sheet(2440, 3660)}, {Pane(100, 100, -3)}, {}},
        RefusalCase{"NegativeKerf", {Sheet(2440, 3660)}, {Pane(100, 100, 1)}, [](TD2RPrm& p) { p.BladeWidth = -1; }},
        RefusalCase{"NegativeTolerance", {Sheet(2440, 3660)}, {Pane(100, 100, 1)}, [](TD2RPrm& p) { p.wucha = -1; }},
        RefusalCase{"ToleranceAsLargeAsAPane", {Sheet(2440, 3660)}, {Pane(100, 50, 1)}, [](TD2RPrm& p) { p.wucha = 50; }},
        RefusalCase{"NegativeTrim", {Sheet(2440, 3660)}, {Pane(100, 100, 1)}, [](TD2RPrm& p) { p.Edg.Left = -1; }},
        RefusalCase{"TrimsEatTheSheet", {Sheet(2440, 3660)}, {Pane(100, 100, 1)}, [](TD2RPrm& p) { p.Edg.Top = p.Edg.Bottom = 1830; }},
        RefusalCase{"DustOnSheets", {Sheet(2440, 3660)}, {Pane(1, 1, 1)}, {}},
        RefusalCase{"EndlessGenerations", {Sheet(2440, 3660)}, {Pane(100, 100, 1)}, [](TD2RPrm& p) { p.OptTime = kMaxGenerations + 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
