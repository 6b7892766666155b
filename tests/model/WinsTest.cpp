/*
 * Tests how a composite splits its drawing area into rectangles and places windows in them. Each
 * test starts from one free 1500 × 1500 rectangle. SelRect picks the rectangle strictly containing
 * a point, and every division, window placement and position text acts on that selection.
 * Divisions shrink the selected rectangle and append the rest. GetWin hands out pointers, so
 * selection, replacement and copies are checked through it.
 */
#include "model/UWins.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using geomtest::LineIs;

namespace {

// A fresh 1500 × 1500 composite with its one free rectangle.
class WinsTest : public ::testing::Test {
protected:
    TWins wins;
    const TXC coupling{60, QStringLiteral("pjl")};

    void SetUp() override
    {
        // Resetting to a fresh TWins matters because one test calls SetUp again for each loop
        // case.
        wins = TWins();
        wins.f_endX = wins.f_endY = wins.f_width = wins.f_height = 1500;
        wins.Add({false, 0, 0, 1500, 1500});
    }

    // Builds a window naming its target rectangle by index. Only the width varies, so tests can
    // tell windows apart.
    static TWindoor Window(int rect, double width)
    {
        TWindoor win;
        win.f_Index = rect;
        win.f_W = width;
        return win;
    }
};

TRectF Free(double px, double py, double ex, double ey) { return {false, px, py, ex, ey}; }

}  // namespace

TEST_F(WinsTest, DivisionsShrinkTheSelectedRectangleAndAppendTheRest)
{
    using Op = std::function<void(TWins&, const TXC&)>;
    // A 60 mm coupling bar at 600 stops the rectangles 30 mm short on each side, at 570 and 630. A
    // line or bar on the rectangle's own edge changes nothing.
    const struct {
        const char* name;
        bool select;
        Op divide;
        QVector<TRectF> rects;
        qsizetype bars;
    } cases[] = {
        {"plain horizontal", true, [](TWins& w, const TXC&) { w.AddHLine(700, 600); },
         {Free(0, 0, 1500, 600), Free(0, 600, 1500, 1500)}, 0},
        {"plain vertical", true, [](TWins& w, const TXC&) { w.AddVLine(600, 700); },
         {Free(0, 0, 600, 1500), Free(600, 0, 1500, 1500)}, 0},
        {"horizontal coupling bar", true, [](TWins& w, const TXC& xc) { w.AddHPjl(xc, 700, 600); },
         {Free(0, 0, 1500, 570), Free(0, 630, 1500, 1500)}, 1},
        {"vertical coupling bar", true, [](TWins& w, const TXC& xc) { w.AddVPjl(xc, 600, 700); },
         {Free(0, 0, 570, 1500), Free(630, 0, 1500, 1500)}, 1},
        {"on the left edge", true, [](TWins& w, const TXC&) { w.AddVLine(0, 700); },
         {Free(0, 0, 1500, 1500)}, 0},
        {"on the bottom edge", true, [](TWins& w, const TXC& xc) { w.AddHPjl(xc, 700, 1500); },
         {Free(0, 0, 1500, 1500)}, 0},
        {"nothing selected", false, [](TWins& w, const TXC&) { w.AddHLine(700, 600); },
         {Free(0, 0, 1500, 1500)}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.select)
            wins.SelRect(750, 750);
        c.divide(wins, coupling);
        EXPECT_EQ(wins.f_Rect, c.rects) << c.name;
        EXPECT_EQ(wins.f_PJL.size(), c.bars) << c.name;
        // Divisions keep the selection on rectangle 0, the shrunk first part.
        EXPECT_EQ(wins.f_Index, c.select ? 0 : -1) << c.name << ": the selection stays";
    }
}

TEST_F(WinsTest, CouplingBarsLieBetweenTheirRectangles)
{
    wins.SelRect(750, 750);
    wins.AddHPjl(coupling, 700, 600);
    wins.AddVPjl(coupling, 900, 300);
    ASSERT_EQ(wins.GetPjlHigh(), 1);
    const TBar& h = wins.f_PJL[0];
    EXPECT_TRUE(LineIs(h.L1, {0, 570}, {1500, 570}));
    EXPECT_TRUE(LineIs(h.L2, {0, 630}, {1500, 630}));
    // The vertical bar spans only the upper rectangle it divided.
    const TBar& v = wins.f_PJL[1];
    // The second bar divides the upper rectangle at x 900, so its edges sit at 870 and 930 and end
    // at 570, the first bar's upper edge.
    EXPECT_TRUE(LineIs(v.L1, {870, 0}, {870, 570}));
    EXPECT_TRUE(LineIs(v.L2, {930, 0}, {930, 570}));
    for (const TBar& bar : wins.f_PJL) {
        EXPECT_EQ(bar.RIndex, -1);
        EXPECT_EQ(bar.XC, coupling);
        EXPECT_EQ(bar.CutType, (TCutType{J45, J45}));
        EXPECT_FALSE(bar.isFT);
        EXPECT_EQ(bar.L1.Arc, TArc{});
    }
}

TEST_F(WinsTest, DivisionNeedsThePointInsideTheSelectedRectangle)
{
    wins.SelRect(750, 750);
    wins.AddHLine(700, 600);
    wins.SelRect(750, 1000);
    ASSERT_EQ(wins.f_Index, 1);
    wins.AddVLine(750, 300);  // inside rectangle 0
    EXPECT_EQ(wins.RectHigh(), 1);
    // The point now lies in rectangle 1, which shrinks to its left half while the right half is
    // appended as rectangle 2.
    wins.AddVLine(750, 1000);
    EXPECT_EQ(wins.f_Rect, (QVector<TRectF>{Free(0, 0, 1500, 600), Free(0, 600, 750, 1500),
                                            Free(750, 600, 1500, 1500)}));
}

TEST_F(WinsTest, SelectionIsStrictlyInsideTakenOrFree)
{
    wins.SelRect(750, 750);
    wins.AddHLine(700, 600);
    // Delete marks rectangle 1 taken, yet it can still be selected.
    wins.Delete(1);
    // y 600 is the shared edge and x 0 the outer edge, so points on a boundary select nothing, as
    // does a point outside.
    const struct {
        double x, y;
        int rect;
    } cases[] = {{750, 300, 0}, {750, 1000, 1}, {750, 600, -1}, {0, 300, -1}, {1600, 300, -1}};
    for (const auto& c : cases) {
        wins.SelRect(c.x, c.y);
        EXPECT_EQ(wins.f_Index, c.rect) << c.x << ", " << c.y;
    }
}

TEST_F(WinsTest, WindowTakesTheSelectedRectangleUntilDeleted)
{
    wins.SelRect(750, 750);
    // Placing a window marks its rectangle taken and clears the selection.
    wins.AddWin(Window(0, 1500));
    EXPECT_TRUE(wins.GetRect(0).IsFlag);
    EXPECT_EQ(wins.f_Index, -1);
    EXPECT_EQ(wins.GetWinHigh(), 0);

    wins.DeleteSelWin();  // nothing selected
    EXPECT_EQ(wins.GetWinHigh(), 0);

    wins.SelRect(750, 750);
    wins.DeleteSelWin();
    EXPECT_EQ(wins.GetWinHigh(), -1);
    EXPECT_FALSE(wins.GetRect(0).IsFlag);
    wins.DeleteSelWin();  // no window there any more
    EXPECT_EQ(wins.GetWinHigh(), -1);

    wins.f_Index = -1;
    wins.AddWin(Window(0, 1500));
    EXPECT_FALSE(wins.GetRect(0).IsFlag) << "added without a selected rectangle";
}

TEST_F(WinsTest, SelectedWindowIsTheOneInTheSelectedRectangle)
{
    wins.SelRect(750, 750);
    wins.AddHLine(700, 600);
    wins.SelRect(750, 1000);
    // Windows are stored in the order added: the 111 window first, the 222 window second.
    wins.AddWin(Window(1, 111));
    wins.SelRect(750, 300);
    wins.AddWin(Window(0, 222));

    wins.SelRect(750, 300);
    ASSERT_NE(wins.GetSelWin(), nullptr);
    EXPECT_EQ(wins.GetSelWin()->f_W, 222);
    // The selected window is found by its rectangle index, not its list position.
    EXPECT_EQ(wins.GetSelWin(), wins.GetWin(1));

    wins.SetSelWin(Window(0, 333));
    EXPECT_EQ(wins.GetWin(1)->f_W, 333);
    EXPECT_EQ(wins.GetWin(0)->f_W, 111);

    wins.f_Index = -1;
    EXPECT_EQ(wins.GetSelWin(), nullptr);
    // With nothing selected, the replacement is dropped and no window is appended.
    wins.SetSelWin(Window(0, 444));
    EXPECT_EQ(wins.GetWin(1)->f_W, 333);
    EXPECT_EQ(wins.GetWin(2), nullptr);
    EXPECT_EQ(wins.GetWin(-1), nullptr);
}

TEST_F(WinsTest, RectangleSizeIsRounded)
{
    EXPECT_EQ(wins.GetRectWidth(), 0) << "nothing selected";
    wins.f_Rect[0] = Free(0, 0, 570.4, 600.6);
    wins.SelRect(100, 100);
    // 570.4 rounds down to 570, and 600.6 rounds up to 601.
    EXPECT_EQ(wins.GetRectWidth(), 570);
    EXPECT_EQ(wins.GetRectHeight(), 601);
}

TEST_F(WinsTest, PositionTexts)
{
    EXPECT_EQ(wins.GetHPercent(700, 600, 1500), QString()) << "nothing selected";
    wins.SelRect(750, 750);
    // 600 of 1500 is 40.0%, and the text adds the size in brackets.
    EXPECT_EQ(wins.GetHPercent(700, 600, 1500), QStringLiteral("40.0%(600.0)"));
    EXPECT_EQ(wins.GetVPercent(600, 700, 1500), QStringLiteral("40.0%(600.0)"));
    EXPECT_EQ(wins.GetHSize(700, 600, 1500), QStringLiteral("600.0"));
    EXPECT_EQ(wins.GetVSize(600, 700, 1500), QStringLiteral("600.0"));
    // The entered size differs from the drawing extent.
    EXPECT_EQ(wins.GetHPercent(700, 600, 3000), QStringLiteral("40.0%(1200.0)"));
    EXPECT_EQ(wins.GetVSize(375, 700, 2000), QStringLiteral("500.0"));
    // Points on the rectangle's edges or outside it give empty texts.
    for (const auto& [x, y] : {std::pair{0.0, 600.0}, {700.0, 1500.0}, {1600.0, 600.0}}) {
        EXPECT_EQ(wins.GetHPercent(x, y, 1500), QString());
        EXPECT_EQ(wins.GetVPercent(x, y, 1500), QString());
        EXPECT_EQ(wins.GetHSize(x, y, 1500), QString());
        EXPECT_EQ(wins.GetVSize(x, y, 1500), QString());
    }
}

TEST_F(WinsTest, CopyOwnsItsOwnWindows)
{
    wins.SelRect(750, 750);
    wins.AddWin(Window(0, 1500));
    TWins copy = wins;
    // The copy compares equal yet owns separate windows: editing through its pointer leaves the
    // original at 1500.
    EXPECT_EQ(copy, wins);
    copy.GetWin(0)->f_W = 999;
    EXPECT_EQ(wins.GetWin(0)->f_W, 1500);
    EXPECT_NE(copy, wins);

    // Assignment also gives windows at new addresses, and FreeWins on the original leaves the
    // copy's window in place.
    copy = wins;
    EXPECT_EQ(copy.GetWin(0)->f_W, 1500);
    EXPECT_NE(copy.GetWin(0), wins.GetWin(0));
    wins.FreeWins();
    EXPECT_EQ(wins.GetWinHigh(), -1);
    EXPECT_EQ(copy.GetWinHigh(), 0);
}

TEST_F(WinsTest, RectangleFlagsAndBarCountByIndex)
{
    wins.SelRect(750, 750);
    // Delete marks rectangle 0 taken and clears the selection. EditRectFlag then clears the mark.
    wins.Delete(0);
    EXPECT_TRUE(wins.GetRect(0).IsFlag);
    EXPECT_EQ(wins.f_Index, -1);
    wins.EditRectFlag(0);
    EXPECT_FALSE(wins.GetRect(0).IsFlag);

    wins.SelRect(750, 750);
    for (int bad : {-1, 1}) {
        // Indexes -1 and 1 (only rectangle 0 exists) are ignored, and GetRect returns a default
        // rectangle for them.
        wins.Delete(bad);
        wins.EditRectFlag(bad);
        EXPECT_EQ(wins.GetRect(bad), TRectF{});
    }
    EXPECT_EQ(wins.f_Index, 0);
    EXPECT_EQ(wins.f_Rect, (QVector<TRectF>{Free(0, 0, 1500, 1500)}));

    wins.SetPJLLen(3);
    EXPECT_EQ(wins.GetPjlHigh(), 2);
    // A negative length leaves the bar list at three entries.
    wins.SetPJLLen(-1);
    EXPECT_EQ(wins.GetPjlHigh(), 2);
    EXPECT_EQ(TWins().f_Index, -1);
}
