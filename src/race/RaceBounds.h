#pragma once
// Every number a live race is bounded by, in one place
// (docs/formats/race.md, "Bounds"). Times are milliseconds.

#include <cstddef>
#include <cstdint>

namespace race {

// Milliseconds since 1970-01-01 00:00:00 UTC by the server's clock.
using Millis = std::int64_t;

inline constexpr int maxRacers = 8;
inline constexpr int maxJoins = 32;
inline constexpr int wordsPerRacer = 10;
inline constexpr int secondsPerWord = 25;
inline constexpr std::size_t maxEvents = 256;
// Events only the clock or a rematch adds (finished, expired, rematch) must
// always find room in the log, so the requests' own events stop short of it.
inline constexpr std::size_t closingEvents = 2;
inline constexpr int maxLiveRooms = 1000;
// Finished and expired rooms a server keeps readable; past it the one closed
// longest ago is forgotten before its week is out, so that a server's memory
// stays bounded however fast rooms are played.
inline constexpr std::size_t maxKeptRooms = 5000;
inline constexpr int spectatorStreamsPerRoom = 64;
inline constexpr int streamsPerRacer = 2;
// Room for every racer of a full server to hold its stream (1,000 rooms of
// 8), with spectators besides; 10,000 idle streams are what the memory
// goal was measured at, and stay under the default cap of connections.
inline constexpr int streamsPerServer = 10000;
inline constexpr std::size_t maxBodyBytes = 1024;
// Race requests a client may send a minute, and of those how many may name
// no room: the second keeps guessing names hopeless (docs/formats/race.md,
// "Room names and links"). Operators may change either.
inline constexpr int requestsPerMinute = 60;
inline constexpr int noRoomRequestsPerMinute = 6;

inline constexpr Millis countdownMillis = 5'000;
inline constexpr Millis openRoomLifeMillis = 30 * 60'000;
inline constexpr Millis raceLifeMillis = 30 * 60'000;
inline constexpr Millis keptMillis = 7 * 24 * 3'600'000LL;
inline constexpr Millis networkAllowanceMillis = 2'000;

inline constexpr Millis heartbeatMillis = 15'000;
inline constexpr Millis streamLifeMillis = 40 * 60'000;
inline constexpr std::size_t streamMaxBytes = 2 * 1024 * 1024;
inline constexpr int reconnectMillis = 3'000;

// A racer whose stream has been gone this long is shown away: past the
// reconnect delay with room for one slow attempt, so that a stream the
// server closed at its bound and the reader opened again is never seen.
inline constexpr Millis awayAfterMillis = 5'000;
// Away marks a racer may have in one race. Each may be followed by one
// back, so eight racers add at most 64 events: with the others' 190, a
// room stays within its log however often a line drops.
inline constexpr int awayMarksPerRacer = 4;

} // namespace race
