#pragma once
// A room's speakable name, "amber-otter-482913", and the link and address
// made from it. Names are drawn at random from 256 adjectives, 256 nouns and
// the numbers 100000..999999: 58,982,400,000 names, 35.8 bits, so that a
// room cannot be found by trying names.

#include "RandomSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace race {

inline constexpr std::uint32_t roomNumberLeast = 100000;
inline constexpr std::uint32_t roomNumberCount = 900000;
inline constexpr std::uint64_t roomNameCount = 256ULL * 256ULL * roomNumberCount;

// A fresh name: each part uniform from `random`.
std::string makeRoomName(const RandomSource &random);

// The name `text` stands for, in lower case, when it is one: any mix of
// case, an adjective and a noun of the lists and a six-digit number from
// 100000, joined by "-". Anything else is no name.
std::optional<std::string> readRoomName(std::string_view text);

// "quarnelsolo:race/NAME".
std::string raceLink(std::string_view name);

// The room a race link names, read as board links are read
// (docs/formats/board-link.md): the scheme and "race/" in any case, "//"
// after the colon, one "/" at the end; at most 64 bytes.
std::optional<std::string> readRaceLink(std::string_view link);

// The spectator page's address: `base` (ending in "/") + "race/NAME".
std::string racePage(std::string_view base, std::string_view name);

} // namespace race
