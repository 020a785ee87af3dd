#pragma once
// What a player name must be, wherever one arrives from the network: a
// posted result's name and a racer's. A name is shown on pages and in other
// players' windows, so text that would hide or reorder what is shown around
// it is refused, with a reason the player can read.

#include "Utf8Decode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace playername {

inline constexpr std::size_t maxCharacters = 10;

// Why `name` is not a player name, or nothing when it is one: UTF-8, 1 to 10
// characters, no control characters and no format characters.
inline std::optional<std::string> problem(std::string_view name)
{
    const auto characters = utf8::decode(name);
    if (!characters)
        return "name is not valid UTF-8";
    if (characters->empty() || characters->size() > maxCharacters)
        return "name must be 1 to 10 characters";
    for (const char32_t c : *characters)
        if (utf8::isControl(c))
            return "name must not hold control characters";
    for (const char32_t c : *characters)
        if (utf8::isFormat(c))
            return "name must not hold invisible format characters (direction marks, zero-width spaces)";
    return std::nullopt;
}

} // namespace playername
