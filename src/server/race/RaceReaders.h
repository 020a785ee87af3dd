#pragma once
// The event streams open on the rooms, each with its reader (a racer or a
// spectator) and the id of the last event it was sent. After a room
// changes, every stream of the room is sent what it has not had yet, each
// event written for its own reader as the room stands (RaceView). Once a
// room has finished or expired and a stream has had its last event, the
// stream is closed after one heartbeat's time. Not locked: the wing calls
// it under the lock it holds for the rooms.

#include "HttpStream.h"
#include "RaceRoom.h"
#include "RaceView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RaceReaders {
public:
    // A stream of `room` for `viewer` that has been sent up to event `sent`;
    // gives the id to remove it by.
    std::uint64_t add(const std::string &room, std::shared_ptr<HttpStream> stream, race::Viewer viewer,
                      std::uint64_t sent);
    void remove(const std::string &room, std::uint64_t id);

    // Sends every stream of `room` the events after those it was sent, and
    // closes those of a closed room whose time to linger is up.
    void fanOut(const race::RaceRoom &room, race::Millis now);
    // Closes every stream of a room that is gone.
    void closeRoom(const std::string &room);

    // The rooms that have streams open.
    std::vector<std::string> rooms() const;
    std::size_t streams(const std::string &room) const;

private:
    struct Reader {
        std::uint64_t id = 0;
        std::shared_ptr<HttpStream> stream;
        race::Viewer viewer;
        std::uint64_t sent = 0;
        std::optional<race::Millis> closeAt; // once the room is closed and this stream has it all
    };
    std::map<std::string, std::vector<Reader>> byRoom;
    std::uint64_t lastId = 0;
};
