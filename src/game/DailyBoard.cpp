#include "DailyBoard.h"

namespace {

// A fixed salt keeps day numbers and small board numbers people type apart:
// day 0 is not board 0.
constexpr std::uint32_t dailySalt = 0x51a7d0c5U;

// A bijection of 32 bits (xor-shifts and odd multipliers), written out here
// rather than shared so that the daily boards never change when another use
// of a mix does.
std::uint32_t mixedDay(std::uint32_t value)
{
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
    return mixedDay(static_cast<std::uint32_t>(days));
}

std::chrono::year_month_day utcToday()
{
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}
