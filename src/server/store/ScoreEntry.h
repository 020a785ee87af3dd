#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One result on the list, as posted by a game and stored by the server.
struct ScoreEntry {
    ScoreEntry() = default;
    // The five values every post carries; an unproved result is only these.
    ScoreEntry(std::string name, std::string date, int score, std::string word, int wordscore)
        : name(std::move(name)), date(std::move(date)), score(score), word(std::move(word)), wordscore(wordscore)
    {
    }

    std::string name; // UTF-8, 1..10 characters
    std::string date; // "m/d/yy" with the player's date separator
    int score = 0;    // the game's total
    std::string word; // the best word, capitals
    int wordscore = 0;
    // A result the server proved by replaying its game: the board it was
    // played on and the game record. Unproved results have neither.
    std::optional<std::uint32_t> board;
    std::string record;
    // "YYYY-MM-DD" when the result stands on that day's table of today's board.
    std::string daily;
    // A game played in a live race (docs/formats/race.md): the room's name
    // and the racer's number in it. Empty for a post; a race game has no day.
    std::string race;
    int racer = 0;

    bool verified() const { return board.has_value(); }
    bool raced() const { return !race.empty(); }
    bool operator==(const ScoreEntry &) const = default;
};
