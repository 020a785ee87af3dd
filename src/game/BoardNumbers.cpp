#include "BoardNumbers.h"

#include "Blanks.h"
#include "Decimal.h"

namespace {

// A bijective mix of 32 bits (xor-shifts and odd multipliers), so that the
// numbers of a run look unrelated to one another.
std::uint32_t mixed(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

} // namespace

std::uint32_t BoardNumbers::next()
{
    const std::uint32_t number = upcoming;
    upcoming = mixed(upcoming + 0x9e3779b9U);
    return number;
}

std::optional<std::uint32_t> parseBoardNumber(std::string_view text)
{
    return decimal::parse<std::uint32_t>(blanks::trimmed(text, blanks::spacesAndTabs), decimal::Sign::refused);
}
