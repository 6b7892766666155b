#pragma once
#include "model/Jihe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

// Assertions on geometry records that print coordinates on failure.
namespace geomtest {

inline std::string Str(TPointF p)
{
    std::ostringstream text;
    text.precision(17);
    text << '(' << p.X << ", " << p.Y << ')';
    return text.str();
}

inline std::string Str(const TLine& line) { return Str(line.P1) + "->" + Str(line.P2); }

inline testing::AssertionResult Near(TPointF actual, TPointF expected, double tol = 1e-9)
{
    if (std::abs(actual.X - expected.X) <= tol && std::abs(actual.Y - expected.Y) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Str(actual) << " is not " << Str(expected);
}

inline testing::AssertionResult LineIs(const TLine& line, TPointF p1, TPointF p2, double tol = 0)
{
    if (Near(line.P1, p1, tol) && Near(line.P2, p2, tol))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Str(line) << " is not " << Str(p1) << "->" << Str(p2);
}

// Every line ends where the next starts, and the last where the first starts.
inline testing::AssertionResult IsClosed(const TRegion& region, double tol = 1e-6)
{
    if (region.isEmpty())
        return testing::AssertionFailure() << "empty outline";
    for (qsizetype i = 0; i < region.size(); ++i) {
        const TLine& next = region[(i + 1) % region.size()];
        if (!Near(region[i].P2, next.P1, tol))
            return testing::AssertionFailure()
                   << "line " << i << " " << Str(region[i]) << " does not reach " << Str(next);
    }
    return testing::AssertionSuccess();
}

// Shoelace sum over the line ends: negative when the interior lies on the
// negative side of GetSide.
inline double SignedArea(const TRegion& region)
{
    double sum = 0;
    for (const TLine& line : region)
        sum += line.P1.X * line.P2.Y - line.P2.X * line.P1.Y;
    return sum / 2;
}

}  // namespace geomtest
