/*
 * Random linear and sheet instances, each rebuilt from a fixed seed, are run through the optimizer
 * and their plans checked against rules that must hold whatever the search found. Dice wraps one
 * Mersenne Twister so every draw of an instance comes from that seed's stream, and SCOPED_TRACE
 * shows which seed failed. ExpectValidLinearPlan and ExpectValidSheetPlan hold the rules. The
 * random tests and the many-kinds tests feed them, and the many-kinds tests also check that every
 * piece or pane is placed.
 */
#include "OptTestSupport.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

// Random instances, each from its own seed, checked against the rules every
// plan must keep whatever the search found.

class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}
    // Both bounds are inclusive, as uniform_int_distribution takes them.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    double Real(double low, double high, double step)
    {
        // Picks one value on an even grid from low to high. Real(2000, 7000, 0.5) draws Int(0,
        // 10000), giving 2000, 2000.5, … 7000. The quotient is truncated, so a high that is off
        // the grid is never reached.
        return low + step * Int(0, int((high - low) / step));
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_engine); }

private:
    std::mt19937 m_engine;
};

// Slack for floating sums of lengths and positions.
constexpr double kEps = 1e-6;

// The rules every linear plan keeps.
void ExpectValidLinearPlan(const TD1RawArr& raws, const TD1EleArr& pieces, const TD1Prm& prm, const TD1Result& r)
{
    // Bars taken from each stock kind, summed over patterns and compared with that stock's count
    // below.
    QVector<qint64> bars(raws.size());
    for (const TD1Gene& g : r.GeneArr) {
        EXPECT_GE(g.UseCount, 1);
        EXPECT_EQ(g.rawLength, raws[g.rawIndex].Length);
        double used = 0;
        for (const TD1Pot& p : g.PotArr) {
            EXPECT_EQ(p.Length, pieces[p.eIndex].Length);
            // Every piece is charged one kerf, the last one included.
            used += p.Length + prm.BladeWidth;
        }
        EXPECT_NEAR(used, g.UseLength, kEps);
        // That last kerf may run past the bar. Two 2997.5 pieces with kerf 5 use 6005, which is
        // allowed on a 6000 bar.
        EXPECT_LE(used, g.rawLength + prm.BladeWidth + kEps);
        // With a limit of one kind per bar, every piece of a pattern must share the first piece's
        // kind.
        if (prm.MaxCutCate == 1) {
            for (const TD1Pot& p : g.PotArr)
                EXPECT_EQ(p.eIndex, g.PotArr[0].eIndex);
        }
        bars[g.rawIndex] += g.UseCount;
    }
    for (int i = 0; i < raws.size(); ++i)
        EXPECT_LE(bars[i], raws[i].Count);
    // No kind may be cut more often than it was asked for, and the sum over kinds must equal the
    // CutCount the result reports.
    const QVector<qint64> cut = CutPerKind(r.GeneArr, int(pieces.size()));
    qint64 cutCount = 0;
    for (int k = 0; k < pieces.size(); ++k) {
        EXPECT_LE(cut[k], pieces[k].Count);
        cutCount += cut[k];
    }
    EXPECT_EQ(r.CutCount, cutCount);
}

TEST(LinearInvariants, HoldOnRandomInstances)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        TD1RawArr raws;
        for (int i = dice.Int(1, 3); i > 0; --i)
            raws << Bar(dice.Real(2000, 7000, 0.5), dice.Chance(0.5) ? kUnlimitedCount : dice.Int(0, 8));
        TD1EleArr pieces;
        for (int i = dice.Int(1, 12); i > 0; --i)
            pieces << Piece(dice.Real(50, 7500, 0.5), dice.Int(0, 25));
        // Limits of zero, one, a few, and values above the at most 12 kinds drawn here.
        const int kinds[] = {0, 1, 2, 3, 999, kNoKindLimit, 5000};
        const TD1Prm prm = LinearPrm(dice.Real(0, 6, 0.5), 2, kinds[dice.Int(0, 6)]);

        const LinearRun run(raws, pieces, prm, seed);
        // ASSERT returns from the whole test body, so a null result stops the remaining seeds too.
        ASSERT_NE(run.ga.Result(), nullptr);
        ExpectValidLinearPlan(raws, pieces, prm, *run.ga.Result());
    }
}

// Overlap of [a, a + la) and [b, b + lb).
double Overlap(double a, double la, double b, double lb)
{
    // Negative when the ranges are apart: [0, 100) and [102, 152) give 100 − 102 = −2.
    return std::min(a + la, b + lb) - std::max(a, b);
}

// The rules every sheet plan keeps.
void ExpectValidSheetPlan(const TD2RRawArr& raws, const TD2REleArr& panes, const TD2RPrm& prm, const TD2Rect& rect)
{
    // wucha serves as the slack allowed at the sheet's far edges and between panes.
    const double w = prm.wucha;
    QVector<qint64> sheets(raws.size());
    for (const TD2RGene& g : rect.BestSchame()) {
        const TD2RRaw& raw = rect.RawArr()[g.RawIndex];
        EXPECT_GE(g.RawCount, 1);
        EXPECT_EQ(g.RawLength, raw.Length);
        EXPECT_EQ(g.RawWidth, raw.Width);
        sheets[g.RawIndex] += g.RawCount;
        double area = 0;
        for (const TRectEle& e : g.EleList) {
            // eIndex counts in the order the plan was built in, and BestOrder maps it back to the
            // pane kind.
            const TD2REle& kind = panes[rect.BestOrder()[size_t(e.eIndex)]];
            const bool unturned = e.Length == kind.Length && e.Width == kind.Width;
            const bool turned = e.Length == kind.Width && e.Width == kind.Length;
            // A pane may lie turned only when its kind has Rotation 1.
            EXPECT_TRUE(unturned || (turned && kind.Rotation == 1));
            area += e.Length * e.Width;
            EXPECT_GE(e.px, prm.Edg.Left - kEps);
            EXPECT_GE(e.py, prm.Edg.Top - kEps);
            // Right and bottom margins are measured from the sheet's far edges, with w of slack.
            EXPECT_LE(e.px + e.Length, g.RawLength - prm.Edg.Right + w + kEps);
            EXPECT_LE(e.py + e.Width, g.RawWidth - prm.Edg.Bottom + w + kEps);
        }
        EXPECT_NEAR(area, g.EleArea, kEps);
        for (int i = 0; i < g.EleList.size(); ++i)
            for (int j = i + 1; j < g.EleList.size(); ++j) {
                const TRectEle& a = g.EleList[i];
                const TRectEle& b = g.EleList[j];
                const double ox = Overlap(a.px, a.Length, b.px, b.Length);
                const double oy = Overlap(a.py, a.Width, b.py, b.Width);
                // Two rectangles share area only when both projections overlap, so the smaller
                // overlap must stay within w. Panes merely touching give 0.
                EXPECT_LE(std::min(ox, oy), w + kEps) << "panes " << i << " and " << j;
            }
    }
    for (int i = 0; i < raws.size(); ++i)
        EXPECT_LE(sheets[i], rect.RawArr()[i].Count);
    // Placed panes per kind must stay within each kind's count.
    const QVector<qint64> placed = rect.PlacedCounts();
    for (int k = 0; k < panes.size(); ++k)
        EXPECT_LE(placed[k], panes[k].Count);
}

TEST(SheetInvariants, HoldOnRandomInstances)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        TD2RRawArr raws;
        for (int i = dice.Int(1, 3); i > 0; --i)
            raws << Sheet(dice.Int(800, 3660), dice.Int(600, 2440),
                          dice.Chance(0.5) ? kUnlimitedCount : dice.Int(0, 6), dice.Chance(0.2) ? 1 : 0,
                          dice.Int(0, 90));
        TD2REleArr panes;
        for (int i = dice.Int(1, 15); i > 0; --i)
            panes << Pane(dice.Real(150, 2600, 0.5), dice.Real(150, 2000, 0.5), dice.Int(0, 12),
                          dice.Chance(0.7) ? 1 : 0);
        TD2RPrm prm = SheetPrm(2);
        prm.BladeWidth = dice.Real(0, 5, 0.5);
        prm.wucha = dice.Int(0, 4);
        prm.Priority = TD2RPriority(dice.Int(1, 3));
        prm.FirstCut = TD2RFirstCut(dice.Int(1, 3));
        prm.LayStyle = TD2RLayStyle(dice.Int(1, 3));
        prm.Edg = {dice.Int(0, 20), dice.Int(0, 20), dice.Int(0, 20), dice.Int(0, 20)};

        const SheetRun run(raws, panes, prm, seed);
        ExpectValidSheetPlan(raws, panes, prm, run.rect);
    }
}

// Hundreds of kinds: a candidate starts on its search structures and ends
// on short lists as the kinds run out, so both ways of drawing are used.
struct ManyKindsCase {
    const char* name;
    int kinds;
    int maxCutCate;
};

class LinearManyKinds : public testing::TestWithParam<ManyKindsCase> {};

TEST_P(LinearManyKinds, HoldTheRules)
{
    // Seeded from the case's own numbers, so each case draws its own lengths, the same on every
    // run.
    Dice dice(unsigned(GetParam().kinds + GetParam().maxCutCate));
    const TD1RawArr raws{Bar(6000), Bar(4200, 40)};
    TD1EleArr pieces;
    for (int k = 0; k < GetParam().kinds; ++k)
        pieces << Piece(dice.Real(200, 5900, 0.1), dice.Int(0, 3));
    // Kerf 5 and a single generation keep hundreds of kinds quick.
    const TD1Prm prm = LinearPrm(5, 1, GetParam().maxCutCate);
    const LinearRun run(raws, pieces, prm, 11);
    ASSERT_NE(run.ga.Result(), nullptr);
    ExpectValidLinearPlan(raws, pieces, prm, *run.ga.Result());
    // Every piece fits a bar of unlimited supply, so every piece is cut.
    qint64 required = 0;
    for (const TD1Ele& e : pieces)
        required += e.Count;
    EXPECT_EQ(run.ga.Result()->CutCount, required);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearManyKinds,
                         testing::Values(ManyKindsCase{"Unlimited", 700, kNoKindLimit},
                                         ManyKindsCase{"ManyKindsPerBar", 700, 300},
                                         ManyKindsCase{"OneKindPerBar", 500, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetManyKinds, HoldTheRules)
{
    Dice dice(29);
    const TD2RRawArr raws{Sheet(3660, 2440), Sheet(2000, 1500, 30)};
    TD2REleArr panes;
    for (int k = 0; k < 600; ++k)
        panes << Pane(dice.Real(150, 2400, 0.1), dice.Real(150, 1800, 0.1), dice.Int(0, 3), dice.Chance(0.8) ? 1 : 0);
    TD2RPrm prm = SheetPrm(1);
    prm.BladeWidth = 3;
    prm.wucha = 2;
    prm.Edg = {10, 10, 5, 5};
    const SheetRun run(raws, panes, prm, 13);
    ExpectValidSheetPlan(raws, panes, prm, run.rect);
    // Every pane fits the large sheet of unlimited supply, so every pane is placed.
    const QVector<qint64> placed = run.rect.PlacedCounts();
    for (int k = 0; k < panes.size(); ++k)
        EXPECT_EQ(placed[k], panes[k].Count) << k;
}

} // namespace
