#include "optimize/D2KindTree.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

} // namespace

void TD2KindTree::Assign(const std::vector<TKind>& kinds, const std::vector<char>& member)
{
    m_kinds = kinds;
    // Bands of about equal numbers of turnable kinds.
    std::vector<double> sides;
    for (const TKind& k : kinds) {
        if (k.turnable)
            sides.push_back(k.a);
    }
    std::sort(sides.begin(), sides.end());
    for (int j = 0; j + 1 < kBands; ++j)
        m_bandTop[std::size_t(j)] = sides.empty() ? kNone : sides[sides.size() * std::size_t(j + 1) / kBands];
    m_bandTop[kBands - 1] = kNone;
    m_leaves = 1;
    while (m_leaves < int(kinds.size()))
        m_leaves *= 2;
    TNode none{kNone, {}, kNone, kNone, 0};
    none.turnB.fill(kNone);
    m_nodes.assign(std::size_t(2 * m_leaves), none);
    for (int pos = 0; pos < int(kinds.size()); ++pos) {
        if (member[std::size_t(pos)])
            SetLeafOnly(pos, true);
    }
    for (int node = m_leaves - 1; node >= 1; --node)
        Pull(node);
    m_first = Count() > 0 ? Select(0) : -1;
}

void TD2KindTree::Pull(int node)
{
    const TNode& l = m_nodes[std::size_t(2 * node)];
    const TNode& r = m_nodes[std::size_t(2 * node + 1)];
    TNode& n = m_nodes[std::size_t(node)];
    n.turnA = std::min(l.turnA, r.turnA);
    for (std::size_t j = 0; j < kBands; ++j)
        n.turnB[j] = std::min(l.turnB[j], r.turnB[j]);
    n.fixedA = std::min(l.fixedA, r.fixedA);
    n.fixedB = std::min(l.fixedB, r.fixedB);
    n.count = l.count + r.count;
}

void TD2KindTree::SetLeafOnly(int pos, bool held)
{
    const TKind& k = m_kinds[std::size_t(pos)];
    TNode& leaf = m_nodes[std::size_t(Leaf(pos))];
    leaf = TNode{kNone, {}, kNone, kNone, held ? 1 : 0};
    leaf.turnB.fill(kNone);
    if (!held)
        return;
    if (k.turnable) {
        leaf.turnA = k.a;
        for (std::size_t j = 0; j < kBands; ++j) {
            if (k.a <= m_bandTop[j])
                leaf.turnB[j] = k.b;
        }
    } else {
        leaf.fixedA = k.a;
        leaf.fixedB = k.b;
    }
}

void TD2KindTree::SetLeaf(int pos, bool held)
{
    SetLeafOnly(pos, held);
    // Once a node's sides stay as they were, so do those above it: only the
    // counts change further up.
    const int delta = held ? 1 : -1;
    bool settled = false;
    for (int node = Leaf(pos) / 2; node >= 1; node /= 2) {
        TNode& n = m_nodes[std::size_t(node)];
        if (settled) {
            n.count += delta;
            continue;
        }
        const TNode before = n;
        Pull(node);
        settled = n.turnA == before.turnA && n.turnB == before.turnB && n.fixedA == before.fixedA
                  && n.fixedB == before.fixedB;
    }
}

void TD2KindTree::Insert(int pos)
{
    SetLeaf(pos, true);
    if (m_first < 0 || pos < m_first)
        m_first = pos;
}

void TD2KindTree::Erase(int pos)
{
    SetLeaf(pos, false);
    if (pos == m_first)
        m_first = Count() > 0 ? Select(0) : -1;
}

bool TD2KindTree::Fits(int pos, double length, double width) const
{
    const TKind& k = m_kinds[std::size_t(pos)];
    if (k.turnable)
        return k.a <= std::min(length, width) && k.b <= std::max(length, width);
    return k.a <= length && k.b <= width;
}

TD2KindTree::TQuery TD2KindTree::Query(double length, double width) const
{
    TQuery q{length, width, std::min(length, width), std::max(length, width), 0};
    while (m_bandTop[std::size_t(q.band)] < q.shorter)
        ++q.band;
    return q;
}

bool TD2KindTree::MayFit(int node, const TQuery& q) const
{
    const TNode& n = m_nodes[std::size_t(node)];
    return (n.turnA <= q.shorter && n.turnB[std::size_t(q.band)] <= q.longer)
           || (n.fixedA <= q.length && n.fixedB <= q.width);
}

int TD2KindTree::FirstFit(int node, const TQuery& q) const
{
    if (!MayFit(node, q))
        return -1;
    if (node >= m_leaves)
        return node - m_leaves;
    const int left = FirstFit(2 * node, q);
    return left >= 0 ? left : FirstFit(2 * node + 1, q);
}

int TD2KindTree::FirstFit(double length, double width) const
{
    // Mostly the first kind held fits.
    if (m_first < 0)
        return -1;
    if (Fits(m_first, length, width))
        return m_first;
    return FirstFit(1, Query(length, width));
}

void TD2KindTree::AllFits(int node, const TQuery& q, std::vector<int>& fits) const
{
    if (!MayFit(node, q))
        return;
    if (node >= m_leaves) {
        fits.push_back(node - m_leaves);
        return;
    }
    AllFits(2 * node, q, fits);
    AllFits(2 * node + 1, q, fits);
}

void TD2KindTree::AllFits(double length, double width, std::vector<int>& fits) const
{
    fits.clear();
    if (!m_nodes.empty())
        AllFits(1, Query(length, width), fits);
}

int TD2KindTree::Select(int rank) const
{
    int node = 1;
    while (node < m_leaves) {
        const int leftCount = m_nodes[std::size_t(2 * node)].count;
        if (rank < leftCount) {
            node = 2 * node;
        } else {
            rank -= leftCount;
            node = 2 * node + 1;
        }
    }
    return node - m_leaves;
}
