#pragma once
// The bounds on event streams (docs/formats/race.md, "Bounds"): how many may
// be open per room's spectators, per racer and per server, and how long and
// how much one stream may run before the server ends it and the reader
// resumes. The server's stream loop asks these; nothing here waits.

#include "RaceBounds.h"
#include "RaceError.h"
#include "RaceView.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace race {

class StreamSeats {
public:
    // Takes a seat for a stream of `room` read by `viewer`, or says why not.
    std::optional<RaceError> admit(const std::string &room, Viewer viewer);
    // Gives back a seat admit took.
    void release(const std::string &room, Viewer viewer);
    int open() const { return total; }
    // The streams open on `room` for `viewer`.
    int held(const std::string &room, Viewer viewer) const
    {
        const auto seat = taken.find({room, viewer.racer});
        return seat == taken.end() ? 0 : seat->second;
    }

private:
    std::map<std::pair<std::string, int>, int> taken; // (room, racer or 0): streams
    int total = 0;
};

// One stream's own bounds.
class StreamBudget {
public:
    explicit StreamBudget(Millis openedAt) : openedAt(openedAt), lastSentAt(openedAt) {}

    void sent(std::size_t bytes, Millis now)
    {
        written += bytes;
        lastSentAt = now;
    }
    // Whether the stream has run its time or its bytes: the server ends it.
    bool spent(Millis now) const { return now - openedAt >= streamLifeMillis || written >= streamMaxBytes; }
    // Whether a heartbeat is due: nothing has been sent for 15 seconds.
    bool heartbeatDue(Millis now) const { return now - lastSentAt >= heartbeatMillis; }

private:
    Millis openedAt;
    Millis lastSentAt;
    std::size_t written = 0;
};

} // namespace race
