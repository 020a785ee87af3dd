#pragma once
// Today's board: one board number for each day, the same for every player on
// every machine, worked out from the date in UTC alone.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The board number of `utcDate`: the number of days from 1970-01-01 to the
// date (negative before it), taken as a 32-bit two's-complement value d, then
// mixed with a fixed bijection of 32 bits (docs/formats/board-deal.md spells
// it out). Different days give different boards.
std::uint32_t dailyBoardNumber(std::chrono::year_month_day utcDate);

// Today's date in UTC, from the system clock.
std::chrono::year_month_day utcToday();

// A day's board still counts on the day after: a game begun late on one UTC
// day may end on the next. Whether `day` is `today` or the day before (not a
// day to come); and which of the two, today first, has the board `board`.
bool isTodayOrYesterday(std::chrono::year_month_day day, std::chrono::year_month_day today);
std::optional<std::chrono::year_month_day> todayOrYesterdayWithBoard(std::uint32_t board,
                                                                     std::chrono::year_month_day today);

// "YYYY-MM-DD" of a date, as posts, pages and the played days name a day;
// and back: nothing for a text that is not a real day.
std::string isoDate(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> readIsoDate(std::string_view text);
