/*
 * Checks the CutList helpers that need no database. These are the length text for each precision
 * code, for profiles (JQD) and for glass (BLJQD). They also cover the cut length of a bar taken
 * from its two edges, and the bounding box of a region including arc bulges.
 */
#include "calc/CutList.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

using namespace CutList;

namespace {

// Sets only the two precision codes; everything else in TSysSet keeps its default.
TSysSet Precisions(int jqd, int bljqd)
{
    TSysSet s;
    s.JQD = jqd;
    s.BLJQD = bljqd;
    return s;
}

TEST(LengthFormats, ByPrecisionCode)
{
    // Code 0 rounds to one decimal. Code 1 rounds to whole numbers with halves away from zero
    // (-2.5 gives -3). Code 2 truncates toward zero (-0.5 gives "0"). Any other code prints a
    // profile length in its shortest form but a glass length as "0.0".
    const struct {
        int code;
        double x;
        const char* profile;
        const char* glass;
    } cases[] = {
        {0, 1500, "1500.0", "1500.0"},
        {0, 1234.56, "1234.6", "1234.6"},
        {0, 0.05, "0.1", "0.1"},
        {1, 1234.5, "1235", "1235"},
        {1, 1234.49, "1234", "1234"},
        {1, -2.5, "-3", "-3"},
        {2, 1234.9, "1234", "1234"},
        {2, -2.9, "-2", "-2"},
        {2, -0.5, "0", "0"},
        {7, 1234.5, "1234.5", "0.0"},
        {-1, 1500, "1500", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatProfileLength(Precisions(c.code, 0), c.x), c.profile) << c.code << " " << c.x;
        EXPECT_EQ(FormatGlassLength(Precisions(0, c.code), c.x), c.glass) << c.code << " " << c.x;
    }
}

TBar StraightBar(TLine L1, TLine L2, const QString& id = QStringLiteral("1"))
{
    TBar bar;
    bar.XC = TXC{60, id};
    bar.L1 = L1;
    bar.L2 = L2;
    return bar;
}

TEST(BarCutLength, LongerEdgeOrArc)
{
    // The slanted bar is a 3-4-5 triangle scaled to 500. The outer half circle of radius 500 gives
    // 500π, about 1570.8. A profile id of "-1" or empty yields -1.
    const double pi = std::numbers::pi;
    const struct {
        const char* name;
        TBar bar;
        double length;
    } cases[] = {
        {"outer edge longer", StraightBar(MakeLine(0, 0, 1000, 0), MakeLine(60, 60, 940, 60)), 1000},
        {"inner edge longer", StraightBar(MakeLine(60, 0, 940, 0), MakeLine(0, 60, 1000, 60)), 1000},
        {"slanted", StraightBar(MakeLine(0, 0, 300, 400), MakeLine(0, 0, 300, 400)), 500},
        {"half-circle arcs: the outer arc", StraightBar(MakeArcLine({0, 500}, {1000, 500}, 500, true),
                                                        MakeArcLine({60, 500}, {940, 500}, 440, true)),
         500 * pi},
        {"no profile", StraightBar(MakeLine(0, 0, 1000, 0), MakeLine(0, 0, 1000, 0), QStringLiteral("-1")), -1},
        {"empty profile id", StraightBar(MakeLine(0, 0, 1000, 0), MakeLine(0, 0, 1000, 0), QString()), -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetBarCutLength(c.bar), c.length, 1e-9) << c.name;
}

TEST(RegionBounds, ArcBulgesCountAndEmptyOutlinesAreInvalid)
{
    // The arguments are left, top, right and bottom, so the width is 860-60=800 and the height is
    // 1310-110=1200.
    const TRegionBounds rect = CutList::GetRegionBounds(MakeRectRegion(60, 110, 860, 1310));
    EXPECT_TRUE(rect.IsValid());
    EXPECT_EQ(rect.Left, 60);
    EXPECT_EQ(rect.Top, 110);
    EXPECT_EQ(rect.Width, 800);
    EXPECT_EQ(rect.Height, 1200);

    // A half circle over the top: the bulge rises 400 above the chord.
    TRegion arched = MakeRectRegion(0, 500, 800, 1000);
    arched[3] = MakeArcLine({800, 500}, {0, 500}, 400, true);
    const TRegionBounds arch = CutList::GetRegionBounds(arched);
    // The top edge runs from (800,500) to (0,500) with radius 400, a half circle. Its peak is at
    // 500-400=100, so the height is 1000-100=900.
    EXPECT_NEAR(arch.Top, 100, 1e-9);
    EXPECT_NEAR(arch.Height, 900, 1e-9);
    EXPECT_EQ(arch.Width, 800);

    const TRegionBounds empty = CutList::GetRegionBounds({});
    EXPECT_FALSE(empty.IsValid());
    // An empty outline gives the -99999999 width, and IsValid reports it as invalid.
    EXPECT_EQ(empty.Width, -99999999);
}

} // namespace
