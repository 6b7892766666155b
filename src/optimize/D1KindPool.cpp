#include "optimize/D1KindPool.h"

#include <algorithm>

namespace {

// Up to this many kinds left a pool is kept without spent kinds.
constexpr int kRankedKinds = 256;

} // namespace

void TD1KindPool::Clear()
{
    m_entry.clear();
}

void TD1KindPool::Add(double length, int kind, int left, int origin)
{
    m_entry.push_back({length, kind, left, 0, origin});
}

void TD1KindPool::Seal(double kerf)
{
    m_kerf = kerf;
    const std::size_t size = m_entry.size();
    m_key.resize(size);
    m_count = 0;
    for (std::size_t pos = 0; pos < size; ++pos) {
        m_key[pos] = m_entry[pos].length + kerf;
        m_count += m_entry[pos].left > 0;
    }
    BuildRankSet();
    BuildBands();
}

void TD1KindPool::BuildRankSet()
{
    m_tree = m_count > kRankedKinds;
    if (!m_tree)
        return;
    m_flags.resize(m_entry.size());
    for (std::size_t pos = 0; pos < m_entry.size(); ++pos)
        m_flags[pos] = m_entry[pos].left > 0;
    m_left.Assign(m_flags);
}

void TD1KindPool::BuildBands()
{
    // Mostly no key or one a band. The band of a value only grows with the
    // value, so a key in a lower band than the value left is below it, one in
    // a higher band above it.
    const std::size_t size = m_key.size();
    const int bands = std::max(1, 4 * int(size));
    m_band.assign(std::size_t(bands) + 1, int(size));
    m_bandLow = size > 0 ? m_key.front() : 0;
    const double range = size > 0 ? m_key.back() - m_bandLow : 0;
    m_bandScale = range > 0 ? bands / range : 0;
    for (int pos = int(size) - 1; pos >= 0; --pos) {
        const int band = std::min(bands - 1, int((m_key[std::size_t(pos)] - m_bandLow) * m_bandScale));
        m_band[std::size_t(band)] = pos;
    }
    for (int band = bands - 1; band >= 0; --band)
        m_band[std::size_t(band)] = std::min(m_band[std::size_t(band)], m_band[std::size_t(band) + 1]);
}

int TD1KindPool::SelectAvailable(int end, int spentBelow, TLcg& rng) const
{
    const int fitting = m_left.CountBelow(end) - spentBelow;
    if (fitting == 0)
        return -1;
    int target = rng.Draw(fitting);
    int pos = m_left.Select(target);
    for (const int spent : m_spent) {
        if (spent > pos)
            break;
        pos = m_left.Select(++target);
    }
    return pos;
}

int TD1KindPool::MostPieces(double rawLength) const
{
    return Size() > 0 ? int((rawLength + m_kerf) / m_key.front()) + 1 : 0;
}

double TD1KindPool::Fill(double rawLength, TLcg& random, int* placed, int& pieces)
{
    pieces = 0;
    m_spent.clear();
    TLcg rng = random;
    const bool ranked = Ranked();
    double remaining = rawLength + m_kerf;
    double use = 0;
    int end = Size();
    while (end > 0) {
        // The bar only fills, so the prefix that fits only shortens.
        if (m_key[std::size_t(end - 1)] > remaining) {
            end = FittingEnd(remaining, end);
            if (end == 0)
                break;
        }
        const int spentBelow =
            m_spent.empty() ? 0 : int(std::lower_bound(m_spent.begin(), m_spent.end(), end) - m_spent.begin());
        int pos;
        if (ranked) {
            // Every position holds a kind left: the rank among those this
            // filling has not spent is the position, moved on past each spent one.
            const int fitting = end - spentBelow;
            if (fitting == 0)
                break;
            pos = rng.Draw(fitting);
            for (const int spent : m_spent) {
                if (spent > pos)
                    break;
                ++pos;
            }
        } else {
            // A position of the prefix mostly holds a kind left; when not, a
            // rank among those is drawn. Either way each is equally likely.
            pos = rng.Draw(end);
            if (!Available(pos)) {
                pos = SelectAvailable(end, spentBelow, rng);
                if (pos < 0)
                    break;
            }
        }
        placed[pieces++] = pos;
        const double key = m_key[std::size_t(pos)];
        use += key;
        remaining -= key;
        TEntry& e = m_entry[std::size_t(pos)];
        if (++e.used == e.left)
            m_spent.insert(std::upper_bound(m_spent.begin(), m_spent.end(), pos), pos);
    }
    for (int i = 0; i < pieces; ++i)
        m_entry[std::size_t(placed[i])].used = 0;
    random = rng;
    return use;
}

bool TD1KindPool::Take(int pos, int count)
{
    TEntry& e = m_entry[std::size_t(pos)];
    e.left -= count;
    if (e.left > 0)
        return false;
    if (m_tree)
        m_left.Erase(pos);
    --m_count;
    return true;
}

bool TD1KindPool::CompactIfSparse()
{
    if (Ranked() || (m_count > kRankedKinds && 2 * m_count >= Size()))
        return false;
    const std::size_t size = m_entry.size();
    if (m_count + 1 == Size()) {
        // Mostly one kind runs out at a time: each band past it starts one earlier.
        const int gone = int(std::find_if(m_entry.begin(), m_entry.end(), [](const TEntry& e) { return e.left == 0; })
                             - m_entry.begin());
        m_entry.erase(m_entry.begin() + gone);
        m_key.erase(m_key.begin() + gone);
        BuildRankSet();
        for (int& start : m_band)
            start -= start > gone ? 1 : 0;
        return true;
    }
    m_moved.resize(size + 1);
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < size; ++pos) {
        m_moved[pos] = int(kept);
        if (m_entry[pos].left > 0) {
            m_entry[kept] = m_entry[pos];
            m_key[kept] = m_key[pos];
            ++kept;
        }
    }
    m_moved[size] = int(kept);
    m_entry.resize(kept);
    m_key.resize(kept);
    BuildRankSet();
    // Where a band starts moves with the keys; the bands are drawn anew only
    // once there are far more of them than keys.
    if (m_band.size() > 16 * kept + 4) {
        BuildBands();
    } else {
        for (int& start : m_band)
            start = m_moved[std::size_t(start)];
    }
    return true;
}
