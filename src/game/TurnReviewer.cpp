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
        waiting.clear();
    }
    woken.notify_one();
    if (worker.joinable())
        worker.join();
}

void TurnReviewer::review(std::uint64_t game, std::size_t index, const PlayedTurn &turn)
{
    {
        const std::lock_guard<std::mutex> held(guard);
        waiting.push_back({game, index, turn});
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }
    woken.notify_one();
}

void TurnReviewer::forget(std::uint64_t game)
{
    const std::lock_guard<std::mutex> held(guard);
    std::erase_if(waiting, [game](const Asked &asked) { return asked.game == game; });
}

void TurnReviewer::work()
{
    std::unique_lock<std::mutex> held(guard);
    for (;;) {
        woken.wait(held, [this] { return stopping || !waiting.empty(); });
        if (stopping)
            return;
        Asked next = std::move(waiting.front());
        waiting.pop_front();
        held.unlock();
        const ReviewedTurn reviewed = reviewTurn(next.turn, finder);
        done(next.game, next.index, reviewed);
        held.lock();
    }
}
