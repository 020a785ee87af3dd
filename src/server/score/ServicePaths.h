#pragma once
// The paths the score service answers; the game and the docs use the same.

#include <string_view>

namespace servicepaths {
inline constexpr std::string_view post = "/cgi-bin/quarnelsolo.cgi";
inline constexpr std::string_view list = "/counter/quarnelsolo.shtml";
inline constexpr std::string_view health = "/healthz";
inline constexpr std::string_view metrics = "/metrics";
inline constexpr std::string_view releasePrefix = "/quarnelsolo/";
} // namespace servicepaths
