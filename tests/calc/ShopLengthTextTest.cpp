#include "calc/NumberText.h"

#include <gtest/gtest.h>

// Lengths on the shop lists: the setting's decimals, and never fewer than the
// stored value holds, so different stored lengths never print alike.
TEST(ShopLengthText, SettingDecimalsWithoutLosingStoredDigits)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {1500, 0, "1500.0"},      // one decimal always shown
        {1513.3, 0, "1513.3"},
        {1513.25, 0, "1513.25"},  // stored with two decimals: both printed
        {0.125, 0, "0.125"},
        {1500, 1, "1500"},        // whole millimetres
        {1513.25, 1, "1513.25"},  // stored before the setting changed
        {1234, 2, "1234"},
        {1234.5, 2, "1234.5"},
        {999.5, 7, "999.5"},      // an unknown setting prints the stored form
        {1500, 7, "1500"},
        {0.1 + 0.2, 0, "0.3"},    // sums carry no binary noise into the text
        {-0.0, 0, "0.0"},
        {-12.75, 0, "-12.75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopLengthText(c.value, c.precision), QString::fromLatin1(c.text)) << c.value << " / " << c.precision;
}
