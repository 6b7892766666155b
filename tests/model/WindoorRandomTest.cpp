/*
 * Builds seeded random windows (an outline of one of five kinds, random insert types, up to six
 * mullions, then sash groups on the regions in shuffled order) and checks two things: the regions
 * and mullion bodies tile the frame's clear opening, and UpdateWaik leaves outline, regions, bars
 * and groups as they were. All draws come from the fixture's one generator, so each seed gives one
 * reproducible window. MakeWindow must run first, because the mullion and group helpers read
 * f_Regions and opening.
 */
#include "model/Windoor.h"
#include "model/WindoorRegion.h"

#include "WindoorAsserts.h"
#include "WindoorShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

using namespace windoortest;

namespace {

// Far end of the line given to AddTing for upright and level mullions, which start at 0 and run
// well past the 800–3000 sizes drawn in MakeWindow.
constexpr double kFar = 1000000;
// Parts left either side of a mullion are at least this wide.
constexpr double kMinPart = 250;

// Random windows with random mullions and sash groups, from a fixed seed.
class WindoorRandomTest : public ::testing::TestWithParam<unsigned> {
protected:
    // Seeded by the test parameter; every draw consumes from it in order, so reordering or adding
    // a draw changes every later window for a seed.
    std::mt19937 rng{GetParam()};
    TWindoor win;
    TRegion opening;  // the frame's clear opening, before any mullion

    // A fresh distribution per draw: Uniform gives a value in [lo, hi), Pick an integer with both
    // ends included.
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

    void MakeWindow()
    {
        const double W = Uniform(800, 3000);
        const double H = Uniform(800, 3000);
        TRegion outline;
        // Five cases; Pick returns 4 only for the eye outline in the default branch.
        switch (Pick(0, 4)) {
        case 0:
            outline = RectOutline(W, H);
            break;
        case 1:
            outline = TrapezoidOutline(W, H, Uniform(0, 0.3 * H), Uniform(0, 0.3 * H));
            break;
        case 2: {
            const double spring = Uniform(0.2, 0.4) * H;
            // The arch's rise is capped at the spring height, e.g. spring 400 and a drawn 600 give
            // a rise of 400.
            outline = ArchedOutline(W, H, spring, std::min(spring, Uniform(0.1, 0.4) * W));
            break;
        }
        case 3: {
            // The height passed is at least W / 2 + 1: with W 2400 and H 900 it is 1201 / 30.
            const QVector<TRegion> shapes = BuiltinShapeOutlines(W / 30, std::max(H, W / 2 + 1) / 30);
            outline = shapes[Pick(0, int(shapes.size()) - 1)];
            break;
        }
        default:
            outline = EyeOutline(W, Uniform(0.1, 0.4) * W, Uniform(0.2, 0.9) * W);
            break;
        }
        win.f_W = W;
        win.f_H = H;
        // The top and bottom inserts draw from 0–2, f_TIns only from 0–1.
        win.f_KIns = TInsertType(Pick(0, 2));
        win.f_TIns = TInsertType(Pick(0, 1));
        win.f_SIns = TInsertType(Pick(0, 2));
        win.f_YTIns = TInsertType(Pick(0, 2));
        // One profile per outline line, all sharing one width drawn from 40–80.
        win.CreateWK(outline, Profiles(int(outline.size()), Uniform(40, 80)));
        // A fatal assertion here only leaves this void helper, which is why the test wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(win.f_Regions.size(), 1);
        opening = win.f_Regions[0];
    }

    // A mullion across a random region, placed so that each side meets the
    // same two lines of the region (no corner within reach of the body).
    // False when the region drawn has no room for the kind drawn.
    bool AddRandomMullion()
    {
        const int r = Pick(0, win.GetFGHigh());
        const TRegion& region = win.f_Regions[r];
        const TBoundsF box = GetRegionBounds(region);
        // Width 40–80 in steps of 10, with an id numbered by the bars already present; h is the
        // half width the clearance checks use.
        const TXC xc{double(Pick(4, 8) * 10), QStringLiteral("t%1").arg(win.TS.size())};
        const double h = xc.Width / 2;
        const bool isFt = Chance(0.2);
        // Tests the start of every region line, i.e. every corner, for a distance above h + 1 from
        // the mullion's axis.
        const auto clearOfCorners = [&](auto distanceOf) {
            return std::all_of(region.cbegin(), region.cend(),
                               [&](const TLine& l) { return distanceOf(l.P1) > h + 1; });
        };
        switch (Pick(0, 2)) {
        case 0: {
            // Each side needs kMinPart plus half the bar: a 60 bar needs a box at least 560 wide,
            // and x is drawn between MinX + 280 and MaxX - 280.
            if (box.MaxX - box.MinX < 2 * (kMinPart + h))
                return false;
            const double x = Uniform(box.MinX + kMinPart + h, box.MaxX - kMinPart - h);
            if (!clearOfCorners([x](TPointF p) { return std::abs(p.X - x); }))
                return false;
            win.AddTing(x, 0, x, kFar, xc, r, isFt);
            return true;
        }
        case 1: {
            if (box.MaxY - box.MinY < 2 * (kMinPart + h))
                return false;
            const double y = Uniform(box.MinY + kMinPart + h, box.MaxY - kMinPart - h);
            if (!clearOfCorners([y](TPointF p) { return std::abs(p.Y - y); }))
                return false;
            win.AddTing(0, y, kFar, y, xc, r, isFt);
            return true;
        }
        default: {
            // A slanted mullion through the box centre at 25–65 degrees either way; d lies 100 to
            // the right along that slope, e.g. at 45 degrees d = c + (100, 100).
            if (box.MaxX - box.MinX < 3 * kMinPart || box.MaxY - box.MinY < 3 * kMinPart)
                return false;
            const TPointF c{(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2};
            const double angle = Uniform(25, 65) * (Chance(0.5) ? 1 : -1);
            const TPointF d{c.X + 100, c.Y + 100 * std::tan(angle * std::numbers::pi / 180)};
            if (!IsPointInOutline(region, c)
                || !clearOfCorners([&](TPointF p) { return GetPointLineDistance(p, c, d); }))
                return false;
            win.AddTing(c.X, c.Y, d.X, d.Y, xc, r, isFt);
            return true;
        }
        }
    }

    // Profile lists of the length the arrangement takes on the region.
    void AddRandomGroup(int r)
    {
        const TRegion& region = win.f_Regions[r];
        std::vector<TShanType> types{GD, PK2, LPK, RPK, TPK, BPK, LTPK, RTPK, ZPK, TL2,
                                     TL3, TL4, TBTL, BYH, BYS, PK2T, TL3DF};
        if (IsRectRegion(region)) {
            types.push_back(PKLT);
            types.push_back(PKRT);
        }
        const TShanType type = types[Pick(0, int(types.size()) - 1)];
        // 8 profiles for the sliding types, one per region line for GD, 4 for all others.
        int count = 4;
        if (type == TL2 || type == TL3 || type == TL4 || type == TL3DF)
            count = 8;
        else if (type == GD)
            count = int(region.size());
        TXCS clK, clT, clYt, clMb;
        for (int i = 0; i < count; ++i) {
            clK.append(TXC{Uniform(30, 70), QStringLiteral("k%1").arg(i)});
            clYt.append(TXC{Uniform(15, 25), QStringLiteral("y%1").arg(i)});
        }
        if (type == PKLT || type == PKRT || type == PK2T)
            clT.append(TXC{Uniform(60, 100), QStringLiteral("st")});
        // Blade profiles always for BYH and BYS, and in half the cases for the transom types.
        if (type == BYH || type == BYS || ((type == PKLT || type == PKRT || type == PK2T) && Chance(0.5)))
            clMb.append(TXC{Uniform(20, 40), QStringLiteral("mb")});
        win.AddShan({type, Uniform(0.3, 0.7)}, clK, clT, clYt, clMb, r, {}, {});
    }
};

}  // namespace

TEST_P(WindoorRandomTest, RebuildKeepsRegionsIndicesAndGroupsAndRegionsTileTheOpening)
{
    ASSERT_NO_FATAL_FAILURE(MakeWindow());
    const int mullions = Pick(0, 6);
    // AddRandomMullion may refuse a draw, so tries are capped at 50; the bool adds 1 only when a
    // mullion was placed.
    for (int placed = 0, tries = 0; placed < mullions && tries < 50; ++tries)
        placed += AddRandomMullion();
    // The editor adds groups once the regions are final, in any order.
    std::vector<int> regions(win.f_Regions.size());
    std::iota(regions.begin(), regions.end(), 0);
    // Shuffled with the fixture's generator, so the order stays fixed for a seed.
    std::shuffle(regions.begin(), regions.end(), rng);
    for (int r : regions) {
        if (Chance(0.6))
            AddRandomGroup(r);
    }

    // Bars with isFT set do not divide a region, so each of the other bars adds exactly one
    // region.
    const auto trueMullions =
        std::count_if(win.TS.cbegin(), win.TS.cend(), [](const TBar& b) { return !b.isFT; });
    ASSERT_EQ(win.f_Regions.size(), 1 + trueMullions);
    double covered = 0;
    for (const TRegion& region : win.f_Regions) {
        EXPECT_TRUE(geomtest::IsClosed(region, 0));
        EXPECT_GT(RegionArea(region), 0);
        EXPECT_EQ(NormaliseRegionStart(region), region);
        covered += RegionArea(region);
    }
    for (const TBar& bar : win.TS) {
        if (!bar.isFT)
            covered += MullionArea(bar, opening);
    }
    // Region areas plus the bodies of the dividing mullions must equal the opening's area, to a
    // relative 1e-6.
    EXPECT_NEAR(covered, RegionArea(opening), 1e-6 * RegionArea(opening));

    // A copy taken before the rebuild; the comparisons below allow the default tolerance of 1e-6.
    const TWindoor before = win;
    win.UpdateWaik();
    EXPECT_EQ(win.WK, before.WK);
    EXPECT_TRUE(RegionListsNear(win.f_Regions, before.f_Regions));
    EXPECT_TRUE(BarListsNear(win.TS, before.TS));
    EXPECT_TRUE(GroupListsNear(win.SS, before.SS));
}

// Seeds 1 to 40; the range's upper end is excluded.
INSTANTIATE_TEST_SUITE_P(WindoorSeeds, WindoorRandomTest, ::testing::Range(1u, 41u));
