#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Helper threads (one per further core) that live as long as the pool and
// build the items of one batch after another together with the calling
// thread. Starting threads once per run instead of once per batch keeps a
// loaded machine from paying thread start and join for every generation.
//
// Each thread builds into a buffer of its own, numbered by `builder` (the
// calling thread is 0), and the first build of an item to finish is
// published as the item. When the caller finds nothing left to claim but an
// item still being built by a helper, it builds that item too: a helper the
// machine has stalled never holds up a batch, and the batch ends without
// waiting for it. What it finishes late is dropped.
class TBuildPool {
public:
    // Copies the inputs of an item into a builder's own buffer. Called under
    // the pool's lock, only while the batch is open.
    using TClaim = std::function<void(int item, int builder)>;
    // Builds from the builder's own buffer; touches nothing else.
    using TBuild = std::function<void(int builder)>;
    // Makes the builder's result the item's. Called under the pool's lock.
    using TPublish = std::function<void(int item, int builder)>;

    // `threads` build, the calling one included; 0 stands for one per core.
    explicit TBuildPool(int threads = 0);
    // Never called during BuildInOrder.
    ~TBuildPool();
    TBuildPool(const TBuildPool&) = delete;
    TBuildPool& operator=(const TBuildPool&) = delete;

    int Threads() const { return int(m_helpers.size()) + 1; }

    // Builds items 0..count-1 and hands them to `consume` on the calling
    // thread in index order, so that what the caller sees does not depend on
    // the timing of the threads. `proceed(k)` is asked on the calling thread
    // once item k is published, just before it would be handed over; false
    // ends the batch and drops the items not yet handed over.
    void BuildInOrder(int count, const TClaim& claim, const TBuild& build, const TPublish& publish,
                      const std::function<bool(int)>& proceed, const std::function<void(int)>& consume);

private:
    void Help(int builder);
    // Under m_mutex: publishes what `builder` built for `item` in `batch`
    // unless the batch is over or the item was published already.
    void Publish(int batch, int item, int builder);

    std::mutex m_mutex;
    std::condition_variable m_wake;     // helpers: a batch opened, or the pool ends
    std::condition_variable m_progress; // caller: an item is published
    bool m_quit = false;
    bool m_open = false;
    int m_batch = 0;
    int m_count = 0;
    int m_next = 0; // the first item not claimed
    TClaim m_claim;
    TBuild m_build;
    TPublish m_publish;
    std::vector<char> m_done;
    std::vector<std::thread> m_helpers;
};
