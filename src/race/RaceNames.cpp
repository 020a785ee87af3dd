// The names states and events travel under.
#include "RaceMessages.h"

#include <array>
#include <utility>

namespace race {

namespace {

// The size is written out and must match the rows: a sixth row does not fit in 5, and a size of 6
// over five rows compiles but adds a row of RoomState::open with an empty name, so that an empty
// name would read as open.
constexpr std::array<std::pair<RoomState, std::string_view>, 5> stateNames{{
    {RoomState::open, "open"},
    {RoomState::countdown, "countdown"},
    {RoomState::running, "running"},
    {RoomState::finished, "finished"},
    {RoomState::expired, "expired"},
}};

constexpr std::array<std::pair<EventKind, std::string_view>, 11> eventNames{{
    {EventKind::snapshot, "snapshot"},
    {EventKind::joined, "joined"},
    {EventKind::ready, "ready"},
    {EventKind::left, "left"},
    {EventKind::started, "started"},
    {EventKind::turn, "turn"},
    {EventKind::finished, "finished"},
    {EventKind::expired, "expired"},
    {EventKind::rematch, "rematch"},
    {EventKind::away, "away"},
    {EventKind::back, "back"},
}};

// The view returned points at a string literal, so it outlives the call. A value without a row
// gives an empty view rather than an error.
template <typename Value, std::size_t Size>
std::string_view nameIn(const std::array<std::pair<Value, std::string_view>, Size> &table, Value value)
{
    for (const auto &[each, name] : table)
        if (each == value)
            return name;
    return {};
}

// The match is exact, case included: "open" gives RoomState::open, "Open" gives nothing. Names
// must differ within a table, as the first equal row wins.
template <typename Value, std::size_t Size>
std::optional<Value> valueIn(const std::array<std::pair<Value, std::string_view>, Size> &table, std::string_view name)
{
    for (const auto &[each, known] : table)
        if (known == name)
            return each;
    return std::nullopt;
}

} // namespace

std::string_view stateName(RoomState state)
{
    return nameIn(stateNames, state);
}

std::optional<RoomState> stateFromName(std::string_view name)
{
    return valueIn(stateNames, name);
}

std::string_view eventName(EventKind kind)
{
    return nameIn(eventNames, kind);
}

std::optional<EventKind> eventFromName(std::string_view name)
{
    return valueIn(eventNames, name);
}

} // namespace race
