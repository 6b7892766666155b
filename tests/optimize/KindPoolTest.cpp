#include "optimize/D1KindPool.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

struct PoolCase {
    const char* name;
    int kinds;
    int lengthSteps; // distinct lengths to draw from: few make runs of equal lengths
    double kerf;
};

void PrintTo(const PoolCase& c, std::ostream* os)
{
    *os << c.name;
}

class KindPool : public testing::TestWithParam<PoolCase> {};

// A whole candidate's worth of fillings, taken piece by piece, against a
// plain record of what each kind has left: every filling keeps to the
// pieces left, fits the bar, and stops only when no kind left fits; the pool
// stays sorted and keeps every kind's count through its compactions.
TEST_P(KindPool, FillsWithinWhatIsLeftUntilNothingFits)
{
    const PoolCase& c = GetParam();
    std::mt19937 rng(static_cast<unsigned>(c.kinds));
    std::vector<double> lengths;
    for (int k = 0; k < c.kinds; ++k)
        lengths.push_back(200 + 2200.0 * int(rng() % unsigned(c.lengthSteps)) / c.lengthSteps);
    std::vector<int> kinds(lengths.size());
    for (size_t k = 0; k < kinds.size(); ++k)
        kinds[k] = int(k);
    std::stable_sort(kinds.begin(), kinds.end(), [&](int a, int b) { return lengths[size_t(a)] < lengths[size_t(b)]; });
    std::map<int, int> left;
    TD1KindPool pool;
    pool.Clear();
    for (const int k : kinds) {
        left[k] = 1 + int(rng() % 4);
        pool.Add(lengths[size_t(k)], k, left[k], k);
    }
    pool.Seal(c.kerf);

    const double bar = 6000;
    TLcg draws(7);
    std::vector<int> placed(size_t(pool.MostPieces(bar)));
    while (pool.Count() > 0) {
        int pieces = 0;
        const double use = pool.Fill(bar, draws, placed.data(), pieces);
        ASSERT_GT(pieces, 0);
        std::vector<int> taken(size_t(pool.Size()), 0);
        double sum = 0;
        for (int i = 0; i < pieces; ++i) {
            ++taken[size_t(placed[size_t(i)])];
            sum += pool.Length(placed[size_t(i)]) + c.kerf;
        }
        EXPECT_DOUBLE_EQ(use, sum);
        EXPECT_LE(use, bar + c.kerf);
        for (int pos = 0; pos < pool.Size(); ++pos) {
            const int count = taken[size_t(pos)];
            ASSERT_LE(count, pool.Left(pos)) << pos;
            if (count < pool.Left(pos)) {
                ASSERT_GT(pool.Length(pos) + c.kerf, bar + c.kerf - use) << "kind left that fits at " << pos;
            }
        }
        for (int pos = 0; pos < pool.Size(); ++pos) {
            if (taken[size_t(pos)] > 0) {
                left[pool.Kind(pos)] -= taken[size_t(pos)];
                pool.Take(pos, taken[size_t(pos)]);
            }
        }
        pool.CompactIfSparse();

        int held = 0;
        for (int pos = 0; pos < pool.Size(); ++pos) {
            if (pos > 0) {
                ASSERT_LE(pool.Length(pos - 1), pool.Length(pos));
            }
            ASSERT_EQ(pool.Left(pos), left[pool.Kind(pos)]) << pos;
            held += pool.Left(pos) > 0;
        }
        ASSERT_EQ(pool.Count(), held);
        ASSERT_EQ(held, int(std::count_if(left.begin(), left.end(), [](const auto& e) { return e.second > 0; })));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KindPool,
                         testing::Values(PoolCase{"Few", 12, 1000, 5}, PoolCase{"Hundreds", 700, 5000, 5},
                                         PoolCase{"ManyOfEqualLength", 600, 7, 3}, PoolCase{"NoKerf", 300, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first piece of a filling is any kind left that fits, each as likely,
// never one too long: with every kind left and after most of a large pool
// has run out without being compacted.
TEST(KindPoolDraw, FirstPieceIsUniformAmongTheKindsLeftThatFit)
{
    struct DrawCase {
        int kinds;
        int spentEvery; // 0: none spent
    };
    for (const DrawCase c : {DrawCase{10, 0}, DrawCase{400, 0}, DrawCase{400, 3}}) {
        SCOPED_TRACE(c.kinds * 10 + c.spentEvery);
        TD1KindPool pool;
        pool.Clear();
        for (int k = 0; k < c.kinds; ++k)
            pool.Add(100 + k, k, 2, k);
        pool.Seal(5);
        int fitting = 0;
        const double bar = 100 + 0.6 * c.kinds;
        for (int pos = 0; pos < pool.Size(); ++pos) {
            if (c.spentEvery > 0 && pos % c.spentEvery != 0)
                pool.Take(pos, 2);
            else if (pool.Length(pos) <= bar)
                ++fitting;
        }
        std::vector<int> first(size_t(pool.Size()), 0);
        std::vector<int> placed(size_t(pool.MostPieces(bar)));
        TLcg draws(11);
        const int fills = 300 * fitting;
        for (int i = 0; i < fills; ++i) {
            int pieces = 0;
            pool.Fill(bar, draws, placed.data(), pieces);
            ASSERT_GE(pieces, 1);
            ++first[size_t(placed[0])];
        }
        for (int pos = 0; pos < pool.Size(); ++pos) {
            const bool drawable = pool.Left(pos) > 0 && pool.Length(pos) <= bar;
            if (!drawable)
                EXPECT_EQ(first[size_t(pos)], 0) << pos;
            else
                EXPECT_NEAR(first[size_t(pos)], 300, 75) << pos;
        }
    }
}

} // namespace
