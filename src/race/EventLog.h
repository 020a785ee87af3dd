#pragma once
// A room's log: every change to the room is one event, numbered 1, 2, 3, ...
// in the order the changes happened. Events hold only the facts that do not
// change afterwards; what each reader may see of one is worked out when it
// is sent (RaceView), so that racers and spectators share the ids.

#include "RaceBounds.h"
#include "RaceMessages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace race {

struct LoggedEvent {
    std::uint64_t id = 0;
    EventKind kind = EventKind::joined;
    Millis at = 0;
    int racer = 0;    // joined, ready, left, turn, away, back
    int seq = 0;      // turn
    int creator = 0;  // left: the creator after it
    std::string text; // joined: the name; finished, expired: why; rematch: the next room
    friend bool operator==(const LoggedEvent &, const LoggedEvent &) = default;
};

class EventLog {
public:
    // Whether `count` more events fit: requests leave the last few places
    // to the events only the clock or a rematch adds.
    bool roomFor(std::size_t count) const { return events.size() + count + closingEvents <= maxEvents; }

    // Adds `event` under the next id and gives that id. Closing events
    // always fit; the others are the caller's to check with roomFor.
    std::uint64_t append(LoggedEvent event);

    // The id of the latest event, 0 for an empty log.
    std::uint64_t latest() const { return events.empty() ? 0 : events.back().id; }

    // The events after `id`, when `id` is one of the log's; nothing when it
    // is not (0, or past the latest), so the reader needs a snapshot.
    std::optional<std::span<const LoggedEvent>> after(std::uint64_t id) const;

    const std::vector<LoggedEvent> &all() const { return events; }

    // A log read back: false, and the log unchanged, unless the ids run
    // 1, 2, 3, ... without a gap and within the bound.
    bool restore(std::vector<LoggedEvent> read);

private:
    std::vector<LoggedEvent> events;
};

} // namespace race
