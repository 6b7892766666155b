#pragma once
#include "optimize/D2KindTree.h"
#include "optimize/D2Select.h"
#include "optimize/D2Types.h"
#include "optimize/OptRandom.h"

#include <atomic>
#include <vector>

// What every candidate of one sheet run reads and none changes. Stock kinds
// are in the optimizer's order (largest sheet first); pane kinds in the
// caller's order.
struct TD2Problem {
    TD2Problem(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm);

    TD2RRawArr raw;
    TD2REleArr ele;
    TD2RPrm prm;
};

// A layout of a candidate; its panes and unfilled rectangles are ranges of
// the candidate's buffers.
struct TD2CandLayout {
    int rawIndex;
    int rawCount;
    double eleArea;
    double maxBin;
    int firstPane;
    int paneCount;
    int firstRect;
    int rectCount;
};

// A placed pane; `kind` is the position of its kind in the candidate's order.
struct TD2Placed {
    int kind;
    double px;
    double py;
    double length;
    double width;
};

// One candidate solution, built by randomised guillotine packing. The
// object keeps its buffers between builds and starts on a cache line of its
// own, like TD1Candidate. While many kinds are left, packings find the kinds
// that fit in a TD2KindTree instead of copying and scanning their list.
class alignas(64) TD2Candidate {
public:
    // `order` lists the caller's pane indexes in the order of this candidate.
    // Returns false, leaving the candidate empty, when `stop` was set before
    // the candidate was complete.
    bool Build(const TD2Problem& problem, const std::vector<int>& order, quint32 seed,
               const std::atomic<bool>* stop = nullptr);

    bool IsEmpty() const { return m_layouts.empty(); }
    const std::vector<TD2CandLayout>& Layouts() const { return m_layouts; }
    const std::vector<TD2Placed>& Panes() const { return m_panes; }
    const std::vector<int>& Order() const { return m_order; }

    TD2RSchame ToSchame(const TD2Problem& problem) const;
    TD2Score Score(const TD2Problem& problem) const;

private:
    // A pane kind as one packing trial sees it. It fits a rectangle in some
    // orientation exactly when a <= the rectangle's shorter side and b <= its
    // longer side (a turnable kind: its sides less the tolerance), or, for a
    // kind that may not be turned, a <= its Length and b <= its Width.
    struct TTrialKind {
        double a;
        double b;
        double length;
        double width;
        int rotation;
        int kind;
        int count;
    };
    enum class TFit { None, Unturned, Turned };

    // The kinds left, in order: the list every packing trial of the next layout starts from.
    void RebuildKinds(const TD2Problem& problem);
    bool Stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    int PickStock(const TD2Problem& problem, TLcg& rng) const;
    // The best of 20 packings of stock `raw` into m_bestPanes / m_bestRects;
    // returns its EleArea and sets `maxBin`.
    double BestLayout(const TD2Problem& problem, int raw, double& maxBin, TLcg& rng);
    // One packing into m_trialPanes / m_trialRects; returns its EleArea.
    double PackSheet(const TD2Problem& problem, int raw, TLcg& rng);
    TFit Fit(const TD2Problem& problem, double length, double width, int rotation, const TRectR& r, TLcg& rng) const;
    // The smallest a and b of the trial's kinds: a rectangle whose shorter
    // side is below the one or longer side below the other takes no pane.
    void UpdateSmallest();
    // Position in m_trial, or in m_order when packing from the tree, of the
    // pane to put into `r`, -1 when none fits.
    int PickPiece(const TD2Problem& problem, const TRectR& r, bool& turned, TLcg& rng);
    int PickFromTree(const TD2Problem& problem, const TRectR& r, bool& turned, TLcg& rng);
    // Takes one pane of the picked kind `j` and returns it as placed at the
    // corner of `r`, turned or not.
    TD2Placed Take(const TD2Problem& problem, int j, bool turned, const TRectR& r);
    int RepeatCount(int raw);

    const std::atomic<bool>* m_stop = nullptr;
    bool m_fromTree = false;
    TD2KindTree m_tree;                  // kinds left, by position in m_order
    std::vector<TD2KindTree::TKind> m_treeKinds;
    std::vector<char> m_member;          // flags the tree is built from
    std::vector<int> m_trialUsed;        // panes of each kind in the packing under way
    std::vector<int> m_trialGone;        // kinds the packing used up
    std::vector<int> m_fits;
    std::vector<int> m_order;
    std::vector<int> m_stockLeft;
    std::vector<int> m_paneLeft;  // by position in m_order
    std::vector<int> m_stocks;    // stock kinds still tried, in stock order
    std::vector<int> m_occurrences;
    std::vector<TTrialKind> m_start;
    double m_startShort = 0;
    double m_startLong = 0;
    std::vector<TTrialKind> m_trial;
    std::vector<TRectR> m_stack;
    std::vector<TD2Placed> m_trialPanes;
    std::vector<TRectR> m_trialRects;
    std::vector<TD2Placed> m_bestPanes;
    std::vector<TRectR> m_bestRects;
    std::vector<TD2CandLayout> m_layouts;
    std::vector<TD2Placed> m_panes;
    std::vector<TRectR> m_rects;
    double m_smallestShort = 0;
    double m_smallestLong = 0;
};
