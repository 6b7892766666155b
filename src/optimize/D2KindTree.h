#pragma once
#include <vector>

// The pane kinds of a sheet candidate by their position in its order, as a
// tree whose nodes hold the smallest sides of the kinds below them, so that
// the first kind that fits a rectangle, or all that fit, are found without
// looking at every kind. A kind fits a rectangle in some orientation exactly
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
    bool MayFit(double length, double width) const { return !m_nodes.empty() && MayFit(1, length, width); }
    // The first kind held that fits, -1 when none does.
    int FirstFit(double length, double width) const;
    // Every kind held that fits, in order.
    void AllFits(double length, double width, std::vector<int>& fits) const;
    // The kind held with `rank` kinds held before it; rank < Count().
    int Select(int rank) const;

private:
    struct TNode {
        double turnA;   // smallest a and b of the turnable kinds below
        double turnB;
        double fixedA;  // the same of the kinds that may not be turned
        double fixedB;
        int count;
    };

    int Leaf(int pos) const { return m_leaves + pos; }
    bool MayFit(int node, double length, double width) const;
    void SetLeaf(int pos, bool held);
    void Pull(int node);
    int FirstFit(int node, double length, double width) const;
    void AllFits(int node, double length, double width, std::vector<int>& fits) const;

    std::vector<TKind> m_kinds;
    std::vector<TNode> m_nodes; // 1-based heap, leaves from m_leaves on
    int m_leaves = 0;
};
