#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Helper threads (one per further core) that live as long as the pool and
// build the items of one batch after another together with the calling
// thread. Starting threads once per run instead of once per batch keeps a
// loaded machine from paying thread start and join for every generation.
class TBuildPool {
public:
    // `threads` build, the calling one included; 0 stands for one per core.
    explicit TBuildPool(int threads = 0);
    // Never called during BuildInOrder.
    ~TBuildPool();
    TBuildPool(const TBuildPool&) = delete;
    TBuildPool& operator=(const TBuildPool&) = delete;

    // Builds items 0..count-1 and hands them to `consume` on the calling
    // thread in index order, so that what the caller sees does not depend on
    // the timing of the threads. `proceed(k)` is asked on the calling thread
    // once item k is built, just before it would be handed over; false ends
    // the batch and drops the items not yet handed over. `build` must touch
    // nothing but the data of its own item. Returns once no helper works on
    // the batch any more.
    void BuildInOrder(int count, const std::function<void(int)>& build,
                      const std::function<bool(int)>& proceed, const std::function<void(int)>& consume);

private:
    void Help();
    // Claims the next unclaimed item and builds it; false when none is left.
    // An item once claimed is always built, so whoever waits for it is woken.
    bool BuildNext();

    std::mutex m_mutex;
    std::condition_variable m_wake;     // helpers: a batch opened, or the pool ends
    std::condition_variable m_progress; // caller: an item is built, or a helper left the batch
    bool m_quit = false;
    bool m_open = false;
    int m_batch = 0;
    int m_helping = 0;
    const std::function<void(int)>* m_build = nullptr;
    int m_count = 0;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_cancelled{false};
    std::vector<char> m_done; // guarded by m_mutex
    std::vector<std::thread> m_helpers;
};
