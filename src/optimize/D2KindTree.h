#pragma once
#include <array>
#include <vector>

// The pane kinds of a sheet candidate by their position in its order, as a
// tree whose nodes bound the sides of the kinds below them, so that the first
// kind that fits a rectangle, or all that fit, are found without looking at
// every kind. A kind fits a rectangle in some orientation exactly when
// a <= the rectangle's shorter side and b <= its longer side (a turnable
// kind), or a <= its Length and b <= its Width (a kind that may not be
// turned).
//
// Smallest sides taken apart would let a subtree pass whose short kinds are
// all too long and long kinds all too short, which happens in most subtrees
// once the kinds are ordered by area: a node keeps the steps of the turnable
// kinds that no other kind below it beats on both sides, up to a few, and
// fewer steps each as low as those they replace when there are more.
//
// The leaves are buckets of a few neighbouring kinds, scanned in order, and
// the nodes keep their sides as floats rounded down: the tree of thousands of
// kinds stays in the cache, and a node never turns away a kind that fits.
class TD2KindTree {
public:
    struct TKind {
        double a;
        double b;
        bool turnable;
    };

    // The tree of `kinds`, holding those whose `member` flag is set; O(size).
    void Assign(const std::vector<TKind>& kinds, const std::vector<char>& member);

    int Count() const { return m_nodes.empty() ? 0 : m_nodes[1].count; }
    bool Contains(int pos) const { return m_held[std::size_t(pos)] != 0; }
    // `pos` must not be held.
    void Insert(int pos);
    // `pos` must be held.
    void Erase(int pos);
    // As Erase, but the nodes keep its sides, which costs less when it comes
    // back soon, as the kinds a packing uses up do: until it does, searches
    // may look at its bucket in vain.
    void Hide(int pos);
    bool Fits(int pos, double length, double width) const;
    // Whether any kind held could fit: false means none does.
    bool MayFit(double length, double width) const { return !m_nodes.empty() && MayFit(1, Query(length, width)); }
    // The first kind held that fits, -1 when none does.
    int FirstFit(double length, double width) const;
    // Every kind held that fits, in order.
    void AllFits(double length, double width, std::vector<int>& fits) const;
    // The kind held with `rank` kinds held before it; rank < Count().
    int Select(int rank) const;
    // The kind held at `index` < Count() of a list of the kinds held in no
    // particular order, each once: a uniform index draws each kind equally
    // likely, in constant time.
    int Listed(int index) const { return m_list[std::size_t(index)]; }

private:
    static constexpr int kBucket = 8; // kinds per leaf
    static constexpr int kSteps = 16;  // steps per node
    struct TNode {
        // Steps of the turnable kinds below: a ascending, b descending.
        std::array<float, kSteps> stepA;
        std::array<float, kSteps> stepB;
        int steps;
        float fixedA; // smallest a and b of the kinds that may not be turned
        float fixedB;
        int count;
    };
    // A rectangle as the nodes are tested against it.
    struct TQuery {
        double length;
        double width;
        double shorter;
        double longer;
    };
    struct TStep {
        float a;
        float b;
    };

    static TQuery Query(double length, double width);
    int LeafOf(int pos) const { return m_leaves + pos / kBucket; }
    bool MayFit(int node, const TQuery& q) const;
    // Whether a step of `n` is at most `a` and `b`.
    static bool Covers(const TNode& n, float a, float b);
    bool Fits(int pos, const TQuery& q) const;
    // The steps of `node` from those in `steps`, sorted by a.
    static void SetSteps(TNode& node, std::vector<TStep>& steps);
    // The leaf of bucket `leaf` from the kinds it holds.
    void FillLeaf(int leaf);
    void Pull(int node);
    void SetHeld(int pos, bool held);
    // Refills the leaf of `pos` and pulls the nodes above it up to the first
    // that stays as it was; above it only the counts change, by `delta`.
    void Refill(int pos, int delta);
    int FirstFit(int node, const TQuery& q) const;
    void AllFits(int node, const TQuery& q, std::vector<int>& fits) const;

    std::vector<TKind> m_kinds;
    std::vector<TStep> m_bounds; // a kind's sides rounded down for the nodes
    std::vector<char> m_held;
    std::vector<int> m_list;    // the kinds held, each once
    std::vector<int> m_listPos; // a held kind's index in m_list
    std::vector<TNode> m_nodes; // 1-based heap, leaves (buckets) from m_leaves on
    std::vector<TStep> m_scratch;
    int m_first = -1; // the first kind held, -1 when none is
    int m_leaves = 0;
};
