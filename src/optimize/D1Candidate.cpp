/*
 * Builds one candidate cutting plan by randomised greedy filling and turns it into genes.
 * TD1Problem holds the sorted input that every build reads. Build draws a stock kind at random,
 * fills one bar with the best of several random fillings, and repeats that pattern as often as the
 * pieces and stock allow. It then takes those pieces out of m_kinds. With a limit on kinds per
 * bar, each bar first draws a subset into m_picks, whose Origin leads back to positions in
 * m_kinds.
 */
#include "optimize/D1Candidate.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kTrials = 20;
constexpr int kRepeatStart = 99999999;

} // namespace

TD1Problem::TD1Problem(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm)
    : kerf(prm.BladeWidth), maxCutCate(prm.MaxCutCate)
{
    for (const TD1Raw& raw : rawArr) {
        rawLength.push_back(raw.Length);
        rawCount.push_back(raw.Count);
    }
    for (const TD1Ele& ele : eleArr) {
        eleLength.push_back(ele.Length);
        eleCount.push_back(ele.Count);
    }
    byLength.resize(eleArr.size());
    std::iota(byLength.begin(), byLength.end(), 0);
    // Stable, so kinds of equal length keep their input order.
    std::stable_sort(byLength.begin(), byLength.end(),
                     [&](int a, int b) { return eleLength[size_t(a)] < eleLength[size_t(b)]; });
}

void TD1Candidate::AssignKinds(const TD1Problem& problem)
{
    m_kinds.Clear();
    for (const int kind : problem.byLength) {
        const int count = problem.eleCount[size_t(kind)];
        // Kinds with no pieces are left out, so a position in m_kinds is not a kind index; the
        // kind itself is passed as Origin.
        if (count > 0)
            m_kinds.Add(problem.eleLength[size_t(kind)], kind, count, kind);
    }
    m_kinds.Seal(problem.kerf);
    m_occurrences.assign(size_t(m_kinds.Size()), 0);
}

void TD1Candidate::MapKinds()
{
    // m_posOf is indexed by kind and sized by m_flags, so it is only filled in a limited build.
    m_posOf.resize(m_flags.size());
    for (int pos = 0; pos < m_kinds.Size(); ++pos)
        m_posOf[size_t(m_kinds.Kind(pos))] = pos;
}

bool TD1Candidate::Build(const TD1Problem& problem, quint32 seed, const std::atomic<bool>* stop)
{
    TLcg rng(seed);
    m_stop = stop;
    m_patterns.clear();
    m_pots.clear();
    m_uti = 0;
    m_stockLeft = problem.rawCount;
    AssignKinds(problem);
    // Only with a kind limit below kNoKindLimit are the rank set by kind and m_posOf kept up.
    const bool limited = problem.maxCutCate < kNoKindLimit;
    if (limited) {
        m_flags.resize(problem.eleCount.size());
        for (size_t k = 0; k < m_flags.size(); ++k)
            m_flags[k] = problem.eleCount[k] > 0;
        m_leftByKind.Assign(m_flags);
        MapKinds();
    }
    m_stocks.resize(problem.rawCount.size());
    std::iota(m_stocks.begin(), m_stocks.end(), 0);

    while (!m_stocks.empty() && m_kinds.Count() > 0) {
        if (m_stop && m_stop->load(std::memory_order_relaxed)) {
            m_patterns.clear();
            m_pots.clear();
            return false;
        }
        // A stock kind is dropped by moving the last one into its slot, so m_stocks loses its
        // order but stays a set to draw from.
        const int j = rng.Draw(int(m_stocks.size()));
        const int raw = m_stocks[size_t(j)];
        const auto dropStock = [&]() {
            m_stocks[size_t(j)] = m_stocks.back();
            m_stocks.pop_back();
        };
        if (m_stockLeft[size_t(raw)] == 0) {
            dropStock();
            continue;
        }
        if (limited)
            PickKinds(problem.maxCutCate, rng);
        const double rawLength = problem.rawLength[size_t(raw)];
        const double useLength = BestPattern(limited ? m_picks : m_kinds, rawLength, rng);
        // This covers both no fit and a stop seen inside BestPattern. The stock kind is dropped
        // either way, and the next loop turn sees the stop.
        if (useLength == 0) {
            dropStock();
            continue;
        }
        if (limited) {
            // The best pattern was drawn from m_picks; Origin turns its positions back into
            // positions in m_kinds before they are recorded or taken.
            for (int& pos : m_bestPos)
                pos = m_picks.Origin(pos);
        }
        const int count = RepeatCount(raw);
        m_patterns.push_back({raw, useLength, count, int(m_pots.size()), int(m_bestPos.size())});
        for (const int pos : m_bestPos)
            m_pots.push_back({m_kinds.Kind(pos), m_kinds.Length(pos)});
        m_stockLeft[size_t(raw)] -= count;
        if (m_stockLeft[size_t(raw)] == 0)
            dropStock();
        // A kind runs out at its last occurrence in the pattern, never before.
        for (const int pos : m_bestPos) {
            if (m_kinds.Take(pos, count) && limited)
                m_leftByKind.Erase(m_kinds.Kind(pos));
        }
        if (m_kinds.CompactIfSparse() && limited)
            MapKinds();
    }

    double used = 0;
    double stock = 0;
    for (const TD1CandPattern& p : m_patterns) {
        used += p.useCount * p.useLength;
        stock += p.useCount * problem.rawLength[size_t(p.rawIndex)];
    }
    // Both sums weigh each pattern by its repeat count; with no patterns the rate is 0.
    m_uti = stock > 0 ? used / stock : 0;
    return true;
}

void TD1Candidate::PickKinds(int maxCutCate, TLcg& rng)
{
    m_picked.clear();
    for (int i = 0; i < maxCutCate; ++i) {
        // Draw picks a rank among the kinds left, Select gives that kind, and m_posOf gives its
        // position in m_kinds.
        const int pos = m_posOf[size_t(m_leftByKind.Select(rng.Draw(m_leftByKind.Count())))];
        m_picked.push_back(pos);
    }
    // Positions ascending are lengths ascending; a kind drawn twice counts once.
    std::sort(m_picked.begin(), m_picked.end());
    m_picked.erase(std::unique(m_picked.begin(), m_picked.end()), m_picked.end());
    m_picks.Clear();
    for (const int pos : m_picked)
        m_picks.Add(m_kinds.Length(pos), m_kinds.Kind(pos), m_kinds.Left(pos), pos);
    m_picks.Seal(m_kinds.Kerf());
}

double TD1Candidate::BestPattern(TD1KindPool& pool, double rawLength, TLcg& rng)
{
    const std::size_t most = std::size_t(pool.MostPieces(rawLength));
    if (m_trialPos.size() < most)
        m_trialPos.resize(most);
    if (m_bestPos.size() < most)
        m_bestPos.resize(most);
    int bestPieces = 0;
    double bestUti = 0;
    double bestUse = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // A trial may hold up to kMaxPiecesPerStock pieces: a stop is looked
        // at before each so that it is honoured within one trial.
        if (m_stop && m_stop->load(std::memory_order_relaxed))
            return 0;
        int pieces = 0;
        // Fill advances rng, so each trial draws differently.
        const double use = pool.Fill(rawLength, rng, m_trialPos.data(), pieces);
        if (use == 0)
            return 0; // nothing admissible fits the empty bar
        // A longer use is mostly a better utilisation; only then is it divided.
        if (use <= bestUse)
            continue;
        const double uti = use / rawLength;
        if (uti > bestUti) { // the first of equal trials stays
            bestUti = uti;
            bestUse = use;
            bestPieces = pieces;
            // Swapping keeps the best positions in m_bestPos and hands the old best buffer to the
            // next trial without copying.
            std::swap(m_trialPos, m_bestPos);
        }
    }
    // Trials may write up to MostPieces positions; only the best trial's count is kept.
    m_bestPos.resize(std::size_t(bestPieces));
    return bestUse;
}

int TD1Candidate::RepeatCount(int raw)
{
    // Example: positions {2, 2, 5} with 7 pieces left of 2 and 4 of 5 give 7/2 = 3 and 4/1 = 4, so
    // 3 bars, then capped by the stock left of that kind.
    for (const int pos : m_bestPos)
        ++m_occurrences[size_t(pos)];
    int count = kRepeatStart;
    for (const int pos : m_bestPos)
        count = std::min(count, m_kinds.Left(pos) / m_occurrences[size_t(pos)]);
    // Reset so that m_occurrences is all zero for the next pattern.
    for (const int pos : m_bestPos)
        m_occurrences[size_t(pos)] = 0;
    return std::min(count, m_stockLeft[size_t(raw)]);
}

TD1Schame TD1Candidate::ToSchame(const TD1RawArr& rawArr) const
{
    TD1Schame schame;
    schame.reserve(qsizetype(m_patterns.size()));
    for (const TD1CandPattern& p : m_patterns) {
        const TD1Raw& raw = rawArr[p.rawIndex];
        TD1Gene gene{p.rawIndex, raw.Length, raw.Name, raw.DbID, p.useLength, p.useCount, {}};
        // Each gene gets its own copy of its pattern's slice of m_pots.
        gene.PotArr = TPotArr(m_pots.begin() + p.firstPot, m_pots.begin() + p.firstPot + p.potCount);
        schame.append(gene);
    }
    return schame;
}
