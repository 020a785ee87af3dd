#pragma once
// The race wing on a loopback port, on a clock the test turns: a client
// that speaks the race routes, and the readers of their replies.

#include "LoopbackDaemon.h"
#include "RaceJson.h"
#include "RaceWing.h"

#include <httplib.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace racewingtest {

using race::Millis;

inline constexpr Millis t0 = 1'798'790'400'000; // 2027-01-01 00:00 UTC
inline constexpr std::uint32_t testBoard = 4242;

struct RaceServer {
    // Repeatable draws, the test's clock and no rate limit, as `adjust` leaves them.
    explicit RaceServer(const std::function<void(RaceWingConfig &)> &adjust = {});
    RaceWingConfig configured(const std::function<void(RaceWingConfig &)> &adjust);

    // A POST of `body` to `target`, as a racer with `token` when it is not empty.
    httplib::Result post(const std::string &target, const std::string &body = {}, const std::string &token = {});
    httplib::Result get(const std::string &target, const std::string &token = {});

    // The ticket of a 200 or 201.
    race::Ticket open(const std::string &name, std::optional<std::uint32_t> board = testBoard);
    race::Ticket join(const std::string &room, const std::string &name);
    race::RoomSnapshot state(const std::string &room, const std::string &token = {});
    // A racer's word `seq` of `turn` (game-record terms), sent now.
    httplib::Result turn(const race::Ticket &racer, int seq, const std::string &turn);

    std::atomic<Millis> now{t0};
    RaceWing wing; // before the daemon, which must stop first
    LoopbackDaemon daemon;
    httplib::Client client;
};

// The error code of a refusal's body; empty when it is none.
std::string errorOf(const httplib::Result &result);
// The ten honest words on testBoard, in game-record terms, each with 0 seconds left.
std::vector<std::string> honestWords();

} // namespace racewingtest
