/*
 * Keeps pane kinds in a binary heap over buckets of eight positions. Each node stores how many
 * held kinds lie below it, the smallest a and b of the kinds that may not be turned, and a short
 * staircase of (a, b) steps for the turnable ones. Searches can then skip any subtree where no
 * kind can fit. Assign builds the tree bottom-up with FillLeaf and Pull. Insert only lowers bounds
 * on the way up, Erase refills the leaf and pulls until a node comes out unchanged, and Hide
 * lowers only the counts. FirstFit, AllFits and Select descend from the root, and m_first caches
 * the lowest held position for FirstFit.
 */
#include "optimize/D2KindTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Infinity marks an empty bound or step: a comparison `<=` against any finite side fails, so an
// empty node never passes MayFit.
constexpr float kNone = std::numeric_limits<float>::infinity();

// The float nearest `x` from below, so that a node's bound never exceeds the
// side it stands for.
float Down(double x)
{
    float f = float(x);
    // Rounding to nearest can land above x; the next float down is then at most x, so a bound
    // tested with `<=` never rejects a kind whose exact sides fit.
    if (double(f) > x)
        f = std::nextafter(f, -kNone);
    return f;
}

} // namespace

void TD2KindTree::Assign(const std::vector<TKind>& kinds, const std::vector<char>& member)
{
    m_kinds = kinds;
    m_held.assign(member.begin(), member.end());
    m_bounds.resize(kinds.size());
    m_list.clear();
    m_listPos.assign(kinds.size(), -1);
    for (std::size_t pos = 0; pos < kinds.size(); ++pos) {
        m_bounds[pos] = {Down(kinds[pos].a), Down(kinds[pos].b)};
        if (m_held[pos]) {
            m_listPos[pos] = int(m_list.size());
            m_list.push_back(int(pos));
        }
    }
    // Ceiling division: for example, 20 kinds give (20 + 7) / 8 = 3 buckets, and the leaf level is
    // rounded up to 4 so the heap is complete.
    const int buckets = (int(kinds.size()) + kBucket - 1) / kBucket;
    m_leaves = 1;
    while (m_leaves < buckets)
        m_leaves *= 2;
    // Leaves past the last bucket keep this empty node with infinite bounds and zero count, so
    // MayFit rejects them and Select never enters them.
    TNode none{{}, {}, 0, kNone, kNone, 0};
    none.stepA.fill(kNone);
    none.stepB.fill(kNone);
    m_nodes.assign(std::size_t(2 * m_leaves), none);
    for (int leaf = m_leaves; leaf < m_leaves + buckets; ++leaf)
        FillLeaf(leaf);
    // Descending node numbers finish every child before its parent.
    for (int node = m_leaves - 1; node >= 1; --node)
        Pull(node);
    m_first = Count() > 0 ? Select(0) : -1;
}

void TD2KindTree::SetSteps(TNode& node, std::vector<TStep>& steps)
{
    // Only the steps with a smaller b than every step before them count.
    std::size_t kept = 0;
    float lowest = kNone;
    // The input is sorted by a, so a step whose b is not below every earlier b is beaten by an
    // earlier step; for example, (1,9),(2,5),(3,7) keeps (1,9) and (2,5).
    for (const TStep& s : steps) {
        if (s.b < lowest) {
            lowest = s.b;
            steps[kept++] = s;
        }
    }
    node.stepA.fill(kNone);
    node.stepB.fill(kNone);
    // More steps than a node holds: runs of them become one step with the
    // first a and the last b of the run, lower than each.
    const std::size_t count = std::min<std::size_t>(kept, kSteps);
    // With kept = 20, steps 3 and 4 become node step 3, holding a of step 3 and b of step 4. Since
    // a rises and b falls, that pair is at most each step it replaces, so it only admits more
    // kinds, never fewer.
    for (std::size_t j = 0; j < count; ++j) {
        node.stepA[j] = steps[j * kept / count].a;
        node.stepB[j] = steps[(j + 1) * kept / count - 1].b;
    }
    node.steps = int(count);
}

void TD2KindTree::FillLeaf(int leaf)
{
    TNode& n = m_nodes[std::size_t(leaf)];
    n.fixedA = kNone;
    n.fixedB = kNone;
    n.count = 0;
    m_scratch.clear();
    const int begin = (leaf - m_leaves) * kBucket;
    // The last bucket may be short: for example, with 20 kinds, bucket 2 covers positions 16 to
    // 19.
    const int end = std::min(begin + kBucket, int(m_kinds.size()));
    for (int pos = begin; pos < end; ++pos) {
        if (!m_held[std::size_t(pos)])
            continue;
        const TStep& k = m_bounds[std::size_t(pos)];
        ++n.count;
        if (m_kinds[std::size_t(pos)].turnable) {
            m_scratch.push_back(k);
        } else {
            n.fixedA = std::min(n.fixedA, k.a);
            n.fixedB = std::min(n.fixedB, k.b);
        }
    }
    // SetSteps needs a in ascending order; on equal a, the smaller b comes first so that it is the
    // one kept.
    const auto byA = [](const TStep& x, const TStep& y) { return x.a < y.a || (x.a == y.a && x.b < y.b); };
    std::sort(m_scratch.begin(), m_scratch.end(), byA);
    SetSteps(n, m_scratch);
}

void TD2KindTree::Pull(int node)
{
    const TNode& l = m_nodes[std::size_t(2 * node)];
    const TNode& r = m_nodes[std::size_t(2 * node + 1)];
    TNode& n = m_nodes[std::size_t(node)];
    m_scratch.clear();
    int i = 0;
    int j = 0;
    // Both children's steps are already sorted by a with b falling, so merging gives SetSteps its
    // sorted input without sorting again.
    while (i < l.steps || j < r.steps) {
        const bool left = j == r.steps
                          || (i < l.steps
                              && (l.stepA[std::size_t(i)] < r.stepA[std::size_t(j)]
                                  || (l.stepA[std::size_t(i)] == r.stepA[std::size_t(j)]
                                      && l.stepB[std::size_t(i)] <= r.stepB[std::size_t(j)])));
        if (left) {
            m_scratch.push_back({l.stepA[std::size_t(i)], l.stepB[std::size_t(i)]});
            ++i;
        } else {
            m_scratch.push_back({r.stepA[std::size_t(j)], r.stepB[std::size_t(j)]});
            ++j;
        }
    }
    SetSteps(n, m_scratch);
    n.fixedA = std::min(l.fixedA, r.fixedA);
    n.fixedB = std::min(l.fixedB, r.fixedB);
    n.count = l.count + r.count;
}

void TD2KindTree::SetHeld(int pos, bool held)
{
    m_held[std::size_t(pos)] = held;
    // m_list and m_listPos stay inverse, with m_list[m_listPos[p]] == p for each held p, which
    // Listed relies on.
    if (held) {
        m_listPos[std::size_t(pos)] = int(m_list.size());
        m_list.push_back(pos);
    } else {
        // The last kind listed takes the place of the one that leaves.
        const int index = m_listPos[std::size_t(pos)];
        // When pos is itself last, these writes act on pos, pop_back removes it, and its entry is
        // then reset to -1.
        m_list[std::size_t(index)] = m_list.back();
        m_listPos[std::size_t(m_list.back())] = index;
        m_list.pop_back();
        m_listPos[std::size_t(pos)] = -1;
    }
}

void TD2KindTree::Refill(int pos, int delta)
{
    const auto same = [](const TNode& x, const TNode& y) {
        return x.stepA == y.stepA && x.stepB == y.stepB && x.fixedA == y.fixedA && x.fixedB == y.fixedB;
    };
    TNode before = m_nodes[std::size_t(LeafOf(pos))];
    FillLeaf(LeafOf(pos));
    // Counts are not compared because they move by delta anyway. Once a node equals its old self,
    // its parent's inputs are unchanged, so only counts change from there up.
    bool settled = same(before, m_nodes[std::size_t(LeafOf(pos))]);
    for (int node = LeafOf(pos) / 2; node >= 1; node /= 2) {
        TNode& n = m_nodes[std::size_t(node)];
        if (settled) {
            n.count += delta;
            continue;
        }
        before = n;
        // Pull recomputes the count from the children, so delta is added only on the settled path.
        Pull(node);
        settled = same(before, n);
    }
}

void TD2KindTree::Insert(int pos)
{
    SetHeld(pos, true);
    // The kind goes into each node above it until one already bounds it, as
    // a kind hidden for a packing mostly is; further up only counts change.
    const TStep k = m_bounds[std::size_t(pos)];
    const bool turnable = m_kinds[std::size_t(pos)].turnable;
    bool settled = false;
    for (int node = LeafOf(pos); node >= 1; node /= 2) {
        TNode& n = m_nodes[std::size_t(node)];
        // The count rises at every node up to the root, even after the bounds settle, because
        // Count and Select read these counts.
        ++n.count;
        if (settled)
            continue;
        if (!turnable) {
            // A parent's minima are never larger than its child's, so if they already bound the
            // kind here, they bound it in every ancestor as well.
            settled = n.fixedA <= k.a && n.fixedB <= k.b;
            n.fixedA = std::min(n.fixedA, k.a);
            n.fixedB = std::min(n.fixedB, k.b);
            continue;
        }
        settled = Covers(n, k.a, k.b);
        if (settled)
            continue;
        m_scratch.clear();
        bool added = false;
        for (int i = 0; i < n.steps; ++i) {
            const TStep step{n.stepA[std::size_t(i)], n.stepB[std::size_t(i)]};
            // The kind goes in before the first step it sorts before, keeping the order SetSteps
            // needs; SetSteps then drops any step the kind beats.
            if (!added && (k.a < step.a || (k.a == step.a && k.b <= step.b))) {
                m_scratch.push_back(k);
                added = true;
            }
            m_scratch.push_back(step);
        }
        if (!added)
            m_scratch.push_back(k);
        SetSteps(n, m_scratch);
    }
    // A new lowest position replaces the cached first kind; otherwise the cached one stands.
    if (m_first < 0 || pos < m_first)
        m_first = pos;
}

void TD2KindTree::Erase(int pos)
{
    SetHeld(pos, false);
    // Removing a kind can raise bounds, so the leaf is rebuilt rather than patched as in Insert.
    Refill(pos, -1);
    if (pos == m_first)
        m_first = Count() > 0 ? Select(0) : -1;
}

void TD2KindTree::Hide(int pos)
{
    SetHeld(pos, false);
    // Select and Count stay exact. Searches still check m_held for each kind, so they never return
    // this one.
    for (int node = LeafOf(pos); node >= 1; node /= 2)
        --m_nodes[std::size_t(node)].count;
    if (pos == m_first)
        m_first = Count() > 0 ? Select(0) : -1;
}

bool TD2KindTree::Fits(int pos, double length, double width) const
{
    return Fits(pos, Query(length, width));
}

bool TD2KindTree::Fits(int pos, const TQuery& q) const
{
    const TKind& k = m_kinds[std::size_t(pos)];
    // For example, a 300 x 500 turnable kind fits a 600 x 400 rectangle because 300 <= 400 and 500
    // <= 600. If it may not be turned, it needs 500 <= 400 and does not fit.
    if (k.turnable)
        return k.a <= q.shorter && k.b <= q.longer;
    return k.a <= q.length && k.b <= q.width;
}

TD2KindTree::TQuery TD2KindTree::Query(double length, double width)
{
    return {length, width, std::min(length, width), std::max(length, width)};
}

bool TD2KindTree::Covers(const TNode& n, float a, float b)
{
    // The last step with a small enough a has the smallest b of those that
    // do; the unused steps are infinite, so all are counted without a branch.
    int below = 0;
    // For example, steps (100,900),(200,500),(400,300) with a = 250 give below = 2, so the result
    // is whether 500 <= b.
    for (std::size_t i = 0; i < kSteps; ++i)
        below += n.stepA[i] <= a ? 1 : 0;
    return below > 0 && n.stepB[std::size_t(below - 1)] <= b;
}

bool TD2KindTree::MayFit(int node, const TQuery& q) const
{
    const TNode& n = m_nodes[std::size_t(node)];
    // Both tests use lower bounds of what a kind below needs, so false proves nothing below fits,
    // while true may still end in a bucket scan that finds nothing.
    return (n.fixedA <= q.length && n.fixedB <= q.width) || Covers(n, q.shorter, q.longer);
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
    // Searching the left subtree first makes the result the lowest fitting position.
    const int left = FirstFit(2 * node, q);
    return left >= 0 ? left : FirstFit(2 * node + 1, q);
}

int TD2KindTree::FirstFit(double length, double width) const
{
    // Mostly the first kind held fits.
    if (m_first < 0)
        return -1;
    const TQuery q = Query(length, width);
    // If the cached first kind fits, it is the answer, since no held kind has a lower position.
    if (Fits(m_first, q))
        return m_first;
    return FirstFit(1, q);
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
    // Left before right appends positions in ascending order.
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
    // The descent follows the children's counts: for example, rank 5 with 3 held on the left goes
    // right as rank 2.
    while (node < m_leaves) {
        const int leftCount = m_nodes[std::size_t(2 * node)].count;
        if (rank < leftCount) {
            node = 2 * node;
        } else {
            rank -= leftCount;
            node = 2 * node + 1;
        }
    }
    // The loop relies on rank < Count() to stop inside this bucket.
    for (int pos = (node - m_leaves) * kBucket;; ++pos) {
        if (m_held[std::size_t(pos)] && rank-- == 0)
            return pos;
    }
}
