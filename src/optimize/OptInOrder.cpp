/*
 * Implements BuildInOrder with a claim-and-wait scheme. A shared atomic counter hands out item
 * indices to the caller and to the helper threads, and a per-item done flag records when each item
 * is built. The caller walks the indices in order. It builds unclaimed items itself and sleeps on
 * the condition variable only when nothing is left to claim. Setting the cancel flag stops the
 * helpers from claiming more, and they are joined before the function returns.
 */
#include "optimize/OptInOrder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

void BuildInOrder(int count, const std::function<void(int)>& build,
                  const std::function<bool(int)>& proceed, const std::function<void(int)>& consume)
{
    if (count <= 0)
        return;
    std::atomic<int> next{0};
    std::atomic<bool> cancelled{false};
    // One completion flag per item; the array form of make_unique value-initialises them all to
    // false.
    const auto done = std::make_unique<std::atomic<bool>[]>(size_t(count));
    std::mutex mutex;
    std::condition_variable finished;

    // Claims the next unclaimed item and builds it; false when none is left.
    // An item once claimed is always built, so whoever waits for it is woken.
    const auto buildNext = [&]() {
        const int k = next.fetch_add(1);
        if (k >= count)
            return false;
        build(k);
        {
            std::lock_guard lock(mutex);
            // The flag is set under the mutex, so a waiter that has just tested its predicate
            // cannot miss the notify that follows.
            done[size_t(k)] = true;
        }
        finished.notify_all();
        return true;
    };

    // hardware_concurrency may report 0, so max keeps it at least 1. The helper count is
    // min(cores, count) - 1: 8 cores and 3 items give 2 helpers.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (int i = 1; i < std::min(cores, count); ++i)
        helpers.emplace_back([&]() {
            while (!cancelled && buildNext()) {
            }
        });

    for (int k = 0; k < count; ++k) {
        if (!proceed(k))
            break;
        // While item k is still being built elsewhere, the caller builds other unclaimed items
        // rather than idling.
        while (!done[size_t(k)]) {
            // Every item is already claimed, so the caller can only sleep until whoever builds
            // item k marks it done.
            if (!buildNext()) {
                std::unique_lock lock(mutex);
                finished.wait(lock, [&]() { return done[size_t(k)].load(); });
            }
        }
        consume(k);
    }
    // Helpers stop claiming once this is set; an item already in progress is finished before join
    // returns.
    cancelled = true;
    for (std::thread& t : helpers)
        t.join();
}
