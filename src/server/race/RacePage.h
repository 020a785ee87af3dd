#pragma once
// The spectator page (docs/formats/race.md, "The spectator page"): the
// room as a spectator's snapshot gives it, as plain HTML that reads without
// script and refreshes itself, and the one script and style sheet it links,
// built into the server from resources/race/. The page holds no inline
// script, style or handler, so that its Content-Security-Policy can forbid
// them all.

#include "RaceMessages.h"

#include <string>
#include <string_view>

namespace racepage {

inline constexpr std::string_view contentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
// Without script, the page reloads itself this often.
inline constexpr int refreshSeconds = 10;

// The page for a spectator's snapshot of the room.
std::string render(const race::RoomSnapshot &spectator);

// resources/race/page.js and page.css, as built in.
extern const std::string_view script;
extern const std::string_view style;

} // namespace racepage
