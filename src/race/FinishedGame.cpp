#include "FinishedGame.h"

#include "GameRecord.h"
#include "RaceRoom.h"

#include <chrono>

namespace race {

std::string postDate(Millis at)
{
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(at))));
    return std::to_string(static_cast<unsigned>(day.month())) + "/" + std::to_string(static_cast<unsigned>(day.day()))
           + "/" + std::to_string(static_cast<int>(day.year()) % 100 / 10)
           + std::to_string(static_cast<int>(day.year()) % 10);
}

std::optional<FinishedGame> finishedGame(const RaceRoom &room, int racer)
{
    const Racer *seated = room.racer(racer);
    if (!seated || !seated->game.done())
        return std::nullopt;
    FinishedGame game;
    game.room = room.name();
    game.racer = racer;
    game.name = seated->name;
    game.board = room.board();
    game.total = seated->game.total();
    GameRecord record{room.board(), {}};
    for (const StoredTurn &turn : seated->game.turns()) {
        record.turns.push_back(turn.turn);
        if (turn.score > game.bestScore) {
            game.bestScore = turn.score;
            game.bestWord = turn.word;
        }
    }
    game.record = writeGameRecord(record);
    game.finishedAt = seated->game.turns().back().arrivedAt;
    game.date = postDate(game.finishedAt);
    return game;
}

} // namespace race
