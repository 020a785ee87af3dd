#pragma once
// One room as a state machine (docs/formats/race.md, "States"): racers join
// and say ready, the creator starts the countdown, racers send their words,
// the race finishes; every change is one event of the room's log. The clock
// is the caller's: every operation is told the time, so the same calls give
// the same room, in a test as on a server. Nothing here locks; the server
// keeps one caller at a time per room.

#include "EventLog.h"
#include "RaceError.h"
#include "RaceForms.h"
#include "RaceMessages.h"
#include "RacerGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace race {

struct Racer {
    int number = 0;
    std::string name;
    std::string folded;    // the name as names are compared
    std::string tokenHash; // never the token itself (tokenHash, RacerToken.h)
    bool ready = false;
    bool left = false;
    RacerGame game;
    bool away = false; // the racer's line is down (worked out from the log)
    int awayMarks = 0; // away events logged for the racer
};

// A stored word and where it left the racer; a resent word gets the same
// outcome as its first arrival, marked repeated.
struct TurnOutcome {
    int racer = 0;
    StoredTurn stored;
    int words = 0;             // the racer's words with this one
    bool done = false;         // this was the tenth
    bool repeated = false;     // it had arrived before; nothing changed
    std::uint64_t version = 0; // the id of the word's event
};

// Everything a room is, as plain values: what a room's record is written
// from and read back into (RoomRecord.h), so that another server can carry
// the room on. The racers' games are their stored words; reading them back
// plays them again.
struct RoomFacts {
    struct Seat {
        int number = 0;
        std::string name;
        std::string tokenHash;
        bool ready = false;
        bool left = false;
        std::vector<StoredTurn> turns;
        friend bool operator==(const Seat &, const Seat &) = default;
    };
    std::string name;
    std::uint32_t board = 0;
    bool chosenBoard = false;
    Millis openedAt = 0;
    RoomState state = RoomState::open;
    int creator = 1;
    int joins = 0;
    std::optional<Millis> startAt;
    std::optional<Millis> closedAt;
    std::optional<std::string> next;
    std::vector<Seat> racers;
    std::vector<LoggedEvent> events;
    friend bool operator==(const RoomFacts &, const RoomFacts &) = default;
};

class RaceRoom {
public:
    // Opened at `now` by its creator, racer 1, whose name has passed the
    // name rules and whose token is fresh. Opening is the log's event 1.
    RaceRoom(std::string name, std::uint32_t board, bool chosenBoard, const std::string &creatorName,
             std::string_view creatorToken, Millis now);

    // A racer more: the racer's number, or why not.
    std::variant<int, RaceError> join(const std::string &playerName, std::string_view token, Millis now);
    std::optional<RaceError> ready(std::string_view token, Millis now);
    std::optional<RaceError> start(std::string_view token, Millis now);
    std::optional<RaceError> leave(std::string_view token, Millis now);
    // One word, checked in the order docs/formats/race.md gives ("Turns").
    std::variant<TurnOutcome, RaceError> turn(std::string_view token, const TurnForm &form, Millis now);

    // What the server saw of a racer's line: away once their stream has been
    // gone a while, back when it returns. Only while the race counts down or
    // runs, for a racer still in it, `awayMarksPerRacer` times at most; a
    // word the racer sends brings them back without an event. True when
    // logged.
    bool markAway(int racer, Millis now);
    bool markBack(int racer, Millis now);

    // The changes the time alone makes: the countdown runs out, an open room
    // expires, a race reaches its bound. Every operation does this first.
    void advance(Millis now);

    // The rematch room, named once; the finished room's last event.
    void offerNext(const std::string &next, Millis now);

    RoomFacts facts() const;
    // The room the facts describe; nothing when they do not hold together
    // (a stored word that does not play again as stored, a log with gaps).
    static std::optional<RaceRoom> fromFacts(const RoomFacts &facts);

    // The racer whose token this is; tokens are compared in constant time.
    const Racer *racerOf(std::string_view token) const;
    const Racer *racer(int number) const;
    const std::vector<Racer> &racers() const { return seated; }

    const std::string &name() const { return roomName; }
    RoomState state() const { return current; }
    std::uint32_t board() const { return boardNumber; }
    bool chosenBoard() const { return chosen; }
    int creator() const { return creatorNumber; }
    Millis openedAt() const { return opened; }
    std::optional<Millis> startAt() const { return startInstant; }
    std::optional<Millis> endsBy() const;
    std::optional<Millis> finishedAt() const { return closedAt; }
    const std::optional<std::string> &next() const { return nextRoom; }
    const EventLog &log() const { return events; }
    // Whether the room is open, counting down or racing: what the server's bound counts.
    bool live() const { return current != RoomState::finished && current != RoomState::expired; }

private:
    RaceRoom() = default;
    std::optional<std::size_t> seatOf(std::string_view token) const;
    Racer *find(std::string_view token);
    Racer *seat(int number);
    void replayAway();
    bool everyoneReady() const;
    void beginCountdown(Millis now);
    void close(RoomState to, Millis at, const char *why);
    void finishWhenAllDone(Millis now);
    LoggedEvent leftEvent(int number, Millis now) const;
    std::uint64_t eventOfWord(int racer, int seq) const;

    std::string roomName;
    std::uint32_t boardNumber = 0;
    bool chosen = false;
    Millis opened = 0;
    RoomState current = RoomState::open;
    std::vector<Racer> seated;
    int creatorNumber = 1;
    int joins = 0;
    std::optional<Millis> startInstant;
    std::optional<Millis> closedAt;
    std::optional<std::string> nextRoom;
    EventLog events;
};

} // namespace race
