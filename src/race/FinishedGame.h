#pragma once
// A racer's whole game, once its tenth word is stored: what the score
// service keeps of it on its board's page (docs/formats/race.md, "Turns").
// Every word was replayed on the room's board as it arrived, so the game is
// proved as a proved post is; a racer who left or ran out of time before the
// tenth word has no whole game and gives none.

#include "RaceBounds.h"

#include <cstdint>
#include <optional>
#include <string>

namespace race {

class RaceRoom;

struct FinishedGame {
    std::string room;
    int racer = 0;
    std::string name;
    std::uint32_t board = 0;
    int total = 0;
    std::string bestWord; // capitals; the earlier of two best words of one score
    int bestScore = 0;
    std::string record;    // game-record.md: the board and all ten turns
    Millis finishedAt = 0; // the tenth word's arrival
    std::string date;      // finishedAt's day in UTC, "m/d/yy" as the game writes a post's date
    friend bool operator==(const FinishedGame &, const FinishedGame &) = default;
};

// The day of `at` in UTC as the game writes a post's date: "1/5/27".
std::string postDate(Millis at);

// Racer `racer`'s game in `room`, once it has its ten words; nothing before.
std::optional<FinishedGame> finishedGame(const RaceRoom &room, int racer);

} // namespace race
