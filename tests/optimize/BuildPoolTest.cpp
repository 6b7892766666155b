#include "optimize/OptBuildPool.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

// Each builder squares the item it claimed in a buffer of its own.
struct Squares {
    explicit Squares(int builders) : claimed(size_t(builders), -1), result(size_t(builders), -1) {}
    TBuildPool::TClaim Claim()
    {
        return [this](int item, int builder) { claimed[size_t(builder)] = item; };
    }
    TBuildPool::TBuild Build()
    {
        return [this](int builder) { result[size_t(builder)] = claimed[size_t(builder)] * claimed[size_t(builder)] + 1; };
    }
    TBuildPool::TPublish Publish(std::vector<int>& items)
    {
        return [this, &items](int item, int builder) { items[size_t(item)] = result[size_t(builder)]; };
    }
    std::vector<int> claimed;
    std::vector<int> result;
};

// One pool serves batch after batch; each hands its items over in order,
// built, and a refusal drops the rest of that batch only.
TEST(BuildPool, HandsEveryBatchOverInOrderUntilRefused)
{
    for (const int threads : {0, 1, 3}) {
        SCOPED_TRACE(threads);
        TBuildPool pool(threads);
        Squares squares(pool.Threads());
        struct Batch {
            int count;
            int refuseAt; // -1: never
        };
        const Batch batches[] = {{30, -1}, {5, 2}, {1, -1}, {0, -1}, {30, 0}, {64, -1}};
        for (const Batch& batch : batches) {
            SCOPED_TRACE(batch.count);
            std::vector<int> items(size_t(batch.count), 0);
            std::vector<int> consumed;
            pool.BuildInOrder(
                batch.count, squares.Claim(), squares.Build(), squares.Publish(items),
                [&](int k) { return k != batch.refuseAt; },
                [&](int k) {
                    EXPECT_EQ(items[size_t(k)], k * k + 1);
                    consumed.push_back(k);
                });
            const int expected = batch.refuseAt < 0 ? batch.count : batch.refuseAt;
            ASSERT_EQ(int(consumed.size()), expected);
            for (int k = 0; k < expected; ++k)
                EXPECT_EQ(consumed[size_t(k)], k);
        }
    }
}

// A helper that stops in the middle of an item (as one the machine does not
// schedule) neither holds the batch up nor changes it when it goes on: the
// caller builds that item as well, and the pool serves the next batch.
TEST(BuildPool, AStalledHelperDoesNotHoldUpTheBatch)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> helperClaimed{false};
    std::atomic<bool> returned{false};
    std::atomic<bool> heldUp{false};
    std::vector<int> items(4, 0);
    Squares squares(2);
    TBuildPool pool(2);
    const TBuildPool::TBuild stallingBuild = [&](int builder) {
        if (builder == 1) {
            released.wait();
            squares.result[1] = -7; // what a late build leaves must not be published
            return;
        }
        // The caller lets the helper claim an item first.
        while (!helperClaimed)
            std::this_thread::yield();
        squares.Build()(builder);
    };
    // Releases the helper once the batch is over, or after a long time when
    // the batch waits for it.
    std::thread watchdog([&]() {
        for (int i = 0; i < 1000 && !returned; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heldUp = !returned;
        release.set_value();
    });
    std::vector<int> consumed;
    pool.BuildInOrder(
        4,
        [&](int item, int builder) {
            squares.Claim()(item, builder);
            if (builder == 1)
                helperClaimed = true;
        },
        stallingBuild, squares.Publish(items), [](int) { return true; }, [&](int k) { consumed.push_back(k); });
    returned = true;
    watchdog.join();
    EXPECT_FALSE(heldUp);
    EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(items, (std::vector<int>{1, 2, 5, 10}));

    std::vector<int> next(3, 0);
    pool.BuildInOrder(3, squares.Claim(), squares.Build(), squares.Publish(next), [](int) { return true; }, [](int) {});
    EXPECT_EQ(next, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(items, (std::vector<int>{1, 2, 5, 10}));
}

} // namespace
