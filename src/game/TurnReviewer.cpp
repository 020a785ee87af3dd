/*
 * One worker thread empties a queue that callers fill under guard. ask queues turns and chores
 * alike and wakes the worker, which runs them from the front with the lock released. On
 * destruction the waiting turns go, the chores stay, and the join waits for them.
 */
#include "TurnReviewer.h"

#include <algorithm>
#include <utility>

TurnReviewer::TurnReviewer(const BestWordFinder &bestWords, Done reviewed)
    : finder(bestWords), done(std::move(reviewed))
{
}

TurnReviewer::~TurnReviewer()
{
    {
        const std::lock_guard<std::mutex> held(guard);
        stopping = true;
        std::erase_if(waiting, [](const Asked &asked) { return !asked.chore; });
    }
    woken.notify_one();
    if (worker.joinable())
        worker.join();
}

void TurnReviewer::review(std::uint64_t game, std::size_t index, const PlayedTurn &turn)
{
    ask({game, index, turn, {}});
}

void TurnReviewer::doChore(std::function<void()> chore)
{
    // An entry without a chore counts as a turn, so an empty function must not be queued.
    if (chore)
        ask({0, 0, {}, std::move(chore)});
}

void TurnReviewer::ask(Asked asked)
{
    {
        const std::lock_guard<std::mutex> held(guard);
        waiting.push_back(std::move(asked));
        // Tested under the lock, so two callers cannot both start a thread.
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }
    woken.notify_one();
}

void TurnReviewer::forget(std::uint64_t game)
{
    const std::lock_guard<std::mutex> held(guard);
    // A turn the worker has already taken out is not found here, and its result still reaches
    // done.
    std::erase_if(waiting, [game](const Asked &asked) { return !asked.chore && asked.game == game; });
}

void TurnReviewer::work()
{
    std::unique_lock<std::mutex> held(guard);
    for (;;) {
        // The condition is tested before sleeping too, so work queued before the thread got here
        // is not missed.
        woken.wait(held, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty())
            return; // stopping, and every chore done
        Asked next = std::move(waiting.front());
        waiting.pop_front();
        // Released while working, so callers can go on queuing and done may itself ask for more.
        held.unlock();
        if (next.chore) {
            next.chore();
        } else {
            const ReviewedTurn reviewed = reviewTurn(next.turn, finder);
            done(next.game, next.index, reviewed);
        }
        held.lock();
    }
}
