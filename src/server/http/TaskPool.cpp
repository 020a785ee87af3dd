#include "TaskPool.h"

TaskPool::TaskPool(int count)
{
    for (int i = 0; i < (count < 1 ? 1 : count); ++i)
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
        tasks.push_back(std::move(task));
    }
    queued.notify_one();
}

void TaskPool::drain()
{
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return tasks.empty() && running == 0; });
}

void TaskPool::work()
{
    std::unique_lock guard(lock);
    for (;;) {
        queued.wait(guard, [this] { return ending || !tasks.empty(); });
        if (tasks.empty())
            return;
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        ++running;
        guard.unlock();
        task();
        guard.lock();
        --running;
        if (tasks.empty() && running == 0)
            idle.notify_all();
    }
}
