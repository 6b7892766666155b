#include "model/Windoor.h"
#include "model/WindoorRegion.h"

#include "WindoorAsserts.h"
#include "WindoorShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

using namespace windoortest;

// Random mullions in every built-in frame shape, many of them with a side
// passing within a millimetre or two of a corner of the region they divide:
// after every split each region is a closed outline with its interior on the
// negative side, and each true mullion leaves exactly one more region.

namespace {

constexpr double kFar = 1000000;
constexpr int kWindowsPerShape = 40;
constexpr int kMullionsPerWindow = 6;

class RegionSplitProperty : public ::testing::TestWithParam<int> {
protected:
    std::mt19937 rng{20261213u + unsigned(GetParam())};
    TWindoor win;

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

    void MakeWindow()
    {
        const double sx = Uniform(40, 80);
        const double sy = Uniform(45, 80);
        win = TWindoor{};
        win.f_W = 30 * sx;
        win.f_H = 30 * sy;
        win.f_KIns = TInsertType(Pick(0, 2));
        win.f_TIns = TInsertType(Pick(0, 1));
        const TRegion outline = BuiltinShapeOutlines(sx, sy)[GetParam()];
        win.CreateWK(outline, Profiles(int(outline.size()), Uniform(40, 80)));
    }

    // A centre line across region r: through a random point of the region,
    // or with one side passing a random corner of it within ±1.5 mm.
    void AddRandomMullion(int r)
    {
        const TRegion& region = win.f_Regions[r];
        const TBoundsF box = GetRegionBounds(region);
        const TXC xc{double(Pick(4, 8) * 10), QStringLiteral("t%1").arg(win.TS.size())};
        const double h = xc.Width / 2;
        const double angle = Chance(0.5) ? 0 : Chance(0.5) ? 90 : Uniform(-70, 70);
        const double rad = angle * std::numbers::pi / 180;
        const TPointF dir{std::cos(rad), std::sin(rad)};
        const TPointF normal{-dir.Y, dir.X};
        TPointF c{Uniform(box.MinX, box.MaxX), Uniform(box.MinY, box.MaxY)};
        if (Chance(0.5)) {
            const TPointF corner = region[Pick(0, int(region.size()) - 1)].P1;
            const double shift = (Chance(0.5) ? h : -h) + Uniform(-1.5, 1.5);
            c = {corner.X + normal.X * shift, corner.Y + normal.Y * shift};
        }
        const bool isFt = Chance(0.1);
        if (angle == 90)
            win.AddTing(c.X, 0, c.X, kFar, xc, r, isFt);
        else if (angle == 0)
            win.AddTing(0, c.Y, kFar, c.Y, xc, r, isFt);
        else
            win.AddTing(c.X, c.Y, c.X + 100 * dir.X, c.Y + 100 * dir.Y, xc, r, isFt);
    }
};

testing::AssertionResult Sound(const TRegion& region)
{
    if (auto closed = geomtest::IsClosed(region, 0); !closed)
        return closed;
    if (!(RegionArea(region) > 0))
        return testing::AssertionFailure() << "area " << RegionArea(region);
    if (NormaliseRegionStart(region) != region)
        return testing::AssertionFailure() << "does not start at its top-left line";
    return testing::AssertionSuccess();
}

testing::AssertionResult IsSoundRegion(const TRegion& region)
{
    auto result = Sound(region);
    if (!result) {
        for (const TLine& line : region)
            result << "\n  " << Str(line) << (IsArc(line) ? " arc" : "");
    }
    return result;
}

}  // namespace

TEST_P(RegionSplitProperty, EveryRegionStaysClosedAfterEverySplit)
{
    for (int w = 0; w < kWindowsPerShape; ++w) {
        MakeWindow();
        ASSERT_EQ(win.f_Regions.size(), 1);
        for (int m = 0; m < kMullionsPerWindow; ++m) {
            const qsizetype regionsBefore = win.f_Regions.size();
            const qsizetype barsBefore = win.TS.size();
            const int r = Pick(0, win.GetFGHigh());
            const double dividedArea = RegionArea(win.f_Regions[r]);
            AddRandomMullion(r);
            SCOPED_TRACE(testing::Message() << "window " << w << ", mullion " << m);
            const bool split = win.TS.size() > barsBefore && !win.TS.last().isFT;
            ASSERT_EQ(win.f_Regions.size(), regionsBefore + (split ? 1 : 0));
            for (qsizetype i = 0; i < win.f_Regions.size(); ++i)
                ASSERT_TRUE(IsSoundRegion(win.f_Regions[i])) << "region " << i;
            // The two parts lie either side of the mullion's body, within
            // the region they came from.
            if (split) {
                const double parts = RegionArea(win.f_Regions[regionsBefore - 1])
                                     + RegionArea(win.f_Regions[regionsBefore]);
                EXPECT_LT(parts, dividedArea * (1 + 1e-9));
            }
        }
    }
}

std::string ShapeName(const testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"Rectangle", "SlantedTop",    "HalfRoundArch", "SegmentalArch",
                                        "Triangle",  "RightTriangle", "GablePentagon", "Octagon"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(BuiltinShapes, RegionSplitProperty, ::testing::Range(0, 8), ShapeName);
