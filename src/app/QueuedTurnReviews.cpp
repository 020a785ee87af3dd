#include "QueuedTurnReviews.h"

#include <utility>

QueuedTurnReviews::QueuedTurnReviews(const BestWordFinder &finder, QObject *parent)
    : QObject(parent), reviewer(std::make_unique<TurnReviewer>(
                           finder, [this](std::uint64_t game, std::size_t index, const ReviewedTurn &turn) {
                               emit reviewed(game, index, turn);
                           }))
{
}

// The worker is stopped while this object is still whole, since its last
// turn may be signalling through it.
QueuedTurnReviews::~QueuedTurnReviews()
{
    reviewer.reset();
}

void QueuedTurnReviews::review(std::uint64_t game, std::size_t index, const PlayedTurn &turn)
{
    reviewer->review(game, index, turn);
}

void QueuedTurnReviews::forget(std::uint64_t game)
{
    reviewer->forget(game);
}

void QueuedTurnReviews::doChore(std::function<void()> chore)
{
    reviewer->doChore(std::move(chore));
}
