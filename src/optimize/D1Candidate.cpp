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
    std::stable_sort(byLength.begin(), byLength.end(),
                     [&](int a, int b) { return eleLength[size_t(a)] < eleLength[size_t(b)]; });
}

void TD1Candidate::Build(const TD1Problem& problem, quint32 seed)
{
    TLcg rng(seed);
    m_patterns.clear();
    m_pots.clear();
    m_stockLeft = problem.rawCount;
    m_pieceLeft = problem.eleCount;
    m_picked.assign(problem.eleCount.size(), 0);
    m_occurrences.assign(problem.eleCount.size(), 0);
    m_stocks.resize(problem.rawCount.size());
    std::iota(m_stocks.begin(), m_stocks.end(), 0);
    RebuildKinds();

    while (!m_stocks.empty() && !m_kinds.empty()) {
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
        AdmissibleKinds(problem, rng);
        const double useLength = BestPattern(problem, raw, rng);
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
        for (const TD1Pot& pot : m_bestPots)
            m_pieceLeft[size_t(pot.eIndex)] -= count;
        RebuildKinds();
    }

    double used = 0;
    double stock = 0;
    for (const TD1CandPattern& p : m_patterns) {
        used += p.useCount * p.useLength;
        stock += p.useCount * problem.rawLength[size_t(p.rawIndex)];
    }
    m_uti = stock > 0 ? used / stock : 0;
}

void TD1Candidate::RebuildKinds()
{
    m_kinds.clear();
    for (size_t k = 0; k < m_pieceLeft.size(); ++k)
        if (m_pieceLeft[k] > 0)
            m_kinds.push_back(int(k));
}

void TD1Candidate::AdmissibleKinds(const TD1Problem& problem, TLcg& rng)
{
    const bool limited = problem.maxCutCate < kNoKindLimit;
    if (limited) {
        // PickSizeKinds: MaxCutCate uniform draws, repeats ignored.
        for (int i = 0; i < problem.maxCutCate; ++i)
            m_picked[size_t(m_kinds[size_t(rng.Draw(int(m_kinds.size())))])] = 1;
    }
    m_admissible.clear();
    for (const int kind : problem.byLength) {
        const bool admissible = limited ? m_picked[size_t(kind)] != 0 : m_pieceLeft[size_t(kind)] > 0;
        if (admissible)
            m_admissible.push_back({problem.eleLength[size_t(kind)], kind, m_pieceLeft[size_t(kind)]});
        m_picked[size_t(kind)] = 0;
    }
}

double TD1Candidate::BestPattern(const TD1Problem& problem, int raw, TLcg& rng)
{
    const double rawLength = problem.rawLength[size_t(raw)];
    const double kerf = problem.kerf;
    // Kinds that do not fit the empty bar never fit; they are the longest.
    int fitting = int(m_admissible.size());
    while (fitting > 0 && m_admissible[size_t(fitting - 1)].length + kerf > rawLength + kerf)
        --fitting;
    m_bestPots.clear();
    if (fitting == 0)
        return 0;

    double bestUti = 0;
    double bestUse = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const double use = FillBar(problem, rawLength, fitting, rng);
        const double uti = use / rawLength;
        if (uti > bestUti) { // the first of equal trials stays
            bestUti = uti;
            bestUse = use;
            std::swap(m_trialPots, m_bestPots);
        }
    }
    return bestUse;
}

double TD1Candidate::FillBar(const TD1Problem& problem, double rawLength, int fitting, TLcg& rng)
{
    // The trial's kinds stay sorted by length, so those that still fit are a
    // prefix whose end only moves down as the bar fills: the uniform draw
    // among them needs no scan.
    m_trial.assign(m_admissible.begin(), m_admissible.begin() + fitting);
    m_trialPots.clear();
    const double kerf = problem.kerf;
    double remaining = rawLength + kerf;
    double use = 0;
    int top = fitting;
    // The bar is full once its shortest kind no longer fits.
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
