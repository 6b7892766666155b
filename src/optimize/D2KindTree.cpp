#include "optimize/D2KindTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr float kNoneF = std::numeric_limits<float>::infinity();

// The float nearest `x` from below, so that a node's bound never exceeds the
// side it stands for.
float Down(double x)
{
    float f = float(x);
    if (double(f) > x)
        f = std::nextafter(f, -kNoneF);
    return f;
}

} // namespace

void TD2KindTree::Assign(const std::vector<TKind>& kinds, const std::vector<char>& member)
{
    m_kinds = kinds;
    m_held.assign(member.begin(), member.end());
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
    m_bounds.resize(kinds.size());
    m_list.clear();
    m_listPos.assign(kinds.size(), -1);
    for (std::size_t pos = 0; pos < kinds.size(); ++pos) {
        const TKind& k = kinds[pos];
        int band = 0;
        while (k.a > m_bandTop[std::size_t(band)])
            ++band;
        m_bounds[pos] = {Down(k.a), Down(k.b), band};
        if (m_held[pos]) {
            m_listPos[pos] = int(m_list.size());
            m_list.push_back(int(pos));
        }
    }
    const int buckets = (int(kinds.size()) + kBucket - 1) / kBucket;
    m_leaves = 1;
    while (m_leaves < buckets)
        m_leaves *= 2;
    TNode none{kNoneF, {}, kNoneF, kNoneF, 0};
    none.turnB.fill(kNoneF);
    m_nodes.assign(std::size_t(2 * m_leaves), none);
    for (int leaf = m_leaves; leaf < m_leaves + buckets; ++leaf)
        FillLeaf(leaf);
    for (int node = m_leaves - 1; node >= 1; --node)
        Pull(node);
    m_first = Count() > 0 ? Select(0) : -1;
}

void TD2KindTree::FillLeaf(int leaf)
{
    TNode& n = m_nodes[std::size_t(leaf)];
    n = TNode{kNoneF, {}, kNoneF, kNoneF, 0};
    n.turnB.fill(kNoneF);
    const int begin = (leaf - m_leaves) * kBucket;
    const int end = std::min(begin + kBucket, int(m_kinds.size()));
    for (int pos = begin; pos < end; ++pos) {
        if (!m_held[std::size_t(pos)])
            continue;
        const TBounds& k = m_bounds[std::size_t(pos)];
        ++n.count;
        if (m_kinds[std::size_t(pos)].turnable) {
            n.turnA = std::min(n.turnA, k.a);
            for (std::size_t j = std::size_t(k.band); j < kBands; ++j)
                n.turnB[j] = std::min(n.turnB[j], k.b);
        } else {
            n.fixedA = std::min(n.fixedA, k.a);
            n.fixedB = std::min(n.fixedB, k.b);
        }
    }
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

void TD2KindTree::SetHeld(int pos, bool held)
{
    m_held[std::size_t(pos)] = held;
    if (held) {
        m_listPos[std::size_t(pos)] = int(m_list.size());
        m_list.push_back(pos);
    } else {
        // The last kind listed takes the place of the one that leaves.
        const int index = m_listPos[std::size_t(pos)];
        m_list[std::size_t(index)] = m_list.back();
        m_listPos[std::size_t(m_list.back())] = index;
        m_list.pop_back();
        m_listPos[std::size_t(pos)] = -1;
    }
}

void TD2KindTree::Insert(int pos)
{
    SetHeld(pos, true);
    // The kind's sides go into each node above it until a node already had
    // sides as small; only the counts change further up.
    const TBounds& k = m_bounds[std::size_t(pos)];
    const bool turnable = m_kinds[std::size_t(pos)].turnable;
    bool settled = false;
    for (int node = LeafOf(pos); node >= 1; node /= 2) {
        TNode& n = m_nodes[std::size_t(node)];
        ++n.count;
        if (settled)
            continue;
        settled = true;
        const auto lower = [&settled](float& side, float value) {
            if (value < side) {
                side = value;
                settled = false;
            }
        };
        if (turnable) {
            lower(n.turnA, k.a);
            for (std::size_t j = std::size_t(k.band); j < kBands; ++j)
                lower(n.turnB[j], k.b);
        } else {
            lower(n.fixedA, k.a);
            lower(n.fixedB, k.b);
        }
    }
    if (m_first < 0 || pos < m_first)
        m_first = pos;
}

void TD2KindTree::Erase(int pos)
{
    SetHeld(pos, false);
    FillLeaf(LeafOf(pos));
    // Once a node's sides stay as they were, so do those above it: only the
    // counts change further up.
    bool settled = false;
    for (int node = LeafOf(pos) / 2; node >= 1; node /= 2) {
        TNode& n = m_nodes[std::size_t(node)];
        if (settled) {
            --n.count;
            continue;
        }
        const TNode before = n;
        Pull(node);
        settled = n.turnA == before.turnA && n.turnB == before.turnB && n.fixedA == before.fixedA
                  && n.fixedB == before.fixedB;
    }
    if (pos == m_first)
        m_first = Count() > 0 ? Select(0) : -1;
}

void TD2KindTree::Hide(int pos)
{
    SetHeld(pos, false);
    for (int node = LeafOf(pos); node >= 1; node /= 2)
        --m_nodes[std::size_t(node)].count;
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

bool TD2KindTree::Fits(int pos, const TQuery& q) const
{
    const TKind& k = m_kinds[std::size_t(pos)];
    if (k.turnable)
        return k.a <= q.shorter && k.b <= q.longer;
    return k.a <= q.length && k.b <= q.width;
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
    if (node >= m_leaves) {
        const int begin = (node - m_leaves) * kBucket;
        const int end = std::min(begin + kBucket, int(m_kinds.size()));
        for (int pos = begin; pos < end; ++pos) {
            if (m_held[std::size_t(pos)] && Fits(pos, q))
                return pos;
        }
        return -1;
    }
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
        const int begin = (node - m_leaves) * kBucket;
        const int end = std::min(begin + kBucket, int(m_kinds.size()));
        for (int pos = begin; pos < end; ++pos) {
            if (m_held[std::size_t(pos)] && Fits(pos, q))
                fits.push_back(pos);
        }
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
    for (int pos = (node - m_leaves) * kBucket;; ++pos) {
        if (m_held[std::size_t(pos)] && rank-- == 0)
            return pos;
    }
}
