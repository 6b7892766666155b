#pragma once
#include "optimize/OptObserver.h"
#include "optimize/OptRandom.h"

#include <QString>
#include <atomic>
#include <optional>
#include <thread>

// The run shared by both optimizers: generations of candidate solutions built
// independently, the best kept, progress reported to an observer, a stop flag
// read at the start of every generation, before every candidate and, by the
// candidates themselves, while they are built: a stopped candidate is dropped.
//
// Run() does the whole run on the calling thread; Start() does it on a worker
// thread. Candidates of a generation are built on all cores by threads started
// once per run, but each draws its seed from the run's generator in candidate
// order and the observer hears of them in that order, so a run with a fixed
// seed is reproducible. A candidate may be built twice, by a stalled thread
// and by the run's own; both builds give the same candidate.
class TOptWorker {
public:
    static constexpr int kCandidates = 30;

    TOptWorker() = default;
    TOptWorker(const TOptWorker&) = delete;
    TOptWorker& operator=(const TOptWorker&) = delete;
    virtual ~TOptWorker();

    void SetObserver(IOptObserver* observer) { m_observer = observer; }
    // A run without a seed takes one from the clock.
    void SetSeed(quint32 seed) { m_seed = seed; }
    // Threads that build candidates, the run's own included; 0 (the default)
    // stands for one per core. The plans do not depend on it.
    void SetThreads(int threads) { m_threads = threads; }

    void Run();
    void Start();
    // Waits for a started run to end.
    void Wait();
    // The stop request (IsEnd): the search ends early and the best plan found
    // so far is still completed. Any thread may call it, before or during the run.
    void Stop() { m_isEnd = true; }
    bool IsEnd() const { return m_isEnd; }

    // Why the input cannot be optimised; empty when it can. Such a run reports
    // only Finished() and gives no result.
    virtual QString InputError() const = 0;

protected:
    // Each derived destructor calls this first, before its own data goes.
    void StopAndWait();
    // For candidates to look at while they are built.
    const std::atomic<bool>& StopFlag() const { return m_isEnd; }

private:
    // False when a list is empty: the run ends without a result.
    virtual bool HasInput() const = 0;
    virtual int Generations() const = 0;
    virtual void BeginSearch() = 0;
    // In candidate order on the run's thread: draws what candidate `slot` needs.
    virtual void PrepareCandidate(int slot, TLcg& run) = 0;
    // Candidates are built in the buffers of `builders` builders, one per
    // thread; called once before the first generation.
    virtual void PrepareBuilders(int builders) = 0;
    // Copies what candidate `slot` is built from into the buffer of `builder`.
    virtual void ClaimCandidate(int slot, int builder) = 0;
    // On any thread; touches nothing but the buffer of `builder`.
    virtual void BuildCandidate(int builder) = 0;
    // Makes the candidate built by `builder` that of `slot`. A candidate cut
    // short by the stop flag is never handed on.
    virtual void PublishCandidate(int slot, int builder) = 0;
    // SelectBest over the non-empty candidates among slots 0..built-1.
    virtual void SelectBest(int built) = 0;
    virtual QString ProgressText() const = 0;
    virtual void EndSearch() = 0;

    IOptObserver* m_observer = nullptr;
    std::optional<quint32> m_seed;
    int m_threads = 0;
    std::atomic<bool> m_isEnd{false};
    std::thread m_thread;
};
