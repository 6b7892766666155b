#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include "GeomAsserts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

// Comparisons of regions, bars and sash groups within a tolerance (a rebuilt
// window recomputes its geometry and may differ in the last bits), and areas
// of outlines with arcs.
namespace windoortest {

using geomtest::Near;
using geomtest::Str;

inline bool Close(double a, double b, double tol) { return std::abs(a - b) <= tol; }

inline testing::AssertionResult LinesNear(const TLine& a, const TLine& b, double tol)
{
    if (!Near(a.P1, b.P1, tol) || !Near(a.P2, b.P2, tol) || a.IsHas != b.IsHas
        || IsArc(a) != IsArc(b))
        return testing::AssertionFailure() << Str(a) << " is not " << Str(b);
    if (IsArc(a)
        && (!Close(a.Arc.H, b.Arc.H, tol) || !Close(a.Arc.R, b.Arc.R, tol)
            || !Close(a.Arc.A, b.Arc.A, tol) || !Near(a.Arc.O, b.Arc.O, tol)))
        return testing::AssertionFailure() << "arc data of " << Str(a) << " differ";
    return testing::AssertionSuccess();
}

// Element-wise comparison of two lists with a comparison returning an
// assertion result.
template <typename List, typename Compare>
testing::AssertionResult ListsNear(const List& a, const List& b, Compare compare,
                                   const char* what)
{
    if (a.size() != b.size())
        return testing::AssertionFailure() << what << ": " << a.size() << " vs " << b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (auto r = compare(a[i], b[i]); !r)
            return r << " (" << what << " " << i << ")";
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult RegionsNear(const TRegion& a, const TRegion& b, double tol = 1e-6)
{
    return ListsNear(a, b, [tol](const TLine& x, const TLine& y) { return LinesNear(x, y, tol); },
                     "line");
}

inline testing::AssertionResult RegionListsNear(const TRegions& a, const TRegions& b,
                                                double tol = 1e-6)
{
    return ListsNear(a, b, [tol](const TRegion& x, const TRegion& y) { return RegionsNear(x, y, tol); },
                     "region");
}

inline testing::AssertionResult BarsNear(const TBar& a, const TBar& b, double tol)
{
    if (a.RIndex != b.RIndex || !(a.XC == b.XC) || !(a.CutType == b.CutType) || a.isFT != b.isFT)
        return testing::AssertionFailure() << "bar " << Str(a.L1) << " differs in its attributes";
    if (auto r = LinesNear(a.L1, b.L1, tol); !r)
        return r << " (L1)";
    if (auto r = LinesNear(a.L2, b.L2, tol); !r)
        return r << " (L2)";
    return testing::AssertionSuccess();
}

inline testing::AssertionResult BarListsNear(const TBarArr& a, const TBarArr& b, double tol = 1e-6)
{
    return ListsNear(a, b, [tol](const TBar& x, const TBar& y) { return BarsNear(x, y, tol); }, "bar");
}

inline testing::AssertionResult GroupsNear(const WdxShan& a, const WdxShan& b, double tol = 1e-6)
{
    if (a.RIndex != b.RIndex || !(a.ShuX == b.ShuX) || !(a.ShaShan == b.ShaShan) || !(a.FaBl == b.FaBl))
        return testing::AssertionFailure() << "group attributes differ";
    return ListsNear(
        a.Shans, b.Shans,
        [tol](const TShan& x, const TShan& y) -> testing::AssertionResult {
            if (x.OpenDir != y.OpenDir || x.MB.size() != y.MB.size())
                return testing::AssertionFailure() << "marker or louvers differ";
            for (qsizetype i = 0; i < x.MB.size(); ++i) {
                if (!(x.MB[i].XC == y.MB[i].XC) || x.MB[i].Count != y.MB[i].Count
                    || !Near(x.MB[i].P1, y.MB[i].P1, tol) || !Near(x.MB[i].P2, y.MB[i].P2, tol))
                    return testing::AssertionFailure() << "louver " << i << " differs";
            }
            if (auto r = BarListsNear(x.SK, y.SK, tol); !r)
                return r << " (SK)";
            if (auto r = BarListsNear(x.ST, y.ST, tol); !r)
                return r << " (ST)";
            if (auto r = BarListsNear(x.YT, y.YT, tol); !r)
                return r << " (YT)";
            return RegionsNear(x.Region, y.Region, tol);
        },
        "sash");
}

inline testing::AssertionResult GroupListsNear(const WdxShans& a, const WdxShans& b, double tol = 1e-6)
{
    return ListsNear(a, b, [tol](const WdxShan& x, const WdxShan& y) { return GroupsNear(x, y, tol); },
                     "group");
}

// Area between the chord P → Q and the circle of radius R through both.
inline double ArcSegmentArea(TPointF P, TPointF Q, double R)
{
    const double theta = 2 * std::asin(std::min(1.0, GetDistance(P, Q) / (2 * R)));
    return R * R / 2 * (theta - std::sin(theta));
}

// Area between an arc line and its chord; the larger segment when the
// centre lies on the bulge side (more than half a circle).
inline double ArcLineSegmentArea(const TLine& arc)
{
    const double minor = ArcSegmentArea(arc.P1, arc.P2, arc.Arc.R);
    if (GetSide(arc.Arc.O, arc.P1, arc.P2) > 0)
        return std::numbers::pi * arc.Arc.R * arc.Arc.R - minor;
    return minor;
}

// Area of a correctly oriented outline; its arcs bulge outwards.
inline double RegionArea(const TRegion& region)
{
    double area = -geomtest::SignedArea(region);
    for (const TLine& line : region) {
        if (IsArc(line))
            area += ArcLineSegmentArea(line);
    }
    return area;
}

// Area of a mullion's body: the quadrilateral of its edges, plus the arc
// sliver at an end that lies on one of the given arcs.
inline double MullionArea(const TBar& bar, const TRegion& arcsOf)
{
    const TRegion quad{MakeLine(bar.L1.P1.X, bar.L1.P1.Y, bar.L1.P2.X, bar.L1.P2.Y),
                       MakeLine(bar.L1.P2.X, bar.L1.P2.Y, bar.L2.P2.X, bar.L2.P2.Y),
                       MakeLine(bar.L2.P2.X, bar.L2.P2.Y, bar.L2.P1.X, bar.L2.P1.Y),
                       MakeLine(bar.L2.P1.X, bar.L2.P1.Y, bar.L1.P1.X, bar.L1.P1.Y)};
    double area = std::abs(geomtest::SignedArea(quad));
    for (const TLine& arc : arcsOf) {
        if (!IsArc(arc))
            continue;
        const auto onCircle = [&](TPointF p) { return Close(GetDistance(p, arc.Arc.O), arc.Arc.R, 1e-6); };
        if (onCircle(bar.L1.P1) && onCircle(bar.L2.P1))
            area += ArcSegmentArea(bar.L1.P1, bar.L2.P1, arc.Arc.R);
        if (onCircle(bar.L1.P2) && onCircle(bar.L2.P2))
            area += ArcSegmentArea(bar.L1.P2, bar.L2.P2, arc.Arc.R);
    }
    return area;
}

}  // namespace windoortest
