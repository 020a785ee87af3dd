#pragma once
// Links to a live race, "quarnelsolo:race/amber-otter-482913", as the game's
// command line takes them (docs/formats/board-link.md, "Race links"): the
// link itself, or a room's name after --race. The room-name rules are the
// race core's (RoomName.h); this adds the player's message. No toolkit.

#include <optional>
#include <string>
#include <string_view>

namespace boardlink {

// Whether a link is meant for a race rather than a board: the scheme, an
// optional "//", then "race" in any case. A malformed race link is then
// told as one, not as a bad board link.
bool namesRace(std::string_view link);

// The room a race link or a typed room's name stands for. `error` is a
// whole sentence for the player when `room` is empty.
// Which rule a refused link or name broke, for a program that words the
// error itself; `shown` is the link or name as `error` quotes it.
enum class RaceProblem { none, notARaceLink, notARoomName };

struct RaceReading {
    std::optional<std::string> room; // the name in lower case
    std::string error;
    RaceProblem problem = RaceProblem::none;
    std::string shown;
};

// "quarnelsolo:race/NAME", read as board links are read.
RaceReading readRaceLink(std::string_view link);
// A room's name in any case, or its race link (as --race takes either).
RaceReading readRaceRoom(std::string_view typed);

} // namespace boardlink
