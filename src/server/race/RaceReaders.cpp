#include "RaceReaders.h"

#include "EventStream.h"

#include <algorithm>

std::uint64_t RaceReaders::add(const std::string &room, std::shared_ptr<HttpStream> stream, race::Viewer viewer,
                               std::uint64_t sent)
{
    byRoom[room].push_back(Reader{++lastId, std::move(stream), viewer, sent, std::nullopt});
    return lastId;
}

void RaceReaders::remove(const std::string &room, std::uint64_t id)
{
    const auto found = byRoom.find(room);
    if (found == byRoom.end())
        return;
    std::erase_if(found->second, [id](const Reader &reader) { return reader.id == id; });
    if (found->second.empty())
        byRoom.erase(found);
}

void RaceReaders::fanOut(const race::RaceRoom &room, race::Millis now)
{
    const auto found = byRoom.find(room.name());
    if (found == byRoom.end())
        return;
    const std::uint64_t latest = room.log().latest();
    for (Reader &reader : found->second) {
        if (reader.sent < latest) {
            for (const race::RaceEvent &event : race::eventsAfter(room, reader.viewer, reader.sent, now))
                reader.stream->push(race::streamFrame(event));
            reader.sent = latest;
        }
        if (room.live())
            continue;
        // The last event is out: one heartbeat more, so that a reader that
        // missed nothing sees the stream alive to its end, then the close.
        if (!reader.closeAt)
            reader.closeAt = now + race::heartbeatMillis;
        else if (now >= *reader.closeAt) {
            reader.stream->push(race::heartbeatFrame());
            reader.stream->close();
        }
    }
}

void RaceReaders::closeRoom(const std::string &room)
{
    const auto found = byRoom.find(room);
    if (found == byRoom.end())
        return;
    for (Reader &reader : found->second)
        reader.stream->close();
}

std::vector<std::string> RaceReaders::rooms() const
{
    std::vector<std::string> names;
    for (const auto &[name, readers] : byRoom)
        names.push_back(name);
    return names;
}

std::size_t RaceReaders::streams(const std::string &room) const
{
    const auto found = byRoom.find(room);
    return found == byRoom.end() ? 0 : found->second.size();
}
