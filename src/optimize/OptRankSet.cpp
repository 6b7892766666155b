/*
 * Keeps the binary indexed tree behind TRankSet. Assign builds it in linear time by adding each
 * node's sum into its parent. Clear empties it. Change updates the count, the flag and every node
 * covering the position that CountBelow and Select read.
 */
#include "optimize/OptRankSet.h"

namespace {

int HighestPowerOfTwo(int size)
{
    int top = 1;
    while (top * 2 <= size)
        top *= 2;
    // Size 0 gives 0, so Select's loop never runs; size 6 gives 4.
    return size > 0 ? top : 0;
}

} // namespace

void TRankSet::Assign(const std::vector<char>& member)
{
    const int size = int(member.size());
    m_member = member;
    m_tree.assign(std::size_t(size) + 1, 0);
    m_count = 0;
    for (int i = 1; i <= size; ++i) {
        m_tree[std::size_t(i)] += member[std::size_t(i - 1)] ? 1 : 0;
        m_count += member[std::size_t(i - 1)] ? 1 : 0;
        // Adding the lowest set bit gives the next node that covers i (6 -> 8). Node i is complete
        // before its sum is pushed up, because i is visited in increasing order.
        const int parent = i + (i & -i);
        if (parent <= size)
            m_tree[std::size_t(parent)] += m_tree[std::size_t(i)];
    }
    m_top = HighestPowerOfTwo(size);
}

void TRankSet::Clear(int size)
{
    m_tree.assign(std::size_t(size) + 1, 0);
    m_member.assign(std::size_t(size), 0);
    m_count = 0;
    m_top = HighestPowerOfTwo(size);
}

void TRankSet::Change(int pos, int delta)
{
    m_count += delta;
    // The flag follows the sign of delta, so only +1 and -1 keep the flag and the sums consistent.
    m_member[std::size_t(pos)] = delta > 0;
    const int size = int(m_tree.size()) - 1;
    for (int i = pos + 1; i <= size; i += i & -i)
        m_tree[std::size_t(i)] += delta;
}
