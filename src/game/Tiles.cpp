#include "Tiles.h"

#include "Ascii.h"

#include <array>
#include <stdexcept>

namespace {

struct OutcomeRange {
    int last; // highest outcome of the range; ranges follow one another from 0
    int code;
};

// Shares the 98 outcomes out among the letters (e 12, a and i 9, o 8, ...).
constexpr std::array<OutcomeRange, letterCodes> outcomeRanges{{
    {8, 1},   {20, 5},  {29, 9},  {37, 15}, {40, 21}, {45, 4},  {48, 7},  {50, 8},  {54, 12},
    {56, 13}, {62, 14}, {64, 16}, {70, 18}, {74, 19}, {80, 20}, {82, 25}, {84, 2},  {86, 3},
    {88, 6},  {89, 10}, {90, 11}, {92, 23}, {93, 17}, {95, 22}, {96, 24}, {97, 26},
}};

static_assert(outcomeRanges.back().last == drawOutcomes - 1);

// Values of a..z.
constexpr std::array<int, letterCodes> worth{
    1, 3, 3, 3, 1, 5, 3, 5, 1, 7, 7, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 5, 5, 7, 5, 10,
};

bool isLetter(int code)
{
    return code >= 1 && code <= letterCodes;
}

} // namespace

int tileForOutcome(int r)
{
    if (r < 0 || r >= drawOutcomes)
        throw std::out_of_range("letter draw outcome " + std::to_string(r) + " is not in 0..97");
    for (const OutcomeRange &range : outcomeRanges) {
        if (r <= range.last)
            return range.code;
    }
    return outcomeRanges.back().code; // not reached: the last range ends at 97
}

int letterworth(int code)
{
    return isLetter(code) ? worth[static_cast<std::size_t>(code - 1)] : 1;
}

std::string convertoletter(int code)
{
    return std::string(1, isLetter(code) ? ascii::smallLetter(code) : 't');
}
