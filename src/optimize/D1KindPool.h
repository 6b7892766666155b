#pragma once
#include "optimize/OptRandom.h"
#include "optimize/OptRankSet.h"

#include <algorithm>
#include <vector>

// Piece kinds a linear candidate fills bars from, sorted by length, with the
// pieces each has left. The kinds that still fit a bar are a prefix of that
// order, found through a table of where each band of lengths starts, and no
// list is copied per pattern or trial.
//
// A small pool drops a kind as soon as it is spent, so that a draw among the
// kinds left is a draw of a position. A large pool keeps spent kinds in place
// until they fill half the positions and draws a position, which then mostly
// holds a kind left, and only otherwise a rank in a rank set; compacting it
// costs O(kinds) over a whole candidate.
class TD1KindPool {
public:
    // Kinds are added in ascending order of length, each with pieces left.
    void Clear();
    void Add(double length, int kind, int left, int origin);
    // Done adding; `kerf` is the one the pool's fillings use.
    void Seal(double kerf);

    double Kerf() const { return m_kerf; }
    int Size() const { return int(m_key.size()); }
    // Kinds with pieces left.
    int Count() const { return m_count; }
    double Length(int pos) const { return m_entry[std::size_t(pos)].length; }
    int Kind(int pos) const { return m_entry[std::size_t(pos)].kind; }
    int Left(int pos) const { return m_entry[std::size_t(pos)].left; }
    // What the caller gave with the kind: its position in another pool.
    int Origin(int pos) const { return m_entry[std::size_t(pos)].origin; }

    // The most pieces a bar of `rawLength` can take from the pool.
    int MostPieces(double rawLength) const;
    // One random filling of a bar of `rawLength`: while some kind with
    // pieces left (in the pool and in this filling) fits, one of those is
    // drawn uniformly. The positions placed go to `placed`, which has room
    // for MostPieces, in cutting order, their number to `pieces`; returns
    // the used length, kerf counted once per piece.
    double Fill(double rawLength, TLcg& rng, int* placed, int& pieces);

    // Takes `count` pieces of `pos`; returns true when none are left.
    bool Take(int pos, int count);
    // Drops spent kinds as described above; true when it did, and positions
    // have changed.
    bool CompactIfSparse();

private:
    struct TEntry {
        double length;
        int kind;
        int left;
        int used; // by the filling under way
        int origin;
    };

    // Whether every position holds a kind left.
    bool Ranked() const { return m_count == Size(); }
    bool Available(int pos) const
    {
        const TEntry& e = m_entry[std::size_t(pos)];
        return e.used < e.left;
    }
    void BuildRankSet();
    void BuildBands();
    // How many kinds fit where `remaining` is left, fewer than `end`.
    int FittingEnd(double remaining, int end) const
    {
        if (remaining < m_bandLow)
            return 0;
        const int bands = int(m_band.size()) - 1;
        const int band = std::min(bands - 1, int((remaining - m_bandLow) * m_bandScale));
        int low = std::min(m_band[std::size_t(band)], end);
        const int high = std::min(m_band[std::size_t(band) + 1], end);
        // Few keys share a band, unless many kinds are about as long.
        if (high - low > 8)
            return int(std::upper_bound(m_key.begin() + low, m_key.begin() + high, remaining) - m_key.begin());
        while (low < high && m_key[std::size_t(low)] <= remaining)
            ++low;
        return low;
    }
    // A uniform draw among the available kinds below `end` through the rank
    // set; -1 when there is none.
    int SelectAvailable(int end, int spentBelow, TLcg& rng) const;

    double m_kerf = 0;
    std::vector<double> m_key; // length + kerf, what a bar must have left for the kind
    std::vector<int> m_moved;  // while compacting: the new position of each old one
    std::vector<TEntry> m_entry;
    int m_count = 0;
    bool m_tree = false;       // whether m_left is kept: a large pool
    TRankSet m_left;           // positions with pieces left
    std::vector<char> m_flags; // what m_left is built from
    std::vector<int> m_spent;  // ascending: positions the filling under way used up
    // m_band[b]: the first position whose key lies in band b or above.
    std::vector<int> m_band;
    double m_bandLow = 0;
    double m_bandScale = 0;
};
