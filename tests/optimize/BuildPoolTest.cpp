#include "optimize/OptBuildPool.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One pool serves batch after batch; each hands its items over in order,
// built, and a refusal drops the rest of that batch only.
TEST(BuildPool, HandsEveryBatchOverInOrderUntilRefused)
{
    TBuildPool pool;
    struct Batch {
        int count;
        int refuseAt; // -1: never
    };
    const Batch batches[] = {{30, -1}, {5, 2}, {1, -1}, {0, -1}, {30, 0}, {64, -1}};
    for (const Batch& batch : batches) {
        SCOPED_TRACE(batch.count);
        std::vector<int> built(size_t(batch.count), 0);
        std::vector<int> consumed;
        pool.BuildInOrder(
            batch.count, [&](int k) { built[size_t(k)] = k * k + 1; },
            [&](int k) { return k != batch.refuseAt; },
            [&](int k) {
                EXPECT_EQ(built[size_t(k)], k * k + 1);
                consumed.push_back(k);
            });
        const int expected = batch.refuseAt < 0 ? batch.count : batch.refuseAt;
        ASSERT_EQ(int(consumed.size()), expected);
        for (int k = 0; k < expected; ++k)
            EXPECT_EQ(consumed[size_t(k)], k);
    }
}

} // namespace
