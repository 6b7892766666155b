#include "DrawTestWindows.h"

#include <gtest/gtest.h>

using namespace drawtest;

namespace {

int RegionAt(TWindoor& win, double x, double y)
{
    win.SelRegion(x, y);
    return win.f_Ri;
}

// Segments of a vertical chain on x = at, or a horizontal one on y = at.
FLines Vertical(double at, std::initializer_list<double> breaks)
{
    FLines chain;
    for (auto b = breaks.begin(); b + 1 != breaks.end(); ++b)
        chain.append(FLine{{at, *b}, {at, *(b + 1)}, *(b + 1) - *b});
    return chain;
}

FLines Horizontal(double at, std::initializer_list<double> breaks)
{
    FLines chain;
    for (auto b = breaks.begin(); b + 1 != breaks.end(); ++b)
        chain.append(FLine{{*b, at}, {*(b + 1), at}, *(b + 1) - *b});
    return chain;
}

}  // namespace

// Mullions added out of order, one centre twice, and a slanted mullion that
// breaks neither chain.
TEST(DimensionChains, WindowChainsBreakAtMullionCentres)
{
    TWindoor win = FramedWindow();
    AddVerticalMullion(win, 600, 0);
    AddHorizontalMullion(win, 900, RegionAt(win, 300, 700));
    AddHorizontalMullion(win, 900, RegionAt(win, 900, 700));
    AddHorizontalMullion(win, 400, RegionAt(win, 300, 300), 40);
    win.AddTing(900, 1200, 1000, 1250, TXC{60, QStringLiteral("ting")}, RegionAt(win, 900, 1200), false);
    ASSERT_EQ(win.TS.size(), 5);

    EXPECT_EQ(win.GetDemoVLine(), Vertical(1200, {0, 400, 900, 1500}));
    EXPECT_EQ(win.GetDemoHLine(), Horizontal(1500, {0, 600, 1200}));
    EXPECT_EQ(win.GetDemoVLine2(), Vertical(1200, {0, 400, 900, 1500}));
    EXPECT_EQ(win.GetDemoHLine2(), Horizontal(1500, {0, 600, 1200}));
}

// The second pair follows the frame: an arched top breaks at its springing.
TEST(DimensionChains, FrameChainsBreakAtTheFrameBarsStarts)
{
    const TWindoor win = FramedWindow(1200, 1500, windoortest::ArchedOutline(1200, 1500, 400, 400));
    EXPECT_EQ(win.GetDemoVLine(), Vertical(1200, {0, 1500}));
    EXPECT_EQ(win.GetDemoVLine2(), Vertical(1200, {0, 400, 1500}));
    EXPECT_EQ(win.GetDemoHLine2(), Horizontal(1500, {0, 1200}));
}

TEST(DimensionChains, CompositeChainsBreakAtEveryRectangleEdge)
{
    TWins wins;
    EXPECT_TRUE(wins.GetDemoVLine().isEmpty());
    EXPECT_TRUE(wins.GetDemoHLine().isEmpty());

    wins.Add({false, 0, 0, 2400, 1500});
    wins.SelRect(1200, 750);
    wins.AddVPjl(TXC{60, QStringLiteral("pjl")}, 1200, 750);
    wins.AddHLine(600, 500);
    EXPECT_EQ(wins.GetDemoVLine(), Vertical(2400, {0, 500, 1500}));
    EXPECT_EQ(wins.GetDemoHLine(), Horizontal(1500, {0, 1170, 1230, 2400}));
}
