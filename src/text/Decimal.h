#pragma once
// Whole decimal numbers read from text: settings, tally cells, board numbers,
// query values and command-line options all read them here, with one rule
// for the sign. Text that the game writes itself and must read back the same
// (game records, links and query values of the score server) takes the
// stricter canonical form.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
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

// The number `text` spells in the one way it is written: digits only, no
// sign, no leading zero unless the number is "0", at most `longestDigits`
// digits and within the range of `Integer`; nothing otherwise. Holding to one
// spelling keeps a record, a link or a page address from having twins.
template <std::integral Integer>
std::optional<Integer> parseCanonical(std::string_view text,
                                      std::size_t longestDigits = std::numeric_limits<std::size_t>::max())
{
    if (text.size() > longestDigits || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    return parse<Integer>(text, Sign::refused);
}

} // namespace decimal
