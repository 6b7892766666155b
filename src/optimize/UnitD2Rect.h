#pragma once
#include "optimize/D2Candidate.h"
#include "optimize/D2Select.h"
#include "optimize/OptWorker.h"

#include <array>

// The sheet (glass) cutting optimizer: how the panes of one glass category
// are laid out on stock sheets by guillotine packing. Every generation builds
// 30 candidates, each after reordering the pane list at random; the best by
// the chosen priority survives. Under Uti, layouts then move onto smaller
// sheets that still hold them.
class TD2Rect : public TOptWorker {
public:
    // Keeps its own copies; the stock copy is sorted by sheet area, largest
    // first (equal areas keep their order), and RawIndex refers to that order.
    TD2Rect(const TD2RRawArr& _rawList, const TD2REleArr& _eleList, const TD2RPrm& _prm);
    ~TD2Rect() override;

    // Why the input cannot be optimised (sizes not above 0 or beyond
    // kMaxLength, negative counts,
    // kerf, tolerance, trims or prices, trims that leave nothing of a sheet,
    // values that are not finite numbers, ...); empty when it can.
    static QString CheckInput(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm);
    QString InputError() const override { return m_inputError; }

    // After the run: the best solution, empty when nothing was placed.
    const TD2RSchame& BestSchame() const { return m_bestSchame; }
    // The caller's pane index of each eIndex of the best solution.
    const std::vector<int>& BestOrder() const { return m_bestOrder; }
    // Panes of each of the caller's kinds that the best solution places.
    QVector<qint64> PlacedCounts() const;
    // The stock list in the optimizer's order.
    const TD2RRawArr& RawArr() const { return m_problem.raw; }
    const TD2Best& Best() const { return m_best; }

private:
    bool HasInput() const override;
    int Generations() const override { return m_problem.prm.OptTime; }
    void BeginSearch() override;
    void PrepareCandidate(int slot, TLcg& run) override;
    void PrepareBuilders(int builders) override;
    void ClaimCandidate(int slot, int builder) override;
    void BuildCandidate(int builder) override;
    void PublishCandidate(int slot, int builder) override;
    void SelectBest(int built) override;
    QString ProgressText() const override;
    void EndSearch() override;

    // ReorderPieces: one of five orders, or the previous one kept.
    void ReorderPieces(TLcg& run);

    const QString m_inputError;
    const TD2Problem m_problem;
    std::vector<int> m_order; // the working pane order, carried from candidate to candidate
    std::array<std::vector<int>, kCandidates> m_orders;
    std::array<quint32, kCandidates> m_seeds{};
    std::array<TD2Candidate, kCandidates> m_candidates;
    // What each thread builds in: an order, a seed and a candidate.
    struct TBuilder {
        std::vector<int> order;
        quint32 seed = 0;
        TD2Candidate candidate;
    };
    std::vector<TBuilder> m_builders;
    TD2Best m_best;
    TD2RSchame m_bestSchame;
    std::vector<int> m_bestOrder;
};
