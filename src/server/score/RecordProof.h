#pragma once
// Proof of a posted result: the server deals the board of the post's game
// record, replays every word with the game's own core and the built-in word
// list, and takes the post only when the game it replays is the one posted.

#include "GameRecord.h"
#include "PlayedTurn.h"
#include "PostRules.h"
#include "ScoreEntry.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace recordproof {

// A game as the replay played it.
struct ReplayedGame {
    std::vector<PlayedTurn> turns; // each with its board as the turn began
    int totalscore = 0;
    std::string bestword;
    int bestscore = 0;
};

// Why a record is not a game, in words: "turn 4: column 7 has no free top tile".
struct Flaw {
    std::string reason;
};

// Replays `record`: every take must be a free top tile, every word three
// letters or more and in the word list, the seconds 0 to 25, and the game
// exactly ten words long. The first rule broken is the answer otherwise.
std::variant<ReplayedGame, Flaw> replay(const GameRecord &record);

// A post's proof keys: `board` and `record` go together; `daily` needs them.
// Given neither, `entry` comes back as it is (an unproved result). Given
// them, the record is read and replayed, and its board, total, best word and
// best word's score must be the post's; `daily` ("YYYY-MM-DD") must be
// today or yesterday in UTC (`today`) and the day whose board was played;
// the posted date must lie within a day of `today`. The proved entry
// carries the board, the record, the day and `today` as its date.
std::variant<ScoreEntry, postrules::Refusal> prove(const postrules::Query &query, ScoreEntry entry,
                                                   std::chrono::year_month_day today);

// The board's par: the total of a game that takes, at every turn, the best
// word the finder sees (letters and length bonus; no clock seconds). A
// turn with no word at all ends the count there.
int par(std::uint32_t board);

// The record of that game.
GameRecord finderGame(std::uint32_t board);

} // namespace recordproof
