#pragma once
// Whole decimal numbers read from text: settings, tally cells, board numbers,
// query values and command-line options all read them here, with one rule
// for the sign.

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace decimal {

// Whether the number may carry a sign. Where it may, the sign is one '+' or
// '-' directly before the digits: "+5" and "-5" are numbers, "+-5", "--5",
// "+ 5" and a lone "-" are not. An unsigned type never takes '-'.
enum class Sign { refused, allowed };

// The number `text` spells, wholly: nothing before or after the digits, at
// least one digit, and within the range of `Integer`; nothing otherwise.
template <std::integral Integer>
std::optional<Integer> parse(std::string_view text, Sign sign = Sign::allowed)
{
    std::string_view digits = text;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (sign == Sign::refused || (text.front() == '-' && std::is_unsigned_v<Integer>))
            return std::nullopt;
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    // from_chars reads a leading '-' itself (which makes the least value of
    // the type reachable) but not a '+'.
    const std::string_view number = text.front() == '-' ? text : digits;
    Integer value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

} // namespace decimal
