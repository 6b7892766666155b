/*
 * Checks TRankSet and TD2KindTree against brute-force lists. Each randomized test seeds a Mersenne
 * Twister from the size and applies 400 random toggles. After each toggle it compares counts, rank
 * queries and fit queries with a std::set or a linear scan of the member flags. A further
 * kind-tree test checks that a rectangle of exactly a kind's decimal sides finds that kind and
 * nothing larger.
 */
#include "optimize/D2KindTree.h"
#include "optimize/OptRankSet.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

// Both structures against plain lists under random changes, at sizes around
// powers of two, where the index arithmetic goes wrong first.
const int kSizes[] = {1, 2, 7, 64, 65, 300, 1000};

TEST(RankSet, AgreesWithAnOrderedSet)
{
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        // Seeded by size so a failure repeats. About two in three positions start as members.
        std::mt19937 rng(static_cast<unsigned>(size));
        std::vector<char> member(static_cast<size_t>(size));
        std::set<int> reference;
        for (int pos = 0; pos < size; ++pos) {
            member[size_t(pos)] = rng() % 3 != 0;
            if (member[size_t(pos)])
                reference.insert(pos);
        }
        TRankSet set;
        set.Assign(member);
        for (int step = 0; step < 400; ++step) {
            // Each step flips one position in both the set and the reference.
            const int pos = int(rng() % unsigned(size));
            if (set.Contains(pos)) {
                set.Erase(pos);
                reference.erase(pos);
            } else {
                set.Insert(pos);
                reference.insert(pos);
            }
            ASSERT_EQ(set.Count(), int(reference.size()));
            // end runs up to size inclusive, so CountBelow is also asked for the whole set.
            const int end = int(rng() % unsigned(size + 1));
            EXPECT_EQ(set.CountBelow(end), int(std::distance(reference.begin(), reference.lower_bound(end))));
            int rank = 0;
            // Select(r) must give the r-th smallest member for every rank from 0 up to Count - 1.
            for (const int member : reference)
                ASSERT_EQ(set.Select(rank++), member);
        }
    }
}

TEST(RankSet, ClearedSetHoldsNothing)
{
    TRankSet set;
    // Clear(10) empties the set while still accepting positions 0 to 9, so the last one can be
    // inserted and selected.
    set.Clear(10);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.CountBelow(10), 0);
    set.Insert(9);
    EXPECT_TRUE(set.Contains(9));
    EXPECT_EQ(set.Select(0), 9);
}

// Reference fit. A turnable kind is stored with a <= b, so it fits when a fits the shorter side
// and b the longer one. An unturnable kind must fit as given.
bool Fits(const TD2KindTree::TKind& k, double length, double width)
{
    if (k.turnable)
        return k.a <= std::min(length, width) && k.b <= std::max(length, width);
    return k.a <= length && k.b <= width;
}

TEST(KindTree, FindsTheKindsAListScanFinds)
{
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        std::mt19937 rng(static_cast<unsigned>(size) + 100);
        std::uniform_int_distribution<int> side(100, 2000);
        std::vector<TD2KindTree::TKind> kinds;
        std::vector<char> member;
        for (int pos = 0; pos < size; ++pos) {
            // Half the kinds on a falling line: none beats another on both
            // sides, more than a node can keep apart.
            const bool onLine = pos % 2 == 0;
            // On the line, x rises from 100 while y falls from 2000. For size 64 at pos 32, x =
            // 550 and y = 1550.
            const double x = onLine ? 100 + 900.0 * pos / size : side(rng);
            const double y = onLine ? 2000 - 900.0 * pos / size : side(rng);
            const bool turnable = rng() % 4 != 0;
            // Turnable kinds are stored short side first, as Fits expects.
            kinds.push_back(turnable ? TD2KindTree::TKind{std::min(x, y), std::max(x, y), true}
                                     : TD2KindTree::TKind{x, y, false});
            member.push_back(rng() % 3 != 0);
        }
        TD2KindTree tree;
        tree.Assign(kinds, member);
        std::vector<int> found;
        for (int step = 0; step < 400; ++step) {
            const int pos = int(rng() % unsigned(size));
            // Held kinds are removed at random by Erase or by Hide, and either way they must leave
            // counts and fits. Absent kinds are inserted.
            if (tree.Contains(pos) && rng() % 2 == 0)
                tree.Erase(pos);
            else if (tree.Contains(pos))
                tree.Hide(pos);
            else
                tree.Insert(pos);
            member[size_t(pos)] = !member[size_t(pos)];

            const double length = side(rng);
            const double width = side(rng);
            std::vector<int> expected;
            std::vector<int> held;
            for (int k = 0; k < size; ++k) {
                if (!member[size_t(k)])
                    continue;
                held.push_back(k);
                if (Fits(kinds[size_t(k)], length, width))
                    expected.push_back(k);
            }
            ASSERT_EQ(tree.Count(), int(held.size()));
            // AllFits must list fitting positions in ascending order, and FirstFit must return the
            // lowest of them. MayFit is only required to be true when something fits.
            tree.AllFits(length, width, found);
            EXPECT_EQ(found, expected);
            EXPECT_EQ(tree.FirstFit(length, width), expected.empty() ? -1 : expected.front());
            if (!expected.empty()) {
                EXPECT_TRUE(tree.MayFit(length, width));
            }
            // Select(rank) walks the held positions in ascending order.
            for (size_t rank = 0; rank < held.size(); ++rank)
                ASSERT_EQ(tree.Select(int(rank)), held[rank]);
            // A uniform draw over the list is uniform over the kinds held
            // only when the list holds each of them exactly once.
            std::vector<int> listed;
            for (int index = 0; index < tree.Count(); ++index)
                listed.push_back(tree.Listed(index));
            std::sort(listed.begin(), listed.end());
            ASSERT_EQ(listed, held);
        }
    }
}

// Sides that no float holds exactly: a rectangle of exactly a kind's sides
// still takes it, turned or not, among many other kinds.
TEST(KindTree, RectangleOfExactlyAKindsSidesTakesIt)
{
    const double sides[][2] = {{1234.567, 2345.678}, {300.1, 300.1}, {999.999, 1000.001}, {0.3, 4321.9}};
    for (const auto& side : sides) {
        for (const bool turnable : {true, false}) {
            SCOPED_TRACE(testing::Message() << side[0] << " x " << side[1] << (turnable ? " turnable" : ""));
            // The kind sits among others that are all too large for it.
            std::vector<TD2KindTree::TKind> kinds(200, TD2KindTree::TKind{5000, 6000, true});
            // Every other kind is 5000 x 6000, larger than any rectangle tried, so the only
            // possible fit is position 137.
            const int pos = 137;
            kinds[pos] = {side[0], side[1], turnable};
            TD2KindTree tree;
            tree.Assign(kinds, std::vector<char>(kinds.size(), 1));
            std::vector<int> found;
            tree.AllFits(side[0], side[1], found);
            EXPECT_EQ(found, std::vector<int>{pos});
            EXPECT_EQ(tree.FirstFit(side[0], side[1]), pos);
            // Swapped sides find an unturnable kind only when it is square.
            EXPECT_EQ(tree.FirstFit(side[1], side[0]), turnable || side[0] == side[1] ? pos : -1);
            // A length one step below the kind's first side must miss, so fits are compared
            // without slack.
            EXPECT_EQ(tree.FirstFit(std::nextafter(side[0], 0.0), side[1]), -1);
        }
    }
}

} // namespace
