#pragma once
#include "optimize/D1Candidate.h"
#include "optimize/D1Result.h"
#include "optimize/D1Select.h"
#include "optimize/OptWorker.h"

#include <array>
#include <optional>

// The linear (profile) cutting optimizer: which pieces of one profile are cut
// from which stock bars. Every generation builds 30 candidates by randomised
// greedy filling; the best by utilisation (kerf counted as used), then by
// fewer patterns, survives. Afterwards patterns move onto shorter stock where
// they fit and the result is built.
class TD1Ga : public TOptWorker {
public:
    TD1Ga(TD1RawArr rawArr, TD1EleArr eleArr, TD1Prm prm);
    ~TD1Ga() override;

    // Why the input cannot be optimised (lengths not above 0 or beyond
    // kMaxLength, negative counts or kerf, values that are not finite
    // numbers, ...); empty when it can.
    static QString CheckInput(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm);
    QString InputError() const override { return m_inputError; }

    // After the run: the plan, absent when the stock or the piece list was
    // empty or the input was refused.
    const TD1Result* Result() const { return m_result ? &*m_result : nullptr; }
    const TD1Schame& BestSchame() const { return m_bestSchame; }
    double BestUti() const { return m_best.BestUti; }

private:
    bool HasInput() const override;
    int Generations() const override { return m_prm.OptTime; }
    void BeginSearch() override;
    void PrepareCandidate(int slot, TLcg& run) override;
    void PrepareBuilders(int builders) override;
    void ClaimCandidate(int slot, int builder) override;
    void BuildCandidate(int builder) override;
    void PublishCandidate(int slot, int builder) override;
    void SelectBest(int built) override;
    QString ProgressText() const override;
    void EndSearch() override;

    const TD1RawArr m_rawArr;
    const TD1EleArr m_eleArr;
    const TD1Prm m_prm;
    const QString m_inputError;
    const TD1Problem m_problem;
    std::array<TD1Candidate, kCandidates> m_candidates;
    std::array<quint32, kCandidates> m_seeds{};
    // What each thread builds in: a seed and a candidate.
    struct TBuilder {
        quint32 seed = 0;
        TD1Candidate candidate;
    };
    std::vector<TBuilder> m_builders;
    TD1Best m_best;
    TD1Schame m_bestSchame;
    std::optional<TD1Result> m_result;
};
