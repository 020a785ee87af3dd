#pragma once
// Keeps each racer's whole game on its board's page: the race wing hands a
// finished game over as a turn's reply leaves, and a thread of the keeper's
// own writes it to the store, so that neither the hall's lock nor the
// racer's reply waits for the database. A write that fails is logged and
// counted; the race itself never hears of it.

#include "FinishedGame.h"
#include "ScoreMetrics.h"
#include "ScoreStore.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class RaceGameKeeper {
public:
    // Games waiting past this are dropped (counted as failed): a store that
    // stopped answering must not make the queue grow without end.
    static constexpr std::size_t maxWaiting = 4096;

    // Told of each game stored, so that the pages showing it are made anew.
    using Stored = std::function<void(const ScoreEntry &entry)>;

    // `clock` is Unix time in seconds, the games' time of storing.
    RaceGameKeeper(ScoreStore &store, ScoreMetrics &counts, std::function<std::int64_t()> clock, Stored stored = {});
    // Writes what is waiting, then stops the thread.
    ~RaceGameKeeper();
    RaceGameKeeper(const RaceGameKeeper &) = delete;
    RaceGameKeeper &operator=(const RaceGameKeeper &) = delete;

    // Queues `game` for the store; never waits for it.
    void keep(race::FinishedGame game);
    // Waits until every game queued so far has been written or has failed.
    void settle();

    // The stored form of a racer's game: proved, of no day, marked by its room.
    static ScoreEntry entryOf(const race::FinishedGame &game);

private:
    void run();
    void write(const race::FinishedGame &game);

    ScoreStore &store;
    ScoreMetrics &counts;
    std::function<std::int64_t()> clock;
    Stored stored;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<race::FinishedGame> waiting;
    bool writing = false;
    bool stopping = false;
    std::thread writer;
};
