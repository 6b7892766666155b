#include "model/Ting.h"
#include "model/UShan.h"
#include "model/WindoorRegion.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <random>

// Frames and sash groups over many random rectangles: whatever the sizes,
// widths, ratio and joint, every inner edge stays inside its ring and every
// glazed outline is a closed outline with its interior on the negative side.

namespace {

constexpr double kTol = 1e-6;
constexpr int kRounds = 300;

struct TRandomWindow {
    std::mt19937 rng{20240611};

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    TXCS Profiles(int count, double lo, double hi)
    {
        TXCS list;
        for (int i = 0; i < count; ++i)
            list.append(TXC{Uniform(lo, hi), QString::number(i)});
        return list;
    }
    TInsertType Joint() { return TInsertType(std::uniform_int_distribution<int>(0, 2)(rng)); }
};

// Inner edges of a ring of straight bars lie inside the box of the outer
// edges, on the interior side of their own outer line, at the profile width.
void ExpectRingInside(const TBarArr& ring)
{
    TRegion outer;
    for (const TBar& bar : ring)
        outer.append(bar.L1);
    const TBoundsF box = GetRegionBounds(outer);
    for (const TBar& bar : ring) {
        for (const TPointF& p : {bar.L2.P1, bar.L2.P2}) {
            EXPECT_GE(p.X, box.MinX - kTol);
            EXPECT_LE(p.X, box.MaxX + kTol);
            EXPECT_GE(p.Y, box.MinY - kTol);
            EXPECT_LE(p.Y, box.MaxY + kTol);
            EXPECT_LT(GetSide(p, bar.L1.P1, bar.L1.P2), 0);
            EXPECT_NEAR(GetPointLineDistance(p, bar.L1.P1, bar.L1.P2), bar.XC.Width, kTol);
        }
    }
}

void ExpectGlazedOutline(const TRegion& outline)
{
    EXPECT_TRUE(geomtest::IsClosed(outline, kTol));
    EXPECT_LT(geomtest::SignedArea(outline), 0);
}

TRegion InnerEdges(const TBarArr& ring)
{
    TRegion inner;
    for (const TBar& bar : ring)
        inner.append(bar.L2);
    return inner;
}

int SashCount(TShanType type)
{
    switch (type) {
    case PK2:
    case TL2:
    case TBTL:
    case PK2T:
        return 2;
    case TL3:
    case TL3DF:
        return 3;
    case TL4:
        return 4;
    default:
        return 1;
    }
}

}  // namespace

TEST(RingProperty, FramesOnRandomRectangles)
{
    TRandomWindow random;
    for (int round = 0; round < kRounds; ++round) {
        const double x0 = random.Uniform(0, 500);
        const double y0 = random.Uniform(0, 500);
        const double x1 = x0 + random.Uniform(300, 3000);
        const double y1 = y0 + random.Uniform(300, 3000);
        const TRegion outline = MakeRectRegion(x0, y0, x1, y1);
        const TXCS widths = random.Profiles(4, 10, 90);
        TBarArr bars;
        for (int i = 0; i < 4; ++i)
            bars.append(MakeBar(widths[i], 1, outline[i], false));
        SCOPED_TRACE(round);

        for (TInsertType style : {D45, D90SYH, D90HYS}) {
            TBarArr ring = bars;
            BuildFrame(ring, style);
            ExpectRingInside(ring);
        }
        TBarArr mitred = bars;
        BuildFrame(mitred, D45);
        const TRegion opening = InnerEdges(mitred);
        ExpectGlazedOutline(opening);
        const TBoundsF box = GetRegionBounds(opening);
        EXPECT_NEAR(box.MinX, x0 + widths[0].Width, kTol);
        EXPECT_NEAR(box.MaxY, y1 - widths[1].Width, kTol);
        EXPECT_NEAR(box.MaxX, x1 - widths[2].Width, kTol);
        EXPECT_NEAR(box.MinY, y0 + widths[3].Width, kTol);
    }
}

// Frames on arched windows (a horseshoe arch when the top goes more than
// half way round) and on eyes (two arcs over one chord, the lower one of any
// depth): every arc bar's inner edge lies on the circle R − W with its ends
// inside the outline, and the clear opening is a closed outline around the
// middle of the chord.
TEST(RingProperty, FramesOnRandomArcsOfAnyDepth)
{
    TRandomWindow random;
    for (int round = 0; round < kRounds; ++round) {
        const double chord = random.Uniform(600, 2000);
        const double x0 = random.Uniform(0, 500) + chord;  // room for a bulge wider than the chord
        const double y0 = random.Uniform(0, 500) + chord;
        const double top = random.Uniform(0.1, 0.9) * chord;
        TRegion outline;
        if (round % 2 == 0) {
            outline = MakeRectRegion(x0, y0, x0 + chord, y0 + random.Uniform(300, 2000));
            outline[3] = MakeArcLine({x0 + chord, y0}, {x0, y0}, top, true);
        } else {
            outline = {MakeArcLine({x0, y0}, {x0 + chord, y0}, random.Uniform(0.1, 0.9) * chord, true),
                       MakeArcLine({x0 + chord, y0}, {x0, y0}, top, true)};
        }
        const double width = random.Uniform(20, 0.09 * chord);
        TBarArr bars;
        for (const TLine& line : outline)
            bars.append(MakeBar(TXC{width, QStringLiteral("k")}, 1, line, false));
        SCOPED_TRACE(round);

        for (TInsertType style : {D45, D90SYH, D90HYS}) {
            TBarArr ring = bars;
            BuildFrame(ring, style);
            // Square corners put the ends of through bars on the outline;
            // corners with an arc are always mitred.
            for (const TBar& bar : ring) {
                if (!IsArc(bar.L1))
                    continue;
                for (const TPointF& p : {bar.L2.P1, bar.L2.P2})
                    EXPECT_TRUE(IsPointInOutline(outline, p)) << geomtest::Str(p);
                EXPECT_EQ(bar.L2.Arc.R, bar.L1.Arc.R - width);
                EXPECT_NEAR(GetDistance(bar.L2.P1, bar.L2.Arc.O), bar.L2.Arc.R, kTol);
                EXPECT_NEAR(GetDistance(bar.L2.P2, bar.L2.Arc.O), bar.L2.Arc.R, kTol);
                EXPECT_LT(GetArcLength(bar.L2), GetArcLength(bar.L1));
            }
        }
        TBarArr mitred = bars;
        BuildFrame(mitred, D45);
        const TRegion opening = BuildInitialRegion(mitred);
        EXPECT_TRUE(geomtest::IsClosed(opening, kTol));
        const TPointF outerApex = GetArcMidPoint(mitred.last().L1);
        const TPointF innerApex = GetArcMidPoint(mitred.last().L2);
        const TPointF inTheTopBar{(outerApex.X + innerApex.X) / 2, (outerApex.Y + innerApex.Y) / 2};
        EXPECT_FALSE(IsPointInOutline(opening, inTheTopBar));
        EXPECT_TRUE(IsPointInOutline(opening, {x0 + chord / 2, y0}));
    }
}

TEST(RingProperty, SashGroupsOnRandomRectangles)
{
    TRandomWindow random;
    for (int round = 0; round < kRounds; ++round) {
        const double x0 = random.Uniform(0, 500);
        const double y0 = random.Uniform(0, 500);
        const TRegion region =
            MakeRectRegion(x0, y0, x0 + random.Uniform(1200, 3000), y0 + random.Uniform(1200, 3000));
        const TBoundsF area = GetRegionBounds(region);
        const TShuX base{GD, random.Uniform(0.3, 0.7)};
        const TXCS clK = random.Profiles(8, 30, 70);
        const TXCS clT = random.Profiles(1, 40, 100);
        const TXCS clYt = random.Profiles(8, 10, 30);
        // None, one or two blade profiles for the divided sashes; louvers
        // always get one.
        const TXCS clMb = random.Profiles(round % 3, 20, 60);
        const TXCS louverBlades = random.Profiles(1, 20, 60);
        const TInsertType joint = random.Joint();
        SCOPED_TRACE(round);

        for (int type = GD; type <= TL3DF; ++type) {
            SCOPED_TRACE(type);
            TShuX shuX = base;
            shuX.ShanType = TShanType(type);
            const bool louver = type == BYH || type == BYS;
            const WdxShan group = BuildShanGroup(region, shuX, 0, clK, clT, clYt, louver ? louverBlades : clMb,
                                                 TShSh{}, TFaBolis{}, joint, joint)
                                      .value();
            ASSERT_EQ(group.Shans.size(), SashCount(shuX.ShanType));
            for (const TShan& shan : group.Shans) {
                ExpectGlazedOutline(shan.Region);
                const TBoundsF glazed = GetRegionBounds(shan.Region);
                EXPECT_GE(glazed.MinX, area.MinX - kTol);
                EXPECT_LE(glazed.MaxX, area.MaxX + kTol);
                EXPECT_GE(glazed.MinY, area.MinY - kTol);
                EXPECT_LE(glazed.MaxY, area.MaxY + kTol);
                ExpectRingInside(shan.SK);
                ExpectRingInside(shan.YT.mid(0, 4));
                ExpectRingInside(shan.YT.mid(4));
                if (joint == D45 && !shan.YT.isEmpty())
                    ExpectGlazedOutline(InnerEdges(shan.YT.mid(0, 4)));
                for (const TBar& mullion : shan.ST) {
                    EXPECT_LT(mullion.L1.P1.Y, mullion.L2.P1.Y);
                    EXPECT_LT(mullion.L1.P1.X, mullion.L1.P2.X);
                    EXPECT_GE(mullion.L1.P1.Y, glazed.MinY);
                    EXPECT_LE(mullion.L2.P1.Y, glazed.MaxY);
                }
                for (const TMB& blades : shan.MB) {
                    EXPECT_LT(blades.P1.X, blades.P2.X);
                    EXPECT_LT(blades.P1.Y, blades.P2.Y);
                    EXPECT_GE(blades.Count, 1);
                }
            }
        }
    }
}
