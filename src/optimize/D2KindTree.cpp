#include "optimize/D2KindTree.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

} // namespace

void TD2KindTree::Assign(const std::vector<TKind>& kinds, const std::vector<char>& member)
{
    m_kinds = kinds;
    m_leaves = 1;
    while (m_leaves < int(kinds.size()))
        m_leaves *= 2;
    m_nodes.assign(std::size_t(2 * m_leaves), TNode{kNone, kNone, kNone, kNone, 0});
    for (int pos = 0; pos < int(kinds.size()); ++pos) {
        if (!member[std::size_t(pos)])
            continue;
        const TKind& k = kinds[std::size_t(pos)];
        TNode& leaf = m_nodes[std::size_t(Leaf(pos))];
        (k.turnable ? leaf.turnA : leaf.fixedA) = k.a;
        (k.turnable ? leaf.turnB : leaf.fixedB) = k.b;
        leaf.count = 1;
    }
    for (int node = m_leaves - 1; node >= 1; --node)
        Pull(node);
}

void TD2KindTree::Pull(int node)
{
    const TNode& l = m_nodes[std::size_t(2 * node)];
    const TNode& r = m_nodes[std::size_t(2 * node + 1)];
    m_nodes[std::size_t(node)] = {std::min(l.turnA, r.turnA), std::min(l.turnB, r.turnB),
                                  std::min(l.fixedA, r.fixedA), std::min(l.fixedB, r.fixedB), l.count + r.count};
}

void TD2KindTree::SetLeaf(int pos, bool held)
{
    const TKind& k = m_kinds[std::size_t(pos)];
    TNode& leaf = m_nodes[std::size_t(Leaf(pos))];
    leaf = TNode{kNone, kNone, kNone, kNone, held ? 1 : 0};
    if (held) {
        (k.turnable ? leaf.turnA : leaf.fixedA) = k.a;
        (k.turnable ? leaf.turnB : leaf.fixedB) = k.b;
    }
    for (int node = Leaf(pos) / 2; node >= 1; node /= 2)
        Pull(node);
}

void TD2KindTree::Insert(int pos)
{
    SetLeaf(pos, true);
}

void TD2KindTree::Erase(int pos)
{
    SetLeaf(pos, false);
}

bool TD2KindTree::Fits(int pos, double length, double width) const
{
    const TKind& k = m_kinds[std::size_t(pos)];
    if (k.turnable)
        return k.a <= std::min(length, width) && k.b <= std::max(length, width);
    return k.a <= length && k.b <= width;
}

bool TD2KindTree::MayFit(int node, double length, double width) const
{
    const TNode& n = m_nodes[std::size_t(node)];
    return (n.turnA <= std::min(length, width) && n.turnB <= std::max(length, width))
           || (n.fixedA <= length && n.fixedB <= width);
}

int TD2KindTree::FirstFit(int node, double length, double width) const
{
    if (!MayFit(node, length, width))
        return -1;
    if (node >= m_leaves)
        return node - m_leaves;
    const int left = FirstFit(2 * node, length, width);
    return left >= 0 ? left : FirstFit(2 * node + 1, length, width);
}

int TD2KindTree::FirstFit(double length, double width) const
{
    return m_nodes.empty() ? -1 : FirstFit(1, length, width);
}

void TD2KindTree::AllFits(int node, double length, double width, std::vector<int>& fits) const
{
    if (!MayFit(node, length, width))
        return;
    if (node >= m_leaves) {
        fits.push_back(node - m_leaves);
        return;
    }
    AllFits(2 * node, length, width, fits);
    AllFits(2 * node + 1, length, width, fits);
}

void TD2KindTree::AllFits(double length, double width, std::vector<int>& fits) const
{
    fits.clear();
    if (!m_nodes.empty())
        AllFits(1, length, width, fits);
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
