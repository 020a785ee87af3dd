/*
 * Hands finished race games from the callers' threads to one writer thread through a bounded
 * queue. keep() adds at the back and run() takes from the front, so games are written in the order
 * they came. One mutex guards the queue and both flags, and one condition variable serves the
 * writer and settle() alike, which is why every change notifies all.
 */
#include "RaceGameKeeper.h"

#include "ServerLog.h"

#include <string>

RaceGameKeeper::RaceGameKeeper(ScoreStore &store, ScoreMetrics &counts, std::function<std::int64_t()> clock,
                               Stored stored)
    : store(store), counts(counts), clock(std::move(clock)), stored(std::move(stored))
{
    // Started in the body, when every other member that run() uses has been built.
    writer = std::thread([this] { run(); });
}

RaceGameKeeper::~RaceGameKeeper()
{
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    // Returns only once the queue is empty, so the store, the counts and the callback must outlive
    // the keeper.
    writer.join();
}

ScoreEntry RaceGameKeeper::entryOf(const race::FinishedGame &game)
{
    ScoreEntry entry{game.name, game.date, game.total, game.bestWord, game.bestScore};
    entry.board = game.board;
    entry.record = game.record;
    entry.race = game.room;
    entry.racer = game.racer;
    return entry;
}

void RaceGameKeeper::keep(race::FinishedGame game)
{
    {
        const std::lock_guard guard(lock);
        if (waiting.size() < maxWaiting) {
            waiting.push_back(std::move(game));
            changed.notify_all();
            return;
        }
    }
    // Logged after the lock is released, so a slow log does not hold up the writer.
    serverlog::warning("race " + game.room + ", racer " + std::to_string(game.racer)
                       + ": too many race games waiting; this one is not kept");
    counts.raceGame(ScoreMetrics::RaceGame::failed);
}

void RaceGameKeeper::settle()
{
    std::unique_lock guard(lock);
    // `writing` is tested too, because a game being written has already left the queue.
    changed.wait(guard, [this] { return waiting.empty() && !writing; });
}

void RaceGameKeeper::run()
{
    std::unique_lock guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty())
            return; // stopping, and nothing left to write
        race::FinishedGame game = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
        // The store is called without the lock, so keep() can add games during a slow write.
        guard.unlock();
        write(game);
        guard.lock();
        writing = false;
        changed.notify_all();
    }
}

void RaceGameKeeper::write(const race::FinishedGame &game)
{
    using Kept = ScoreMetrics::RaceGame;
    try {
        const ScoreEntry entry = entryOf(game);
        switch (store.addRaceGame(entry, clock())) {
        case ScoreStore::Added::stored:
            // The callback is optional and runs on the writer thread.
            if (stored)
                stored(entry);
            counts.raceGame(Kept::stored);
            return;
        case ScoreStore::Added::repeated:
        case ScoreStore::Added::copiedGame:
            counts.raceGame(Kept::repeated);
            return;
        case ScoreStore::Added::refusedName:
            counts.raceGame(Kept::refusedName);
            return;
        }
    } catch (const std::exception &error) {
        // The race's standings are the room's and stand as they are; only
        // the board's page misses this game.
        serverlog::error("race " + game.room + ", racer " + std::to_string(game.racer)
                         + ": the game could not be stored: " + error.what());
        counts.databaseError();
        counts.raceGame(Kept::failed);
    }
}
