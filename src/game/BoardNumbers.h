#pragma once
// Board numbers: every game deals its whole letter draw (the first board and
// every tile that enters later) from one 32-bit number, so that two players
// who play the same number play the same board. A run of games started with
// a seed is a fixed series of numbers whose first is the seed itself.

#include <cstdint>
#include <optional>
#include <string_view>

class BoardNumbers {
public:
    explicit BoardNumbers(std::uint32_t runSeed) : upcoming(runSeed) {}

    // The number of the next game of the run.
    std::uint32_t next();

private:
    std::uint32_t upcoming;
};

// A board number as a player types it: decimal digits, blanks around them
// allowed, 0 to 4294967295; nothing for anything else.
std::optional<std::uint32_t> parseBoardNumber(std::string_view text);
