#pragma once
#include "optimize/D1Types.h"
#include "optimize/OptRandom.h"

#include <vector>

// What every candidate of one linear run reads and none changes.
struct TD1Problem {
    TD1Problem(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm);

    std::vector<double> rawLength;
    std::vector<int> rawCount;
    std::vector<double> eleLength;
    std::vector<int> eleCount;
    std::vector<int> byLength; // piece kinds, shortest first
    double kerf;
    int maxCutCate;
};

// A pattern of a candidate; its pieces are Pots()[firstPot, firstPot + potCount).
struct TD1CandPattern {
    int rawIndex;
    double useLength;
    int useCount;
    int firstPot;
    int potCount;
};

// One candidate solution, built by randomised greedy filling. The object
// keeps its buffers between builds, so rebuilding it allocates nothing once
// they have grown to size. It starts on a cache line of its own: two threads
// building neighbouring candidates would otherwise write to the same line.
class alignas(64) TD1Candidate {
public:
    void Build(const TD1Problem& problem, quint32 seed);

    bool IsEmpty() const { return m_patterns.empty(); }
    // Used length (kerf included) over stock length, over all bars.
    double Uti() const { return m_uti; }
    int PatternCount() const { return int(m_patterns.size()); }
    const std::vector<TD1CandPattern>& Patterns() const { return m_patterns; }
    const std::vector<TD1Pot>& Pots() const { return m_pots; }

    TD1Schame ToSchame(const TD1RawArr& rawArr) const;

private:
    // A piece kind as one filling trial sees it.
    struct TTrialKind {
        double length;
        int kind;
        int count;
    };

    void RebuildKinds();
    // The admissible kinds, shortest first: every kind left, or PickSizeKinds.
    void AdmissibleKinds(const TD1Problem& problem, TLcg& rng);
    // The best of 20 fillings of stock `raw` into m_bestPots; returns its
    // UseLength, 0 when no admissible piece fits.
    double BestPattern(const TD1Problem& problem, int raw, TLcg& rng);
    // One random filling into m_trialPots; returns its UseLength.
    double FillBar(const TD1Problem& problem, double rawLength, int fitting, TLcg& rng);
    int RepeatCount(int raw);

    std::vector<int> m_stockLeft;
    std::vector<int> m_pieceLeft;
    std::vector<int> m_stocks;     // stock kinds still tried
    std::vector<int> m_kinds;      // piece kinds left, ascending
    std::vector<char> m_picked;    // PickSizeKinds marks, by kind
    std::vector<int> m_occurrences;
    std::vector<TTrialKind> m_admissible;
    std::vector<TTrialKind> m_trial;
    std::vector<TD1Pot> m_trialPots;
    std::vector<TD1Pot> m_bestPots;
    std::vector<TD1CandPattern> m_patterns;
    std::vector<TD1Pot> m_pots;
    double m_uti = 0;
};
