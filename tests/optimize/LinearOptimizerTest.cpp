/*
 * Pins down the linear optimizer's behaviour: how kerf counts against a bar, pieces too long for
 * any stock, the one-kind limit, determinism across seeds and thread counts, stock limits, and
 * refusal of bad input. Unit checks of the result-building and text helpers follow. The run tests
 * read the plan from LinearRun's ga.Result(). The helper tests build patterns by hand with Pattern
 * and pass them to BuildD1Result or to TD1Result's own methods. The last test fixes a
 * workshop-sized instance and bounds the bars and patterns the search may use.
 */
#include "OptTestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

using ::PrintTo;

// Largest PotArr size over the patterns, that is, the most pieces on one bar. It is zero for an
// empty plan.
int MostPiecesOnABar(const TD1Schame& schame)
{
    int most = 0;
    for (const TD1Gene& g : schame)
        most = std::max(most, int(g.PotArr.size()));
    return most;
}

struct KerfCase {
    const char* name;
    double piece;
    int count;
    double kerf;
    int bars;      // bars used
    int perBar;    // most pieces on one bar
};

class KerfRule : public testing::TestWithParam<KerfCase> {};

TEST_P(KerfRule, PiecesPlusKerfsBetweenThemFitTheBar)
{
    const KerfCase& c = GetParam();
    const LinearRun run({Bar(6000)}, {Piece(c.piece, c.count)}, LinearPrm(c.kerf));
    ASSERT_NE(run.ga.Result(), nullptr);
    EXPECT_EQ(run.ga.Result()->rawUseCount, c.bars);
    EXPECT_EQ(MostPiecesOnABar(run.ga.Result()->GeneArr), c.perBar);
}

// A pattern uses n × (piece + kerf) and may reach bar + kerf. 2 × (2997.5 + 5) = 6005 fits, but 2
// × (2998 + 5) = 6006 does not, so those pieces take two bars. 6000 + 5 = 6005 fits exactly. A
// piece of 6000.5 fits no bar, so no bar is used.
INSTANTIATE_TEST_SUITE_P(Cases, KerfRule,
                         testing::Values(KerfCase{"TwoOf2997_5", 2997.5, 2, 5, 1, 2},
                                         KerfCase{"TwoOf2998", 2998, 2, 5, 2, 1},
                                         KerfCase{"ExactFit", 6000, 1, 5, 1, 1},
                                         KerfCase{"ThreeThirdsWithoutKerf", 2000, 3, 0, 1, 3},
                                         KerfCase{"LongerThanTheBar", 6000.5, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinearOptimizer, PieceLongerThanEveryBarIsLeftWithItsFullCount)
{
    const TD1EleArr pieces{Piece(7000, 3), Piece(1000, 2)};
    const LinearRun run({Bar(6000)}, pieces, LinearPrm(5));
    // Copied, because GetNoCutEleAndBinSize changes the result and the run's result is const.
    TD1Result result = *run.ga.Result();
    // Kerf 5 and a minimum offcut of 100. The 7000 kind is reported uncut with all three pieces,
    // while both 1000 pieces are cut.
    result.GetNoCutEleAndBinSize(5, 100, pieces);
    ASSERT_EQ(result.NoCutEle.size(), 1);
    EXPECT_EQ(result.NoCutEle[0].Length, 7000);
    EXPECT_EQ(result.NoCutEle[0].Count, 3);
    EXPECT_EQ(result.CutCount, 2);
}

TEST(LinearOptimizer, KindLimitOfOneKeepsEveryPatternToOneKind)
{
    const TD1EleArr pieces{Piece(4000, 1), Piece(2000, 1), Piece(1500, 4)};
    // Kerf 0, five generations, at most one kind per bar.
    const LinearRun limited({Bar(6000)}, pieces, LinearPrm(0, 5, 1));
    for (const TD1Gene& g : limited.ga.Result()->GeneArr)
        for (const TD1Pot& p : g.PotArr)
            EXPECT_EQ(p.eIndex, g.PotArr[0].eIndex);

    // Without the limit 4000 + 2000 and 4 x 1500 fill two bars exactly.
    const LinearRun free({Bar(6000)}, pieces, LinearPrm(0, 5, kNoKindLimit));
    // The rate is text with two decimals.
    EXPECT_EQ(free.ga.Result()->UtiRate, QStringLiteral("100.00"));
    EXPECT_EQ(free.ga.Result()->rawUseCount, 2);
}

TEST(LinearOptimizer, SameSeedGivesTheSamePlan)
{
    const TD1EleArr pieces{Piece(1234, 7), Piece(876, 11), Piece(2400, 5), Piece(333, 9)};
    const LinearRun a({Bar(6000), Bar(4500, 3)}, pieces, LinearPrm(5, 4), 42);
    const LinearRun b({Bar(6000), Bar(4500, 3)}, pieces, LinearPrm(5, 4), 42);
    // Whole patterns are compared, not only totals.
    EXPECT_EQ(a.ga.Result()->GeneArr, b.ga.Result()->GeneArr);
}

// Candidates are built by however many threads there are, yet each keeps
// its own seed: the plan is the same on one thread as on several, for few
// kinds and for more than a filling draws by rank.
TEST(LinearOptimizer, ThreadCountDoesNotChangeThePlan)
{
    for (const int kinds : {4, 400}) {
        SCOPED_TRACE(kinds);
        std::mt19937 rng(static_cast<unsigned>(kinds));
        TD1EleArr pieces;
        for (int k = 0; k < kinds; ++k)
            pieces << Piece(300 + int(rng() % 2000), 1 + int(rng() % 9));
        // The fourth argument is the seed and the fifth the thread count. The one-thread plan is
        // the reference for two and three threads.
        const LinearRun one({Bar(6000), Bar(4500, 30)}, pieces, LinearPrm(5, 3), 42, 1);
        for (const int threads : {2, 3}) {
            const LinearRun many({Bar(6000), Bar(4500, 30)}, pieces, LinearPrm(5, 3), 42, threads);
            EXPECT_EQ(many.ga.Result()->GeneArr, one.ga.Result()->GeneArr) << threads;
        }
    }
}

TEST(LinearOptimizer, StockCountsLimitTheBarsTaken)
{
    // Two short bars, then only the long kind is left.
    const LinearRun run({Bar(6000), Bar(2500, 2)}, {Piece(2400, 6)}, LinearPrm(5));
    // With kerf 5, a 2500 bar holds one 2400 piece (2405 ≤ 2505, but 4810 is not). Its count of
    // two therefore leaves four pieces for the 6000 bars.
    int shortBars = 0;
    for (const TD1Gene& g : run.ga.Result()->GeneArr)
        if (g.rawIndex == 1)
            shortBars += g.UseCount;
    EXPECT_EQ(shortBars, 2);
    EXPECT_EQ(run.ga.Result()->CutCount, 6);
}

struct SelectCase {
    const char* name;
    TD1Best before;
    QVector<TD1Score> population;
    int chosen;
    double bestUti;
    int minCate;
};

class SelectBestD1Test : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectBestD1Test, RanksByUtilisationThenFewerPatterns)
{
    const SelectCase& c = GetParam();
    TD1Best best = c.before;
    // Returns the index of the entry that replaced best, or −1 when best stays as it came in.
    EXPECT_EQ(SelectBestD1(c.population, best), c.chosen);
    EXPECT_EQ(best.BestUti, c.bestUti);
    EXPECT_EQ(best.minCate, c.minCate);
}

// Where an entry wins, the expected minCate is one below the winner's second value; for example
// {0.9, 5} gives 4. A carried-in best of {0.9, 1} is not displaced by an entry of 0.9 with second
// value 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectBestD1Test,
    testing::Values(SelectCase{"HigherUtilisation", {}, {{0.8, 2}, {0.9, 5}}, 1, 0.9, 4},
                    SelectCase{"EqualUtilisationFewerPatterns", {}, {{0.9, 3}, {0.9, 2}}, 1, 0.9, 1},
                    SelectCase{"FullTieKeepsTheFirst", {}, {{0.9, 2}, {0.9, 2}}, 0, 0.9, 1},
                    SelectCase{"LastReplacementWins", {}, {{0.7, 2}, {0.9, 2}, {0.8, 1}}, 1, 0.9, 1},
                    SelectCase{"EarlierGenerationStays", {0.9, 1}, {{0.9, 2}, {0.85, 1}}, -1, 0.9, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a pattern of useCount bars on stock rawIndex, named "R<i>" and "D<i>". Its pieces take
// kinds 0, 1, … in list order, and UseLength sums each piece plus one kerf.
TD1Gene Pattern(int rawIndex, double rawLength, const QVector<double>& pieces, double kerf, int useCount)
{
    TD1Gene g{rawIndex, rawLength, QStringLiteral("R%1").arg(rawIndex), QStringLiteral("D%1").arg(rawIndex), 0,
              useCount, {}};
    for (int i = 0; i < pieces.size(); ++i) {
        g.PotArr.append({i, pieces[i]});
        g.UseLength += pieces[i] + kerf;
    }
    return g;
}

TEST(BuildD1Result, MovesPatternsToShorterStockAndSplitsWhenTooFewBarsRemain)
{
    const TD1RawArr raws{{1, "L", {}, 6000, kUnlimitedCount, "L"}, {2, "S", {}, 4000, 2, "S"}};
    // 3500 + 5 = 3505 fits a 4000 bar, so the pattern moves to stock S. S has only two bars for
    // its three, so one bar stays on L.
    const TD1Result r = BuildD1Result(raws, {Pattern(0, 6000, {3500}, 5, 3)});
    ASSERT_EQ(r.GeneArr.size(), 2);
    EXPECT_EQ(r.GeneArr[0].rawIndex, 1);
    EXPECT_EQ(r.GeneArr[0].rawLength, 4000);
    EXPECT_EQ(r.GeneArr[0].RawName, QStringLiteral("S"));
    EXPECT_EQ(r.GeneArr[0].UseCount, 2);
    EXPECT_EQ(r.GeneArr[1].rawIndex, 0);
    EXPECT_EQ(r.GeneArr[1].UseCount, 1);
    EXPECT_EQ(r.rawUseLength, 2 * 4000 + 6000);
    EXPECT_EQ(r.CutLength, 3 * 3500);
    // 3 × 3500 = 10500 over 14000 is 0.75, shown as "75.00".
    EXPECT_EQ(r.UtiRate, QStringLiteral("75.00"));
    const QVector<TD1RawUse> uses{{2, "S", {}, 4000, 2}, {1, "L", {}, 6000, 1}};
    EXPECT_EQ(r.RawUseList, uses);
}

TEST(BuildD1Result, MovesWholePatternsWhileBarsRemain)
{
    const TD1RawArr raws{{1, "L", {}, 6000, kUnlimitedCount, "L"}, {2, "S", {}, 4000, 5, "S"}};
    // The first pattern's three bars take three of S's five, and the second pattern's four bars
    // split over what is left.
    const TD1Result r = BuildD1Result(raws, {Pattern(0, 6000, {3500}, 5, 3), Pattern(0, 6000, {1000, 1000}, 5, 4)});
    ASSERT_EQ(r.GeneArr.size(), 3);
    EXPECT_EQ(r.GeneArr[0].rawIndex, 1);
    EXPECT_EQ(r.GeneArr[0].UseCount, 3);
    // Two bars of 4000 remain for the four bars of the second pattern.
    EXPECT_EQ(r.GeneArr[1].rawIndex, 1);
    EXPECT_EQ(r.GeneArr[1].UseCount, 2);
    EXPECT_EQ(r.GeneArr[2].rawIndex, 0);
    EXPECT_EQ(r.GeneArr[2].UseCount, 2);
}

TEST(BuildD1Result, ThePatternsUsedLengthCountsOneKerfMoreThanTheBarNeeds)
{
    const TD1RawArr raws{{1, "L", {}, 6000, kUnlimitedCount, "L"}, {2, "S", {}, 4000, 5, "S"}};
    const TD1Result r = BuildD1Result(raws, {Pattern(0, 6000, {4000}, 5, 1)});
    // UseLength is 4005, past the 4000 bar, so the pattern stays on the 6000 stock even though the
    // piece alone would fit.
    EXPECT_EQ(r.GeneArr[0].rawIndex, 0);
}

TEST(BuildD1Result, NoPatternsGiveAZeroRate)
{
    const TD1Result r = BuildD1Result({Bar(6000)}, {});
    // An empty plan's rate reads "0", not "0.00".
    EXPECT_EQ(r.UtiRate, QStringLiteral("0"));
    EXPECT_EQ(r.rawUseLength, 0);
}

TEST(D1ResultOffcuts, EqualOffcutsOfOneStockShareALineFromMinLengthOn)
{
    TD1Result r;
    // Offcut: the bar minus the pieces and the kerfs between them.
    r.GeneArr = {Pattern(0, 6000, {5900}, 5, 2),       // exactly 100
                 Pattern(0, 6000, {1000, 4895}, 5, 3), // 100 again
                 Pattern(1, 6000, {5900}, 5, 1),       // 100 on another stock kind
                 Pattern(0, 6000, {5900.5}, 5, 1),     // 99.5: too short
                 Pattern(0, 6000, {3000}, 5, 1)};      // 3000
    r.NoCutEle = {Piece(9, 9)};
    const TD1EleArr pieces{Piece(5900, 20), Piece(4895, 3)};
    r.GetNoCutEleAndBinSize(5, 100, pieces);

    // Equal offcuts of at least 100 on one stock merge into one line with their bar counts summed
    // (2 + 3 = 5), lines come longest first, and the 99.5 offcut is dropped.
    ASSERT_EQ(r.BinArr.size(), 3);
    EXPECT_EQ(r.BinArr[0].Length, 3000);
    EXPECT_EQ(r.BinArr[1].rawIndex, 0);
    EXPECT_EQ(r.BinArr[1].Length, 100);
    EXPECT_EQ(r.BinArr[1].Count, 5);
    // DbID is taken from the pattern, which Pattern named "D0".
    EXPECT_EQ(r.BinArr[1].DbID, QStringLiteral("D0"));
    EXPECT_EQ(r.BinArr[2].rawIndex, 1);
    EXPECT_EQ(r.BinArr[2].Count, 1);
    // Kind 0 was cut 2 + 3 + 1 + 1 + 1 times; kind 1 (4895) three times, all it needed.
    ASSERT_EQ(r.NoCutEle.size(), 2);
    EXPECT_EQ(r.NoCutEle[0].Length, 9); // what was there stays
    // The leftover line takes the length listed for kind 0, not the lengths in the patterns: 20 −
    // 8 = 12.
    EXPECT_EQ(r.NoCutEle[1].Length, 5900);
    EXPECT_EQ(r.NoCutEle[1].Count, 12);
}

TEST(D1ResultTexts, GroupPiecesByKindLongestFirst)
{
    TD1Result r;
    r.GeneArr = {Pattern(0, 6000, {1200, 800, 1200}, 5, 1), Pattern(0, 6000, {800, 1200.5, 800}, 5, 1)};
    // Pattern's pieces are kinds 0, 1, 2; make the first pattern's third piece kind 0.
    r.GeneArr[0].PotArr[2].eIndex = 0;
    const TD1EleArr kinds{Piece(1200, 2, "A"), Piece(800, 1, "A"), Piece(800, 1, "B")};

    // Pieces of one kind merge into length×count entries, longest first, each followed by a space.
    EXPECT_EQ(r.GetGeneCut(0), QStringLiteral("1200×2 800×1 "));
    EXPECT_EQ(r.GetGeneCut2(0, kinds), QStringLiteral("A-1200×2 A-800×1 "));
    // Piece lengths alone, without kerf: 1200 + 800 + 1200.
    EXPECT_EQ(r.GetGeneEleLength(0), 3200);
    const TD1EleArr list{{0, "A", {}, 1200, 2}, {1, "A", {}, 800, 1}};
    // One entry per kind in the pattern, with the kind's index, its name and the count cut.
    EXPECT_EQ(r.GetGeneEleList(0, kinds), list);
    // Equal lengths of different kinds keep their order of appearance.
    EXPECT_EQ(r.GetGeneCut(1), QStringLiteral("1200.5×1 800×1 800×1 "));
    // An index past the patterns gives an empty string.
    EXPECT_EQ(r.GetGeneCut(5), QString());
}

TEST(D1ResultSorts, AreStableAndLongestFirst)
{
    TD1EleArr e{{1, "a", {}, 500, 1}, {2, "b", {}, 700, 1}, {3, "c", {}, 500, 1}};
    // Longest first; equal lengths keep their input order.
    TD1Result::SortEleList(e);
    EXPECT_EQ(e[0].XH, 2);
    EXPECT_EQ(e[1].XH, 1);
    EXPECT_EQ(e[2].XH, 3);
}

struct RefusalCase {
    const char* name;
    TD1RawArr raws;
    TD1EleArr pieces;
    TD1Prm prm;
};

class LinearRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(LinearRefusal, IsReportedAndRunsNothing)
{
    const RefusalCase& c = GetParam();
    EXPECT_FALSE(TD1Ga::CheckInput(c.raws, c.pieces, c.prm).isEmpty());
    TD1Ga ga(c.raws, c.pieces, c.prm);
    RecordingObserver observer;
    ga.SetObserver(&observer);
    ga.Run();
    // Refused input still ends with the "finished" event, but nothing else is reported and no
    // result is left.
    EXPECT_EQ(observer.events, QStringList{"finished"});
    EXPECT_EQ(ga.Result(), nullptr);
}

const double kNaN = std::nan("");

// The cases cover negative and non-finite values, zero stock length, generation counts out of
// range, and sizes past the limits, such as pieces of 0.01 with no kerf on a 6000 bar or eighteen
// million pieces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearRefusal,
    testing::Values(RefusalCase{"NegativeKerf", {Bar(6000)}, {Piece(100, 1)}, LinearPrm(-1)},
                    RefusalCase{"NaNKerf", {Bar(6000)}, {Piece(100, 1)}, LinearPrm(kNaN)},
                    RefusalCase{"ZeroStockLength", {Bar(0)}, {Piece(100, 1)}, LinearPrm(5)},
                    RefusalCase{"NegativeStockCount", {Bar(6000, -1)}, {Piece(100, 1)}, LinearPrm(5)},
                    RefusalCase{"NegativePieceLength", {Bar(6000)}, {Piece(-100, 1)}, LinearPrm(5)},
                    RefusalCase{"InfinitePieceLength", {Bar(6000)}, {Piece(INFINITY, 1)}, LinearPrm(5)},
                    RefusalCase{"NegativePieceCount", {Bar(6000)}, {Piece(100, -2)}, LinearPrm(5)},
                    RefusalCase{"NegativeGenerations", {Bar(6000)}, {Piece(100, 1)}, LinearPrm(5, -1)},
                    RefusalCase{"EndlessGenerations", {Bar(6000)}, {Piece(100, 1)}, LinearPrm(5, 1000000)},
                    RefusalCase{"DustOnLongBars", {Bar(6000)}, {Piece(0.01, 1)}, LinearPrm(0)},
                    RefusalCase{"TooManyPieces", {Bar(6000)}, {Piece(100, 9000000), Piece(200, 9000000)},
                                LinearPrm(5)},
                    RefusalCase{"StockBeyondTheLengthLimit", {Bar(1000000.5)}, {Piece(100, 1)}, LinearPrm(5)},
                    RefusalCase{"PieceBeyondTheLengthLimit", {Bar(6000)}, {Piece(1e308, 1)}, LinearPrm(5)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearOptimizer, PieceKindsWithoutPiecesAreIgnored)
{
    const LinearRun run({Bar(6000)}, {Piece(1000, 0), Piece(2000, 3)}, LinearPrm(0));
    EXPECT_EQ(run.ga.Result()->CutCount, 3);
    // The empty kind is never cut, even though its 1000 pieces would fit.
    EXPECT_EQ(CutPerKind(run.ga.Result()->GeneArr, 2)[0], 0);
}

} // namespace

// A workshop-sized profile (60 lengths, 1200 pieces, 6000 mm bars, kerf 5)
// over ten seeds in the run form's shortest run: the search keeps the plans
// of the reference it was measured against, 288 bars for every seed and
// 52.4 patterns on average.
TEST(LinearOptimizer, KeepsItsQualityOnAWorkshopSizedProfile)
{
    // Fixed seed, so the instance is the same on every run.
    std::mt19937 rng(20240671u);
    std::uniform_int_distribution<int> length(300, 2400);
    std::uniform_int_distribution<int> kind(0, 59);
    std::vector<int> counts(60, 1);
    // Each of the 60 kinds starts with one piece, and the other 1140 are spread at random, giving
    // 1200.
    for (int i = 60; i < 1200; ++i)
        ++counts[size_t(kind(rng))];
    TD1EleArr pieces;
    for (const int count : counts)
        pieces << Piece(length(rng), count);
    int patterns = 0;
    for (quint32 seed = 1; seed <= 10; ++seed) {
        // Kerf 5 and 15 generations, for seeds 1 to 10.
        const LinearRun run({Bar(6000)}, pieces, LinearPrm(5, 15), seed);
        ASSERT_NE(run.ga.Result(), nullptr);
        EXPECT_LE(run.ga.Result()->rawUseCount, 288) << seed;
        EXPECT_EQ(run.ga.Result()->CutCount, 1200) << seed;
        patterns += int(run.ga.Result()->GeneArr.size());
    }
    // The bound is on the total, so one seed may use more patterns if others use fewer.
    EXPECT_LE(patterns, 524);
}
