/*
 * Runs posted jobs one at a time on a single thread owned by a function-local static Worker; the
 * namespace functions only forward to it. Post queues under the mutex and starts the thread when
 * none is running. Run executes each job outside the lock, so Post never waits for a job.
 */
#include "platform/MBackgroundQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
class Worker {
public:
    ~Worker() { Stop(); }

    void Stop()
    {
        {
            const std::lock_guard lock(Mutex);
            Stopping = true;
            Waiting.clear();
        }
        Wake.notify_one();
        if (Thread.joinable())
            Thread.join();
        const std::lock_guard lock(Mutex);
        // A job that posted while it was being waited for posted into a stopped queue.
        Waiting.clear();
        Stopping = false;
    }

    void Post(std::function<void()> job)
    {
        {
            const std::lock_guard lock(Mutex);
            Waiting.push_back(std::move(job));
            // After Stop has joined, the thread is no longer joinable, so the next Post starts a
            // fresh one.
            if (!Thread.joinable())
                Thread = std::thread([this] { Run(); });
        }
        Wake.notify_one();
    }

private:
    void Run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(Mutex);
                Wake.wait(lock, [this] { return Stopping || !Waiting.empty(); });
                // The flag is tested before the queue, so a stop ends the loop even while jobs are
                // waiting.
                if (Stopping)
                    return;
                job = std::move(Waiting.front());
                Waiting.pop_front();
            }
            job();
        }
    }

    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<std::function<void()>> Waiting;
    bool Stopping = false;
    std::thread Thread;
};

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}
} // namespace

void MBackgroundQueue::Post(std::function<void()> job)
{
    TheWorker().Post(std::move(job));
}

void MBackgroundQueue::Stop()
{
    TheWorker().Stop();
}
