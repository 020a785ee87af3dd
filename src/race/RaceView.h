#pragma once
// What one reader may see of a room (docs/formats/race.md, "What a reader
// sees"): while a race runs, a racer sees its own words whole and of its
// rivals only totals, words done and each word's seconds and clock mark; a
// spectator sees what a rival sees, held back by each racer's latest word.
// Before and after the race everyone sees everything.

#include "RaceMessages.h"
#include "RaceRoom.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace race {

// Who reads: a racer of the room by number, or a spectator (0).
struct Viewer {
    int racer = 0;
    bool spectator() const { return racer == 0; }
};

RoomSnapshot snapshotFor(const RaceRoom &room, Viewer viewer, Millis now);

// One logged event as `viewer` sees it now.
RaceEvent eventFor(const RaceRoom &room, const LoggedEvent &logged, Viewer viewer, Millis now);

// What a new stream begins with: with `lastEventId` one of the log's ids,
// the events after it; otherwise (none given, unknown, too old) a snapshot.
std::vector<RaceEvent> streamOpening(const RaceRoom &room, Viewer viewer, std::optional<std::uint64_t> lastEventId,
                                     Millis now);

// The reply to a word: the word as its racer sees it, always whole.
TurnReply replyFor(const TurnOutcome &outcome, Millis now);

// The events after `id` for a stream that has sent up to `id`.
std::vector<RaceEvent> eventsAfter(const RaceRoom &room, Viewer viewer, std::uint64_t id, Millis now);

} // namespace race
