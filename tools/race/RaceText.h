#pragma once
// How the command-line racer writes a room for people: one line per event of
// the stream, and the standings.

#include "EventStream.h"
#include "RaceClient.h"
#include "RaceMessages.h"

#include <string>

namespace raceclient {

// One line (without its line break) for `event`, naming racers as
// `snapshot` (the room after the event) lists them.
std::string eventLine(const race::RaceEvent &event, const race::RoomSnapshot &snapshot);

// The event as received, on one line of JSON: {"id":N,"event":"NAME","data":DATA}.
std::string eventJsonLine(const race::StreamMessage &message);

// One line per racer, in order of place:
// "1. Ann 171 points, 10 words, 10 clocks checked".
std::string standingsText(const race::RoomSnapshot &snapshot);

// "quarnelsolo-race: join refused (404 no_room): there is no room of that
// name", or that no reply came from `server`; with its line break.
std::string refusalLine(const std::string &what, const Refusal &refusal, const std::string &server);

} // namespace raceclient
