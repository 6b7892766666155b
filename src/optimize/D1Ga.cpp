/*
 * Hooks the linear optimizer into TOptWorker. Each slot gets a seed drawn from the run's
 * generator; a builder copies it, builds a candidate in its own object and swaps it into the slot.
 * SelectBest keeps the best plan seen so far as genes, and EndSearch turns that plan into the
 * result.
 */
#include "optimize/D1Ga.h"

#include "optimize/OptFormat.h"

// m_inputError is declared before m_problem, so the check runs before the problem is built from
// the input.
TD1Ga::TD1Ga(TD1RawArr rawArr, TD1EleArr eleArr, TD1Prm prm)
    : m_rawArr(std::move(rawArr)),
      m_eleArr(std::move(eleArr)),
      m_prm(prm),
      m_inputError(CheckInput(m_rawArr, m_eleArr, m_prm)),
      // Refused input is never searched, nor sorted: a NaN would break the order.
      m_problem(m_inputError.isEmpty() ? TD1Problem(m_rawArr, m_eleArr, m_prm) : TD1Problem({}, {}, m_prm))
{
}

TD1Ga::~TD1Ga()
{
    // Stops and waits for the search before the candidates and input it reads are destroyed.
    StopAndWait();
}

bool TD1Ga::HasInput() const
{
    return !m_rawArr.isEmpty() && !m_eleArr.isEmpty();
}

void TD1Ga::BeginSearch()
{
    m_best = TD1Best();
    m_bestSchame.clear();
}

void TD1Ga::PrepareCandidate(int slot, TLcg& run)
{
    m_seeds[size_t(slot)] = CandidateSeed(run);
}

void TD1Ga::PrepareBuilders(int builders)
{
    m_builders.resize(size_t(builders));
}

void TD1Ga::ClaimCandidate(int slot, int builder)
{
    m_builders[size_t(builder)].seed = m_seeds[size_t(slot)];
}

void TD1Ga::BuildCandidate(int builder)
{
    TBuilder& b = m_builders[size_t(builder)];
    b.candidate.Build(m_problem, b.seed, &StopFlag());
}

void TD1Ga::PublishCandidate(int slot, int builder)
{
    // This is a swap, not a copy, so the builder gets back the slot's old candidate and reuses its
    // buffers.
    std::swap(m_candidates[size_t(slot)], m_builders[size_t(builder)].candidate);
}

void TD1Ga::SelectBest(int built)
{
    QVector<TD1Score> population;
    QVector<int> slotOf;
    for (int slot = 0; slot < built; ++slot) {
        const TD1Candidate& c = m_candidates[size_t(slot)];
        // Empty candidates, stopped or with no patterns, are not scored; slotOf maps a population
        // index back to its slot.
        if (c.IsEmpty())
            continue;
        population.append({c.Uti(), c.PatternCount()});
        slotOf.append(slot);
    }
    const int chosen = SelectBestD1(population, m_best);
    // m_bestSchame changes only when SelectBestD1 picks a candidate.
    if (chosen >= 0)
        m_bestSchame = m_candidates[size_t(slotOf[chosen])].ToSchame(m_rawArr);
}

QString TD1Ga::ProgressText() const
{
    return FormatDecimals(m_best.BestUti * 100, 1) + QStringLiteral("%:") + QString::number(m_best.minCate + 1);
}

void TD1Ga::EndSearch()
{
    m_result = BuildD1Result(m_rawArr, m_bestSchame);
}
