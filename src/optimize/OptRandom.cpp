#include "optimize/OptRandom.h"

#include <chrono>

quint32 ClockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return quint32(quint64(ticks));
}

quint32 CandidateSeed(TLcg& run)
{
    // The finaliser of MurmurHash3: every input bit changes about half the output bits.
    quint32 h = run.Next();
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}
