/*
 * Turns a UTC date into a board number, and dates into text and back. A date becomes a day count,
 * which is then mixed into 32 bits. Going the other way, a board number is not unmixed: the
 * numbers of today and yesterday are computed and compared with it.
 */
#include "DailyBoard.h"

#include "Decimal.h"

#include <cstdio>

namespace {

// A fixed salt keeps day numbers and small board numbers people type apart:
// day 0 is not board 0.
constexpr std::uint32_t dailySalt = 0x51a7d0c5U;

// A bijection of 32 bits (xor-shifts and odd multipliers), written out here
// rather than shared so that the daily boards never change when another use
// of a mix does.
std::uint32_t mixedDay(std::uint32_t value)
{
    // Each step can be undone, so two different day counts cannot end on the same number; a
    // replacement step must keep that.
    value ^= dailySalt;
    value ^= value >> 16;
    value *= 0x21f0aaadU;
    value ^= value >> 15;
    value *= 0xd35a2d97U;
    value ^= value >> 15;
    return value;
}

} // namespace

std::uint32_t dailyBoardNumber(std::chrono::year_month_day utcDate)
{
    const auto days = std::chrono::sys_days(utcDate).time_since_epoch().count();
    // The cast wraps days before 1970: 1969-12-31 counts as -1 and enters the mix as 4294967295.
    return mixedDay(static_cast<std::uint32_t>(days));
}

std::chrono::year_month_day utcToday()
{
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

bool isTodayOrYesterday(std::chrono::year_month_day day, std::chrono::year_month_day today)
{
    // Subtracting day counts keeps month ends right: 1 March 2023 less 28 February 2023 is 1. A
    // day to come gives a negative age and is refused.
    const auto age = std::chrono::sys_days(today) - std::chrono::sys_days(day);
    return age.count() == 0 || age.count() == 1;
}

std::optional<std::chrono::year_month_day> todayOrYesterdayWithBoard(std::uint32_t board,
                                                                     std::chrono::year_month_day today)
{
    if (board == dailyBoardNumber(today))
        return today;
    const std::chrono::year_month_day yesterday{std::chrono::sys_days(today) - std::chrono::days(1)};
    if (board == dailyBoardNumber(yesterday))
        return yesterday;
    return std::nullopt;
}

std::string isoDate(std::chrono::year_month_day date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> readIsoDate(std::string_view text)
{
    // The fixed length and dashes come first, so the substr calls below stay within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = decimal::parse<int>(text.substr(0, 4), decimal::Sign::refused);
    const auto month = decimal::parse<unsigned>(text.substr(5, 2), decimal::Sign::refused);
    const auto day = decimal::parse<unsigned>(text.substr(8, 2), decimal::Sign::refused);
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // Digits alone do not make a date: 2023-02-30 parses but is refused here.
    if (!date.ok())
        return std::nullopt;
    return date;
}
