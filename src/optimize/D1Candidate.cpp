#include "optimize/D1Candidate.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kTrials = 20;
// Up to this many admissible kinds a filling works on a copy of their list,
// which costs less per piece than the rank set.
constexpr int kListKinds = 256;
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
    std::stable_sort(byLength.begin(), byLength.end(),
                     [&](int a, int b) { return eleLength[size_t(a)] < eleLength[size_t(b)]; });
    rank.resize(byLength.size());
    for (size_t pos = 0; pos < byLength.size(); ++pos) {
        sortedLength.push_back(eleLength[size_t(byLength[pos])]);
        rank[size_t(byLength[pos])] = int(pos);
    }
}

bool TD1Candidate::Build(const TD1Problem& problem, quint32 seed, const std::atomic<bool>* stop)
{
    TLcg rng(seed);
    m_stop = stop;
    m_patterns.clear();
    m_pots.clear();
    m_uti = 0;
    m_stockLeft = problem.rawCount;
    m_pieceLeft = problem.eleCount;
    const size_t kinds = m_pieceLeft.size();
    m_occurrences.assign(kinds, 0);
    m_trialUsed.assign(kinds, 0);
    m_member.resize(kinds);
    for (size_t pos = 0; pos < kinds; ++pos)
        m_member[pos] = m_pieceLeft[size_t(problem.byLength[pos])] > 0;
    m_left.Assign(m_member);
    const bool limited = problem.maxCutCate < kNoKindLimit;
    if (limited) {
        for (size_t k = 0; k < kinds; ++k)
            m_member[k] = m_pieceLeft[k] > 0;
        m_leftByKind.Assign(m_member);
        m_picks.Clear(int(kinds));
    }
    m_stocks.resize(problem.rawCount.size());
    std::iota(m_stocks.begin(), m_stocks.end(), 0);

    while (!m_stocks.empty() && m_left.Count() > 0) {
        if (m_stop && m_stop->load(std::memory_order_relaxed)) {
            m_patterns.clear();
            m_pots.clear();
            return false;
        }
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
            PickKinds(problem, rng);
        const double useLength = BestPattern(problem, raw, limited ? m_picks : m_left, rng);
        if (limited) {
            for (const int kind : m_picked)
                m_picks.Erase(problem.rank[size_t(kind)]);
            m_picked.clear();
        }
        if (useLength == 0) {
            dropStock();
            continue;
        }
        const int count = RepeatCount(raw);
        m_patterns.push_back({raw, useLength, count, int(m_pots.size()), int(m_bestPots.size())});
        m_pots.insert(m_pots.end(), m_bestPots.begin(), m_bestPots.end());
        m_stockLeft[size_t(raw)] -= count;
        if (m_stockLeft[size_t(raw)] == 0)
            dropStock();
        // A kind reaches 0 at its last occurrence in the pattern, never before.
        for (const TD1Pot& pot : m_bestPots) {
            int& left = m_pieceLeft[size_t(pot.eIndex)];
            left -= count;
            if (left == 0) {
                m_left.Erase(problem.rank[size_t(pot.eIndex)]);
                if (limited)
                    m_leftByKind.Erase(pot.eIndex);
            }
        }
    }

    double used = 0;
    double stock = 0;
    for (const TD1CandPattern& p : m_patterns) {
        used += p.useCount * p.useLength;
        stock += p.useCount * problem.rawLength[size_t(p.rawIndex)];
    }
    m_uti = stock > 0 ? used / stock : 0;
    return true;
}

void TD1Candidate::PickKinds(const TD1Problem& problem, TLcg& rng)
{
    for (int i = 0; i < problem.maxCutCate; ++i) {
        const int kind = m_leftByKind.Select(rng.Draw(m_leftByKind.Count()));
        const int pos = problem.rank[size_t(kind)];
        if (!m_picks.Contains(pos)) {
            m_picks.Insert(pos);
            m_picked.push_back(kind);
        }
    }
}

double TD1Candidate::BestPattern(const TD1Problem& problem, int raw, TRankSet& kinds, TLcg& rng)
{
    const double rawLength = problem.rawLength[size_t(raw)];
    m_bestPots.clear();
    const bool list = kinds.Count() <= kListKinds;
    if (list) {
        // Few kinds in all are found fastest by looking at each position.
        const int size = int(problem.byLength.size());
        const bool scan = size <= 4 * kListKinds;
        m_admissible.clear();
        for (int i = 0; i < (scan ? size : kinds.Count()); ++i) {
            const int pos = scan ? i : kinds.Select(i);
            if (scan && !kinds.Contains(pos))
                continue;
            const int kind = problem.byLength[size_t(pos)];
            m_admissible.push_back({problem.sortedLength[size_t(pos)], kind, m_pieceLeft[size_t(kind)]});
        }
    }
    double bestUti = 0;
    double bestUse = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // A trial may hold up to kMaxPiecesPerStock pieces: a stop is looked
        // at before each so that it is honoured within one trial.
        if (m_stop && m_stop->load(std::memory_order_relaxed))
            return 0;
        const double use = list ? FillBarFromList(problem, rawLength, rng) : FillBar(problem, rawLength, kinds, rng);
        if (use == 0)
            return 0; // nothing admissible fits the empty bar
        const double uti = use / rawLength;
        if (uti > bestUti) { // the first of equal trials stays
            bestUti = uti;
            bestUse = use;
            std::swap(m_trialPots, m_bestPots);
        }
    }
    return bestUse;
}

double TD1Candidate::FillBar(const TD1Problem& problem, double rawLength, TRankSet& kinds, TLcg& rng)
{
    m_trialPots.clear();
    const double kerf = problem.kerf;
    const auto& sorted = problem.sortedLength;
    double remaining = rawLength + kerf;
    double use = 0;
    // The kinds that still fit are those below `end` in length order; `end`
    // only moves down as the bar fills, mostly by little or nothing, so it
    // is searched for by doubling steps down from where it was.
    const auto fits = [&](double length) { return length + kerf <= remaining; };
    int end = int(sorted.size());
    // The bar is full once the shortest kind no longer fits.
    while (end > 0 && fits(sorted[0])) {
        int low = end;
        for (int step = 1; low > 0 && !fits(sorted[size_t(low - 1)]); step *= 2) {
            end = low - 1;
            low = std::max(0, low - step);
        }
        end = int(std::partition_point(sorted.begin() + low, sorted.begin() + end, fits) - sorted.begin());
        // Mostly most fitting positions hold a kind of the set, so one draw
        // over the positions usually finds one; otherwise a draw over the
        // members does. Either way every fitting kind is equally likely.
        int pos = rng.Draw(end);
        if (!kinds.Contains(pos)) {
            const int fitting = kinds.CountBelow(end);
            if (fitting == 0)
                break;
            pos = kinds.Select(rng.Draw(fitting));
        }
        const int kind = problem.byLength[size_t(pos)];
        const double length = sorted[size_t(pos)];
        m_trialPots.push_back({kind, length});
        use += length + kerf;
        remaining -= length + kerf;
        if (++m_trialUsed[size_t(kind)] == m_pieceLeft[size_t(kind)]) {
            kinds.Erase(pos);
            m_trialGone.push_back(pos);
        }
    }
    for (const TD1Pot& pot : m_trialPots)
        m_trialUsed[size_t(pot.eIndex)] = 0;
    for (const int pos : m_trialGone)
        kinds.Insert(pos);
    m_trialGone.clear();
    return use;
}

double TD1Candidate::FillBarFromList(const TD1Problem& problem, double rawLength, TLcg& rng)
{
    // The trial's kinds stay sorted by length, so those that still fit are a
    // prefix whose end only moves down as the bar fills.
    m_trial = m_admissible;
    m_trialPots.clear();
    const double kerf = problem.kerf;
    double remaining = rawLength + kerf;
    double use = 0;
    int top = int(m_trial.size());
    while (top > 0 && m_trial[0].length + kerf <= remaining) {
        while (m_trial[size_t(top - 1)].length + kerf > remaining)
            --top;
        const int j = rng.Draw(top);
        TTrialKind& pick = m_trial[size_t(j)];
        m_trialPots.push_back({pick.kind, pick.length});
        use += pick.length + kerf;
        remaining -= pick.length + kerf;
        if (--pick.count == 0) {
            m_trial.erase(m_trial.begin() + j);
            --top;
        }
    }
    return use;
}

int TD1Candidate::RepeatCount(int raw)
{
    for (const TD1Pot& pot : m_bestPots)
        ++m_occurrences[size_t(pot.eIndex)];
    int count = kRepeatStart;
    for (const TD1Pot& pot : m_bestPots)
        count = std::min(count, m_pieceLeft[size_t(pot.eIndex)] / m_occurrences[size_t(pot.eIndex)]);
    for (const TD1Pot& pot : m_bestPots)
        m_occurrences[size_t(pot.eIndex)] = 0;
    return std::min(count, m_stockLeft[size_t(raw)]);
}

TD1Schame TD1Candidate::ToSchame(const TD1RawArr& rawArr) const
{
    TD1Schame schame;
    schame.reserve(qsizetype(m_patterns.size()));
    for (const TD1CandPattern& p : m_patterns) {
        const TD1Raw& raw = rawArr[p.rawIndex];
        TD1Gene gene{p.rawIndex, raw.Length, raw.Name, raw.DbID, p.useLength, p.useCount, {}};
        gene.PotArr = TPotArr(m_pots.begin() + p.firstPot, m_pots.begin() + p.firstPot + p.potCount);
        schame.append(gene);
    }
    return schame;
}
