#include "TaskPool.h"

#include <algorithm>

TaskPool::TaskPool(int count, int bulkCount)
{
    const int threadCount = std::max(1, count);
    bulkThreads = static_cast<std::size_t>(std::clamp(bulkCount, 1, threadCount));
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

TaskPool::~TaskPool()
{
    {
        const std::lock_guard guard(lock);
        ending = true;
    }
    queued.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void TaskPool::post(std::function<void()> task)
{
    {
        const std::lock_guard guard(lock);
        first.push_back(std::move(task));
    }
    queued.notify_one();
}

void TaskPool::postBulk(std::function<void()> task)
{
    {
        const std::lock_guard guard(lock);
        bulk.push_back(std::move(task));
    }
    queued.notify_one();
}

void TaskPool::drain()
{
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return first.empty() && bulk.empty() && running == 0; });
}

bool TaskPool::mayTake() const
{
    return !first.empty() || (!bulk.empty() && bulkRunning < bulkThreads);
}

void TaskPool::work()
{
    std::unique_lock guard(lock);
    for (;;) {
        // At the end a thread leaves only once both lanes are empty: bulk
        // tasks past their share are still run, by the threads they free.
        queued.wait(guard, [this] { return mayTake() || (ending && first.empty() && bulk.empty()); });
        if (!mayTake())
            return;
        const bool isBulk = first.empty();
        std::deque<std::function<void()>> &lane = isBulk ? bulk : first;
        std::function<void()> task = std::move(lane.front());
        lane.pop_front();
        ++running;
        if (isBulk)
            ++bulkRunning;
        guard.unlock();
        task();
        guard.lock();
        --running;
        if (isBulk) {
            --bulkRunning;
            // A thread held back by the bulk share may take the next one.
            if (!bulk.empty())
                queued.notify_one();
        }
        if (first.empty() && bulk.empty()) {
            if (running == 0)
                idle.notify_all();
            if (ending)
                queued.notify_all();
        }
    }
}
