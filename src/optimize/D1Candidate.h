#pragma once
#include "optimize/D1Types.h"
#include "optimize/OptRandom.h"
#include "optimize/OptRankSet.h"

#include <atomic>
#include <vector>

// What every candidate of one linear run reads and none changes.
struct TD1Problem {
    TD1Problem(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm);

    std::vector<double> rawLength;
    std::vector<int> rawCount;
    std::vector<double> eleLength;
    std::vector<int> eleCount;
    std::vector<int> byLength;        // piece kinds, shortest first
    std::vector<double> sortedLength; // their lengths
    std::vector<int> rank;            // position of each kind in byLength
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
//
// The kinds a filling may draw from are kept as a rank set over the kinds
// sorted by length: those that still fit a bar are a prefix of that order, so
// a uniform draw among them costs O(log kinds) and no list of all kinds is
// copied per pattern or trial. Only a short list is.
class alignas(64) TD1Candidate {
public:
    // Returns false, leaving the candidate empty, when `stop` was set before
    // the candidate was complete.
    bool Build(const TD1Problem& problem, quint32 seed, const std::atomic<bool>* stop = nullptr);

    bool IsEmpty() const { return m_patterns.empty(); }
    // Used length (kerf included) over stock length, over all bars.
    double Uti() const { return m_uti; }
    int PatternCount() const { return int(m_patterns.size()); }
    const std::vector<TD1CandPattern>& Patterns() const { return m_patterns; }
    const std::vector<TD1Pot>& Pots() const { return m_pots; }

    TD1Schame ToSchame(const TD1RawArr& rawArr) const;

private:
    // A piece kind as a filling from a list sees it.
    struct TTrialKind {
        double length;
        int kind;
        int count;
    };

    // PickSizeKinds: MaxCutCate uniform draws among the kinds left, repeats
    // ignored, into m_picks.
    void PickKinds(const TD1Problem& problem, TLcg& rng);
    // The best of 20 fillings of stock `raw` from the kinds of `kinds` into
    // m_bestPots; returns its UseLength, 0 when no admissible piece fits.
    double BestPattern(const TD1Problem& problem, int raw, TRankSet& kinds, TLcg& rng);
    // One random filling into m_trialPots; returns its UseLength. `kinds`
    // is as it was afterwards.
    double FillBar(const TD1Problem& problem, double rawLength, TRankSet& kinds, TLcg& rng);
    // The same from a copy of m_admissible, the kinds of the set.
    double FillBarFromList(const TD1Problem& problem, double rawLength, TLcg& rng);
    int RepeatCount(int raw);

    const std::atomic<bool>* m_stop = nullptr;
    std::vector<int> m_stockLeft;
    std::vector<int> m_pieceLeft;
    std::vector<int> m_stocks;     // stock kinds still tried
    TRankSet m_left;               // by length: kinds with pieces left
    TRankSet m_leftByKind;         // by kind: the same kinds, for PickSizeKinds
    TRankSet m_picks;              // by length: the kinds PickSizeKinds chose
    std::vector<int> m_picked;     // the kinds in m_picks
    std::vector<char> m_member;    // flags the sets are built from
    std::vector<int> m_trialUsed;  // pieces of each kind in the filling under way
    std::vector<int> m_trialGone;  // positions whose kind the filling used up
    std::vector<int> m_occurrences;
    std::vector<TTrialKind> m_admissible; // ascending by length
    std::vector<TTrialKind> m_trial;
    std::vector<TD1Pot> m_trialPots;
    std::vector<TD1Pot> m_bestPots;
    std::vector<TD1CandPattern> m_patterns;
    std::vector<TD1Pot> m_pots;
    double m_uti = 0;
};
