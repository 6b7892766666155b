#pragma once
#include <array>
#include <vector>

// The pane kinds of a sheet candidate by their position in its order, as a
// tree whose nodes hold the smallest sides of the kinds below them, so that
// the first kind that fits a rectangle, or all that fit, are found without
// looking at every kind. Smallest sides taken apart would let a subtree pass
// whose short kinds are all too long and long kinds all too short: a node
// keeps the smallest b of the turnable kinds up to each of a few bands of a. A kind fits a rectangle in some orientation exactly
// when a <= the rectangle's shorter side and b <= its longer side (a turnable
// kind), or a <= its Length and b <= its Width (a kind that may not be turned).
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
    bool Contains(int pos) const { return m_nodes[Leaf(pos)].count != 0; }
    // `pos` must not be held.
    void Insert(int pos);
    // `pos` must be held.
    void Erase(int pos);
    bool Fits(int pos, double length, double width) const;
    // Whether any kind held fits could fit: false means none does.
    bool MayFit(double length, double width) const { return !m_nodes.empty() && MayFit(1, Query(length, width)); }
    // The first kind held that fits, -1 when none does.
    int FirstFit(double length, double width) const;
    // Every kind held that fits, in order.
    void AllFits(double length, double width, std::vector<int>& fits) const;
    // The kind held with `rank` kinds held before it; rank < Count().
    int Select(int rank) const;

private:
    static constexpr int kBands = 6;
    struct TNode {
        double turnA; // smallest a of the turnable kinds below
        // Smallest b of the turnable kinds below whose a is at most m_bandTop[j].
        std::array<double, kBands> turnB;
        double fixedA; // smallest a and b of the kinds that may not be turned
        double fixedB;
        int count;
    };
    // A rectangle as the nodes are tested against it.
    struct TQuery {
        double length;
        double width;
        double shorter;
        double longer;
        int band; // the first whose top is at least `shorter`
    };

    TQuery Query(double length, double width) const;
    int Leaf(int pos) const { return m_leaves + pos; }
    bool MayFit(int node, const TQuery& q) const;
    void SetLeaf(int pos, bool held);
    void SetLeafOnly(int pos, bool held);
    void Pull(int node);
    int FirstFit(int node, const TQuery& q) const;
    void AllFits(int node, const TQuery& q, std::vector<int>& fits) const;

    std::vector<TKind> m_kinds;
    std::vector<TNode> m_nodes; // 1-based heap, leaves from m_leaves on
    std::array<double, kBands> m_bandTop{}; // ascending, the last infinite
    int m_first = -1; // the first kind held, -1 when none is
    int m_leaves = 0;
};
