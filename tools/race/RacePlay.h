#pragma once
// The `play` command: a racer that plays a stored game record in a live
// race, word by word at the record's pace, while following the room.

#include "RaceOptions.h"
#include "WebTransport.h"

#include <optional>
#include <ostream>
#include <string>

namespace raceclient {

// `room` is the room to join (empty with --create); `token` the racer's,
// when the options gave a token file.
int play(const RaceOptions &options, const std::string &room, const std::optional<std::string> &token,
         WebTransport &transport, std::ostream &out, std::ostream &err);

} // namespace raceclient
