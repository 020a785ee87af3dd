#pragma once
// Finds the best word of played turns on a thread of its own, one turn at a
// time in the order asked, so that the thread that plays the game never
// waits for the finder. Each result goes to `done` on that thread; the
// caller carries it back to its own (see ReviewInProgress for keeping
// results apart by game). The same thread does the review's chores, such as
// keeping the finished game's record on disk, whose syncs would otherwise
// hold up the game-over panel. The thread starts at the first work asked for.

#include "BestWord.h"
#include "GameReview.h"
#include "PlayedTurn.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class TurnReviewer {
public:
    using Done = std::function<void(std::uint64_t game, std::size_t index, const ReviewedTurn &turn)>;

    // `finder` must outlive the reviewer.
    TurnReviewer(const BestWordFinder &finder, Done done);
    // Turns not begun are dropped; a turn under way is finished and handed
    // to `done`, and every chore asked for is done, before this returns.
    ~TurnReviewer();
    TurnReviewer(const TurnReviewer &) = delete;
    TurnReviewer &operator=(const TurnReviewer &) = delete;

    // Turn `index` of `game`, to be reviewed after those already asked for.
    void review(std::uint64_t game, std::size_t index, const PlayedTurn &turn);
    // Drops the turns of `game` not begun yet: a game given up needs no review.
    void forget(std::uint64_t game);
    // Runs `chore` after the work asked for before it; it is never dropped.
    void doChore(std::function<void()> chore);

private:
    struct Asked {
        std::uint64_t game = 0;
        std::size_t index = 0;
        PlayedTurn turn;
        std::function<void()> chore; // set: a chore, not a turn
    };
    void ask(Asked asked);
    void work();

    const BestWordFinder &finder;
    Done done;
    std::mutex guard;
    std::condition_variable woken;
    std::deque<Asked> waiting; // under guard
    bool stopping = false;     // under guard
    std::thread worker;        // joined by the destructor
};
