#pragma once
// What makes a posted result worth a place on the list. A game sends its
// five values as query keys; anything a game cannot have produced is refused
// with a reason the poster can read.

#include "PlayerName.h"
#include "ReasonCodes.h"
#include "ScoreEntry.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace postrules {

inline constexpr int maxNameCharacters = static_cast<int>(playername::maxCharacters);
inline constexpr int minWordLetters = 3;
inline constexpr int maxWordLetters = 12;
inline constexpr int maxSecondsPerWord = 25;
inline constexpr int wordsPerGame = 10;

// The query's keys and values, already percent-decoded.
using Query = std::multimap<std::string, std::string>;

// Why a post was refused: its code, and the reason in one English line.
struct Refusal {
    reasoncodes::Code code;
    std::string reason;
};

// The checked result, or the first rule it breaks. Its date is written as
// dateText writes it, whatever separator the post used: one day is one text,
// so that the repeat rule compares days, not the way they were written.
std::variant<ScoreEntry, Refusal> check(const Query &query);

// The day a date of a checked result names ("m/d/yy", the year 2000 + yy);
// nothing for a text check() would refuse.
std::optional<std::chrono::year_month_day> dayOf(const std::string &date);

// `day` as a stored result's date: "m/d/yy", month and day without leading
// zeros, "/" between them.
std::string dateText(std::chrono::year_month_day day);

// Least and most a word can score: its letters plus the length bonus, plus
// 0 to 25 seconds left on the clock. The word must be capitals A to Z.
int leastWordScore(const std::string &word);

// The least total of a game whose best word scored `wordscore`: that word and
// nine more of at least three letters worth 1 each, with no seconds left.
int leastGameScore(int wordscore);

// Whether `capitalWord` (capitals A to Z) is in the game's built-in word list.
bool inWordList(const std::string &capitalWord);
int mostWordScore(const std::string &word);

} // namespace postrules
