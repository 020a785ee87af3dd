#pragma once
// The JSON of every race message (docs/formats/race.md): one object, UTF-8,
// on one line. A server writes them, a racer's program or a spectator reads
// them; a reader takes fields in any order, skips fields it does not know,
// and refuses a message whose known fields have the wrong type.

#include "RaceMessages.h"

#include <optional>
#include <string>
#include <string_view>

namespace race {

std::string toJson(const Ticket &ticket);
std::string toJson(const TurnReply &reply);
std::string toJson(const ErrorReply &reply);
std::string toJson(const RoomSnapshot &snapshot);
// An event's data line (the snapshot itself for a snapshot event).
std::string eventDataJson(const RaceEvent &event);

std::optional<Ticket> ticketFromJson(std::string_view text);
std::optional<TurnReply> turnReplyFromJson(std::string_view text);
// A code the reader does not know comes back as nothing: the status then says
// what to do.
std::optional<ErrorReply> errorReplyFromJson(std::string_view text);
std::optional<RoomSnapshot> snapshotFromJson(std::string_view text);
// An event from its name, id and data line, as a stream reader hands them over.
std::optional<RaceEvent> eventFromJson(std::string_view name, std::uint64_t id, std::string_view data);

} // namespace race
