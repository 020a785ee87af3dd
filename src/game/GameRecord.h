#pragma once
// The record of a game: the board number it was dealt from and, for every
// accepted word, the columns its tiles were taken from in order and the
// seconds left on the clock when it was accepted. That is all a replay needs:
// the board number deals the same tiles, so the words and their scores follow.
// The written form is a short URL-safe text (docs/formats/game-record.md).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RecordedTurn {
    std::vector<int> columns; // 1..12, in the order the tiles were taken
    int secondsLeft = 0;
    friend bool operator==(const RecordedTurn &, const RecordedTurn &) = default;
};

struct GameRecord {
    std::uint32_t board = 0;
    std::vector<RecordedTurn> turns;
    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};

// The longest record text any reader takes, in bytes. A complete game needs
// well under a fifth of it; the rest leaves the format room to grow.
inline constexpr std::size_t gameRecordMaxBytes = 1024;

// The record's text: "1." board, then "." columns "-" seconds for each turn.
// Columns outside 1..12 and seconds outside 0..99 have no written form; they
// are clamped into those ranges. Seconds of 26..99 and turns of any length do
// have one, so that a record breaking the game's rules reaches the replay,
// which names the rule.
std::string writeGameRecord(const GameRecord &record);

// Throws nothing; on failure `record` is empty and `error` says why in words
// (a phrase in lower case without a final stop, e.g. "turn 2 ends before its
// seconds").
struct GameRecordReading {
    std::optional<GameRecord> record;
    std::string error;
};

// Reads a record text as writeGameRecord writes it. Only the grammar and its
// bounds are checked here; whether the turns make a game is the replay's work.
GameRecordReading readGameRecord(std::string_view text);

// One turn on its own, as a race sends each word: its text ("35c1-17") and
// its reading, refused in the record reader's words for turn `number`
// (counting from 1).
std::string writeRecordedTurn(const RecordedTurn &turn);

struct RecordedTurnReading {
    std::optional<RecordedTurn> turn;
    std::string error;
};

RecordedTurnReading readRecordedTurn(std::string_view text, std::size_t number);
