#include "ReplyHold.h"

#include <vector>

ReplyHold::ReplyHold()
{
    releaser = std::thread([this] { run(); });
}

ReplyHold::~ReplyHold()
{
    closing();
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    releaser.join();
}

void ReplyHold::hold(Clock::time_point until, std::function<void()> release)
{
    {
        const std::lock_guard guard(lock);
        if (!closed) {
            held.emplace(until, std::move(release));
            changed.notify_all();
            return;
        }
    }
    release();
}

void ReplyHold::closing()
{
    std::multimap<Clock::time_point, std::function<void()>> all;
    {
        const std::lock_guard guard(lock);
        closed = true;
        all.swap(held);
    }
    for (auto &entry : all)
        entry.second();
}

void ReplyHold::run()
{
    std::unique_lock guard(lock);
    while (!stopping) {
        if (held.empty()) {
            changed.wait(guard);
            continue;
        }
        const Clock::time_point next = held.begin()->first;
        if (Clock::now() < next) {
            changed.wait_until(guard, next);
            continue;
        }
        // Released away from the lock: sending a reply on takes the
        // library's own locks.
        std::vector<std::function<void()>> due;
        const Clock::time_point now = Clock::now();
        while (!held.empty() && held.begin()->first <= now) {
            due.push_back(std::move(held.begin()->second));
            held.erase(held.begin());
        }
        guard.unlock();
        for (auto &release : due)
            release();
        guard.lock();
    }
}
