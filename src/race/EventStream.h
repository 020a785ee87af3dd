#pragma once
// The text of a room's event stream (docs/formats/race.md, "The event
// stream"): Server-Sent Events, as a server writes them and as a racer's
// program or a test reads them back.

#include "RaceMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace race {

// What a stream starts with: how long a reader waits before reconnecting.
std::string streamPreamble();
// One event: its id, its name and its data on one line each, then an empty line.
std::string streamFrame(const RaceEvent &event);
// The comment sent when nothing else has been for a while.
std::string heartbeatFrame();

// One event as the stream carried it, before its data is read as JSON.
struct StreamMessage {
    std::optional<std::uint64_t> id;
    std::string event; // "message" when the stream named none
    std::string data;
    friend bool operator==(const StreamMessage &, const StreamMessage &) = default;
};

// Reads a stream as it arrives, in pieces cut anywhere: lines end with LF,
// CR LF or CR; a line starting ":" is a comment; an empty line ends an
// event. A field's value starts after ":" and one blank, if there is one;
// several "data:" lines are joined with LF; an "id:" line holding anything
// but a decimal number is ignored. Unknown fields and "retry:" are ignored.
class EventStreamReader {
public:
    std::vector<StreamMessage> feed(std::string_view bytes);
    // The last id the stream gave: the Last-Event-ID to resume with.
    std::optional<std::uint64_t> lastEventId() const { return lastId; }

private:
    void line(std::string_view text, std::vector<StreamMessage> &out);

    std::string pending;
    bool afterCarriageReturn = false;
    StreamMessage building;
    bool hasData = false;
    std::optional<std::uint64_t> lastId;
};

} // namespace race
