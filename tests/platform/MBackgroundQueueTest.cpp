// The background worker: jobs run in the order they were posted, all on one thread that is not
// the poster's, and a job may post the next one; stopping waits for the running job, drops the
// waiting ones and leaves the queue usable.

#include "platform/MBackgroundQueue.h"

#include <atomic>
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

TEST(BackgroundQueue, StopWaitsForTheRunningJobDropsTheWaitingOnesAndTheQueueGoesOn)
{
    std::promise<void> started;
    std::atomic<bool> finished = false;
    MBackgroundQueue::Post([&] {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    auto promise = std::make_shared<std::promise<int>>();
    std::future<int> dropped = promise->get_future();
    MBackgroundQueue::Post([promise = std::move(promise)] { promise->set_value(1); });
    started.get_future().wait();

    MBackgroundQueue::Stop();
    EXPECT_TRUE(finished) << "the running job ends before Stop returns";
    ASSERT_EQ(dropped.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_THROW(dropped.get(), std::future_error) << "the waiting job is dropped";

    std::promise<void> again;
    MBackgroundQueue::Post([&] { again.set_value(); });
    EXPECT_EQ(again.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}
