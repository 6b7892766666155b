#include "storage/DocNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

TEST(DocNumber, ShortestFormWithFifteenSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1500, "1500"},
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {-1, "-1"},
        {100, "100"},
        {123456789012345.6, "123456789012346"},
        // Rounding to 15 digits can carry into a new leading digit.
        {999999.9999999999, "1000000"},
        // Exponent form below 0.00001 and from 1E15 up.
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {0.000001, "1E-6"},
        {-0.0000015, "-1.5E-6"},
        {0.0000099999999999999999, "0.00001"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        // Rounding up would leave the double range: the digits are cut.
        {std::numeric_limits<double>::max(), "1.79769313486231E308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486231E308"},
        {1.797693134862315e308, "1.79769313486231E308"},
        {1.79769313486231e308, "1.79769313486231E308"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDocReal(c.value).toStdString(), c.text) << c.text;
}

// Whatever finite value the writers format, the readers' number conversion
// takes back as a finite value: random bit patterns cover every exponent,
// subnormals included.
TEST(DocNumber, EveryFiniteValueReadsBack)
{
    using Limits = std::numeric_limits<double>;
    std::vector<double> values{Limits::denorm_min(), -Limits::denorm_min(), 1e-310, Limits::min(), Limits::max(),
                               -Limits::max(), std::nextafter(Limits::max(), 0.0), 9.99999999999999949e14};
    std::mt19937_64 random(13);
    while (values.size() < 20000) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (const double v : values) {
        const QString text = FormatDocReal(v);
        bool ok = false;
        const double back = text.toDouble(&ok);
        ASSERT_TRUE(ok && std::isfinite(back)) << text.toStdString();
        EXPECT_EQ(FormatDocReal(back), text);
    }
}
