/*
 * Drives one optimizer run. Run seeds the run's generator and prepares one builder buffer per pool
 * thread. For each generation it prepares every candidate in slot order on this thread, builds
 * them in parallel through the pool and selects the best, reporting each stage to the observer.
 * Start runs Run on its own thread, and Wait and the destructor join that thread.
 */
#include "optimize/OptWorker.h"

#include "optimize/OptBuildPool.h"

TOptWorker::~TOptWorker()
{
    // Stops and joins before the base members go, so the worker thread never outlives m_thread or
    // the flag it reads.
    StopAndWait();
}

void TOptWorker::StopAndWait()
{
    Stop();
    Wait();
}

void TOptWorker::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this]() { Run(); });
}

void TOptWorker::Wait()
{
    // Joining from the worker thread itself would throw, so such a call returns without waiting.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void TOptWorker::Run()
{
    // The stop flag is not cleared here: a stop requested between Start() and
    // the first instruction of the worker must not be lost.
    if (InputError().isEmpty() && HasInput()) {
        // A set seed makes every candidate's draws repeat, because PrepareCandidate takes them
        // from this one generator in slot order.
        TLcg run(m_seed ? *m_seed : ClockSeed());
        TBuildPool pool(m_threads);
        PrepareBuilders(pool.Threads());
        BeginSearch();
        for (int generation = 1; generation <= Generations(); ++generation) {
            if (m_observer)
                m_observer->GenerationStarted(generation);
            // A stop seen as a generation starts skips its candidates, but EndSearch still runs on
            // the best plan kept so far.
            if (m_isEnd)
                break;
            // All draws are taken before any building starts, so the number of pool threads cannot
            // change them.
            for (int slot = 0; slot < kCandidates; ++slot)
                PrepareCandidate(slot, run);
            int built = 0;
            pool.BuildInOrder(
                kCandidates, [this](int slot, int builder) { ClaimCandidate(slot, builder); },
                [this](int builder) { BuildCandidate(builder); },
                [this](int slot, int builder) { PublishCandidate(slot, builder); }, [this](int) { return !m_isEnd; },
                [this, &built](int slot) {
                    // Slots arrive here in order, so built ends as the count of leading slots
                    // handed over; after a stop, the later slots are left out of SelectBest.
                    built = slot + 1;
                    if (m_observer)
                        m_observer->CandidateBuilt(slot + 1);
                });
            SelectBest(built);
            if (m_observer)
                m_observer->GenerationDone(ProgressText());
        }
        EndSearch();
    }
    // Reported in every case, also when the input was rejected or empty and no search ran.
    if (m_observer)
        m_observer->Finished();
}
