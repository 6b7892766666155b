#pragma once
#include <cstddef>
#include <vector>

// A set of positions 0..size-1 that counts its members below a position and
// finds the member of a given rank, both in O(log size): a binary indexed
// tree of membership flags.
class TRankSet {
public:
    // The set of the positions whose flag is set, built in O(size).
    void Assign(const std::vector<char>& member);
    // The empty set over `size` positions.
    void Clear(int size);

    int Count() const { return m_count; }
    // `pos` must not be a member.
    void Insert(int pos) { Change(pos, 1); }
    // `pos` must be a member.
    void Erase(int pos) { Change(pos, -1); }
    bool Contains(int pos) const { return m_member[std::size_t(pos)] != 0; }

    // Members below `end`. Inline with Select: the fillings call them for
    // every piece they place.
    int CountBelow(int end) const
    {
        if (end == int(m_tree.size()) - 1)
            return m_count;
        int count = 0;
        for (int i = end; i > 0; i -= i & -i)
            count += m_tree[std::size_t(i)];
        return count;
    }

    // The member with `rank` members below it; rank < Count().
    int Select(int rank) const
    {
        // Descends from the largest power of two: `pos` ends as the number
        // of leading positions that hold no more than `rank` members.
        const int size = int(m_tree.size()) - 1;
        int pos = 0;
        for (int step = m_top; step > 0; step /= 2) {
            const int next = pos + step;
            if (next <= size && m_tree[std::size_t(next)] <= rank) {
                pos = next;
                rank -= m_tree[std::size_t(next)];
            }
        }
        return pos;
    }

private:
    void Change(int pos, int delta);

    std::vector<int> m_tree; // 1-based
    std::vector<char> m_member;
    int m_count = 0;
    int m_top = 0; // highest power of two not above the size
};
