#pragma once
// How a reader keeps its copy of a room up to date from the event stream:
// each event changes the snapshot it knew into the one the server would now
// send, so a racer's program or a spectator page needs no second request.
// (docs/formats/race.md, "Following a room").

#include "RaceMessages.h"

namespace race {

// Applies `event` (the next after `snapshot.version`) to `snapshot`. A
// snapshot event replaces it whole.
void applyEvent(RoomSnapshot &snapshot, const RaceEvent &event);

// The state the snapshot's room is in at `now` by the server's clock: a
// countdown turns into the race at its start without an event of its own.
RoomState stateAt(const RoomSnapshot &snapshot, Millis now);

} // namespace race
