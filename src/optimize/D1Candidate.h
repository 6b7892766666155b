#pragma once
#include "optimize/D1Types.h"
#include "optimize/OptRandom.h"
#include "optimize/D1KindPool.h"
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
    void AssignKinds(const TD1Problem& problem);
    // PickSizeKinds: MaxCutCate uniform draws among the kinds left, repeats
    // ignored, into m_picks.
    void PickKinds(int maxCutCate, TLcg& rng);
    // The best of 20 fillings of a bar of `rawLength` from `pool` into
    // m_bestPos; returns its UseLength, 0 when no admissible piece fits.
    double BestPattern(TD1KindPool& pool, double rawLength, TLcg& rng);
    int RepeatCount(int raw);
    // Fills m_posOf anew: positions change when m_kinds is compacted.
    void MapKinds();

    const std::atomic<bool>* m_stop = nullptr;
    std::vector<int> m_stockLeft;
    std::vector<int> m_stocks;     // stock kinds still tried
    TD1KindPool m_kinds;           // kinds with pieces left
    TD1KindPool m_picks;           // the kinds PickSizeKinds chose
    TRankSet m_leftByKind;         // by kind: kinds with pieces left, for PickSizeKinds
    std::vector<int> m_posOf;      // by kind: its position in m_kinds
    std::vector<char> m_flags;     // by kind: whether it has pieces, for m_leftByKind
    std::vector<int> m_picked;     // positions in m_kinds, ascending
    std::vector<int> m_occurrences;
    std::vector<int> m_trialPos;   // the filling under way, room for the most pieces a bar takes
    std::vector<int> m_bestPos;    // positions in m_kinds once the pattern is chosen
    std::vector<TD1CandPattern> m_patterns;
    std::vector<TD1Pot> m_pots;
    double m_uti = 0;
};
