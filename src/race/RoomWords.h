#pragma once
// The built-in word lists of room names (docs/formats/race.md, "Room names
// and links"), each sorted in byte order.

#include <array>
#include <string_view>

namespace race {

extern const std::array<std::string_view, 256> roomAdjectives;
extern const std::array<std::string_view, 256> roomNouns;

} // namespace race
