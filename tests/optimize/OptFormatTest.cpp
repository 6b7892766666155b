/*
 * Checks that FormatDecimals prints fixed decimals with a point, rounding halves away from zero.
 */
#include "optimize/OptFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatDecimals, RoundsHalvesAwayFromZeroWithAPoint)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 56.625 and 0.125 are exact halves. −0.001 rounds to zero and prints without a minus sign.
    const Case cases[] = {{12.26, 1, "12.3"},  {940, 1, "940.0"},    {56.625, 2, "56.63"}, {96.449, 1, "96.4"},
                          {0.125, 2, "0.13"},  {-0.125, 2, "-0.13"}, {-0.001, 2, "0.00"},  {100, 2, "100.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), QLatin1String(c.text)) << c.value;
}

} // namespace
