#pragma once
#include <QtGlobal>

// The optimizers' random source: the 32-bit linear congruential generator
// seed := seed * 134775813 + 1 (mod 2^32). A draw in 0..n-1 steps the
// generator and scales the new state: floor(n * seed / 2^32).
class TLcg {
public:
    explicit TLcg(quint32 seed) : m_seed(seed) {}

    quint32 Next()
    {
        m_seed = m_seed * 134775813u + 1u;
        return m_seed;
    }
    // n must be at least 1.
    int Draw(int n) { return int((quint64(quint32(n)) * Next()) >> 32); }

private:
    quint32 m_seed;
};

// Low 32 bits of the high-resolution clock: the seed of a run that was given none.
quint32 ClockSeed();

// The seed of one candidate, taken from the run's generator. The state is
// scrambled so that the candidates of a run start far apart on the
// generator's cycle instead of one step from each other.
quint32 CandidateSeed(TLcg& run);
