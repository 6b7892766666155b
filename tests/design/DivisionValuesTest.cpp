/*
 * Checks that ProposedSegments turns segment lengths into whole-number texts that still add up to
 * the total. For example, 562.5 + 937.5 becomes 563 + 937, and a total with decimals (1000.5)
 * keeps the fraction on the last segment. An empty list gives an empty list.
 */
#include "design/DivisionValues.h"

#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values as quoted text when a comparison fails.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

TEST(DivisionValues, ProposedSegmentsAreWholeAndAddUpToTheSize)
{
    const struct {
        const char* name;
        QVector<double> lengths;
        QStringList values;
    } cases[] = {
        {"two halves rounding up", {562.5, 937.5}, {"563", "937"}},
        {"thirds", {400.4, 400.4, 400.2}, {"400", "401", "400"}},
        {"whole lengths stay", {600, 300, 300}, {"600", "300", "300"}},
        {"a size with decimals keeps them on the last", {500.3, 500.2}, {"500", "500.5"}},
        {"one segment is the size", {1500}, {"1500"}},
        {"no segments", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProposedSegments(c.lengths), c.values) << c.name;
    }
}
