#include "StreamBounds.h"

namespace race {

std::optional<RaceError> StreamSeats::admit(const std::string &room, Viewer viewer)
{
    if (total >= streamsPerServer)
        return RaceError{ErrorCode::serverFull, "this server has as many streams open as it takes"};
    int &seats = taken[{room, viewer.racer}];
    if (viewer.spectator() && seats >= spectatorStreamsPerRoom)
        return RaceError{ErrorCode::spectatorsFull, "this room has as many spectators as it takes"};
    if (!viewer.spectator() && seats >= streamsPerRacer)
        return RaceError{ErrorCode::streamOpen, "this racer has " + std::to_string(streamsPerRacer) + " streams open"};
    ++seats;
    ++total;
    return std::nullopt;
}

void StreamSeats::release(const std::string &room, Viewer viewer)
{
    const auto seat = taken.find({room, viewer.racer});
    if (seat == taken.end())
        return;
    --total;
    if (--seat->second == 0)
        taken.erase(seat);
}

} // namespace race
