#pragma once
// Every message of a race as a value: the replies, the snapshot and the
// events, as a server builds them and a racer's program or a spectator reads
// them. RaceJson writes and reads their JSON (docs/formats/race.md).

#include "RaceBounds.h"
#include "RaceError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace race {

enum class RoomState { open, countdown, running, finished, expired };

std::string_view stateName(RoomState state);
std::optional<RoomState> stateFromName(std::string_view name);

// What opening, joining or a rematch gives a racer. The token is the racer's
// secret: it goes in this reply and nowhere else.
struct Ticket {
    std::string room;
    std::string link;
    std::string page;
    int racer = 0;
    std::string token;
    RoomState state = RoomState::open;
    std::uint64_t version = 0;
    Millis serverTime = 0;
    friend bool operator==(const Ticket &, const Ticket &) = default;
};

// One word as a reader may see it; the word, its score and its takes only
// where the reader may see them.
struct TurnShown {
    int seq = 0;
    int seconds = 0;
    bool checked = false;
    std::optional<std::string> word;
    std::optional<int> score;
    std::optional<std::string> turn; // game-record terms: "35c1-17"
    friend bool operator==(const TurnShown &, const TurnShown &) = default;
};

struct RacerShown {
    int racer = 0;
    std::string name;
    bool ready = false;
    bool left = false;
    bool done = false;
    int place = 1;
    int total = 0;
    int words = 0;
    std::vector<TurnShown> turns;
    // The racer's line has been down a while; the race still waits for them.
    bool away = false;
    friend bool operator==(const RacerShown &, const RacerShown &) = default;
};

struct RoomSnapshot {
    std::string room;
    std::uint64_t version = 0;
    RoomState state = RoomState::open;
    std::optional<std::uint32_t> board;
    bool chosenBoard = false;
    int creator = 0;
    std::optional<int> you;
    Millis openedAt = 0;
    std::optional<Millis> startAt;
    std::optional<Millis> endsBy;
    std::optional<Millis> expiresAt;
    std::optional<Millis> finishedAt;
    std::optional<std::string> next;
    std::vector<RacerShown> racers;
    Millis serverTime = 0;
    friend bool operator==(const RoomSnapshot &, const RoomSnapshot &) = default;
};

// The reply to a stored (or resent) word.
struct TurnReply {
    int racer = 0;
    int seq = 0;
    std::string word;
    int score = 0;
    int seconds = 0;
    bool checked = false;
    int total = 0;
    int words = 0;
    bool done = false;
    bool repeated = false;
    std::uint64_t version = 0;
    Millis serverTime = 0;
    friend bool operator==(const TurnReply &, const TurnReply &) = default;
};

struct ErrorReply {
    RaceError error;
    Millis serverTime = 0;
    friend bool operator==(const ErrorReply &, const ErrorReply &) = default;
};

enum class EventKind { snapshot, joined, ready, left, started, turn, finished, expired, rematch, away, back };

std::string_view eventName(EventKind kind);
std::optional<EventKind> eventFromName(std::string_view name);

// One event of the stream as one reader sees it. Which fields it carries
// depends on its kind (docs/formats/race.md, "Events"); the rest stay empty.
struct RaceEvent {
    std::uint64_t id = 0;
    EventKind kind = EventKind::snapshot;
    std::optional<RoomSnapshot> snapshot; // snapshot
    int racer = 0;                        // joined, ready, left, turn, away, back
    std::string name;                     // joined
    int creator = 0;                      // left
    std::optional<std::uint32_t> board;   // started
    Millis startAt = 0;                   // started
    Millis endsBy = 0;                    // started
    std::optional<TurnShown> turn;        // turn: the word shown, if any
    int total = 0;                        // turn
    int words = 0;                        // turn
    bool done = false;                    // turn
    Millis at = 0;                        // finished, expired
    std::string why;                      // finished, expired
    std::vector<RacerShown> racers;       // finished
    std::string next;                     // rematch
    Millis serverTime = 0;
    friend bool operator==(const RaceEvent &, const RaceEvent &) = default;
};

} // namespace race
