// The background worker: jobs run in the order they were posted, all on one thread that is not
// the poster's, and a job may post the next one.

#include "platform/MBackgroundQueue.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

TEST(BackgroundQueue, RunsJobsInOrderOnOneOtherThread)
{
    std::mutex mutex;
    std::vector<int> order;
    std::set<std::thread::id> threads;
    std::promise<void> done;
    for (int i = 0; i < 50; ++i)
        MBackgroundQueue::Post([&, i] {
            const std::lock_guard lock(mutex);
            order.push_back(i);
            threads.insert(std::this_thread::get_id());
        });
    MBackgroundQueue::Post([&] { MBackgroundQueue::Post([&] { done.set_value(); }); });
    ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    const std::lock_guard lock(mutex);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}
