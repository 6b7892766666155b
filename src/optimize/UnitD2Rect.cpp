/*
 * Implements the sheet optimizer's hooks on the worker base. BeginSearch resets the best result
 * and the pane order. PrepareCandidate reorders the working order and stores that order and a seed
 * in a slot. ClaimCandidate copies a slot into a builder, BuildCandidate builds there, and
 * PublishCandidate swaps the result back into the slot. SelectBest scores the filled slots against
 * the best so far. EndSearch refits the chosen layouts to smaller sheets under Uti.
 */
#include "optimize/UnitD2Rect.h"

#include "optimize/OptFormat.h"

#include <algorithm>
#include <numeric>

namespace {

TD2RRawArr SortedByArea(TD2RRawArr raw)
{
    // Largest area first: 1500×1500 (2,250,000) comes before 2000×1000 (2,000,000); equal areas
    // keep the caller's order.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const TD2RRaw& a, const TD2RRaw& b) { return a.Length * a.Width > b.Length * b.Width; });
    return raw;
}

} // namespace

// m_inputError is declared before m_problem, so it is set first and can decide whether the problem
// gets the input.
TD2Rect::TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm)
    : m_inputError(CheckInput(_rawList, _eleList, _prm)),
      // Refused input is never searched, nor sorted: a NaN would break the order.
      m_problem(m_inputError.isEmpty() ? TD2Problem(SortedByArea(_rawList), _eleList, _prm)
                                       : TD2Problem({}, {}, _prm))
{
}

TD2Rect::~TD2Rect()
{
    StopAndWait();
}

bool TD2Rect::HasInput() const
{
    return !m_problem.raw.isEmpty() && !m_problem.ele.isEmpty();
}

void TD2Rect::BeginSearch()
{
    // Each search starts from the caller's pane order 0, 1, ..., n−1.
    m_best = TD2Best();
    m_bestSchame.clear();
    m_bestOrder.clear();
    m_order.resize(size_t(m_problem.ele.size()));
    std::iota(m_order.begin(), m_order.end(), 0);
}

void TD2Rect::ReorderPieces(TLcg& run)
{
    const TD2REleArr& ele = m_problem.ele;
    const auto by = [&](auto key) {
        // Sorts are stable and descending, so panes with equal keys keep the order of earlier
        // candidates, and successive draws combine.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return key(ele[a]) > key(ele[b]); });
    };
    switch (run.Draw(7)) {
    case 0:
        by([](const TD2REle& e) { return e.Length * e.Width; });
        break;
    case 1:
        by([](const TD2REle& e) { return e.Length + e.Width; });
        break;
    case 2:
        by([](const TD2REle& e) { return e.Length; });
        break;
    case 3:
        by([](const TD2REle& e) { return e.Width; });
        break;
    case 4:
        by([](const TD2REle& e) { return double(e.Count); });
        break;
    default: // the previous candidate's order stays
        break;
    }
}

void TD2Rect::PrepareCandidate(int slot, TLcg& run)
{
    ReorderPieces(run);
    // The order is copied per slot, so later reorders of m_order do not change a prepared
    // candidate.
    m_orders[size_t(slot)] = m_order;
    m_seeds[size_t(slot)] = CandidateSeed(run);
}

void TD2Rect::PrepareBuilders(int builders)
{
    m_builders.resize(size_t(builders));
}

void TD2Rect::ClaimCandidate(int slot, int builder)
{
    TBuilder& b = m_builders[size_t(builder)];
    b.order = m_orders[size_t(slot)];
    b.seed = m_seeds[size_t(slot)];
}

void TD2Rect::BuildCandidate(int builder)
{
    TBuilder& b = m_builders[size_t(builder)];
    // The stop flag is handed to the build, so a stop request reaches a candidate while it is
    // being built.
    b.candidate.Build(m_problem, b.order, b.seed, &StopFlag());
}

void TD2Rect::PublishCandidate(int slot, int builder)
{
    // Swapping moves the candidate without a copy, and the builder gets the slot's old candidate
    // to build into next time.
    std::swap(m_candidates[size_t(slot)], m_builders[size_t(builder)].candidate);
}

void TD2Rect::SelectBest(int built)
{
    QVector<TD2Score> population;
    QVector<int> slotOf;
    // Empty candidates are skipped. slotOf maps each population index back to its slot.
    for (int slot = 0; slot < built; ++slot) {
        const TD2Candidate& c = m_candidates[size_t(slot)];
        if (c.IsEmpty())
            continue;
        population.append(c.Score(m_problem));
        slotOf.append(slot);
    }
    const int chosen = SelectBestD2(m_problem.prm.Priority, population, m_best);
    // When nothing is chosen, the best layout from earlier generations stays.
    if (chosen >= 0) {
        const TD2Candidate& c = m_candidates[size_t(slotOf[chosen])];
        m_bestSchame = c.ToSchame(m_problem);
        m_bestOrder = c.Order();
    }
}

QString TD2Rect::ProgressText() const
{
    // Utilisation in percent with two decimals, then minCate + 1: 0.8734 and 2 give "87.34%:3".
    return FormatDecimals(m_best.BestUti * 100, 2) + QStringLiteral("%:") + QString::number(m_best.minCate + 1);
}

void TD2Rect::EndSearch()
{
    if (m_problem.prm.Priority == TD2RPriority::Uti)
        RefitStock(m_problem.raw, m_problem.prm.Edg, m_bestSchame);
}

QVector<qint64> TD2Rect::PlacedCounts() const
{
    // Each pane in a pattern counts once per repetition of the pattern. A kind that appears twice
    // in a pattern with RawCount 4 gets 8. eIndex is mapped through m_bestOrder to the caller's
    // index.
    QVector<qint64> placed(m_problem.ele.size());
    for (const TD2RGene& g : m_bestSchame)
        for (const TRectEle& e : g.EleList)
            placed[m_bestOrder[size_t(e.eIndex)]] += g.RawCount;
    return placed;
}
