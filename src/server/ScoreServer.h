#pragma once
// The HTTP side of the score server: the post, the list page, the release
// files and the health check, over cpp-httplib with a fixed pool of workers.

#include "AccessLog.h"
#include "RateLimiter.h"
#include "ScoreStore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

struct ScoreServerConfig {
    int rateLimit = 10;     // posts per minute per address; 0: no limit
    int workers = 8;        // requests handled at once
    std::string releaseDir; // served under /quarnelsolo/; empty: nothing
    AccessLog *accessLog = nullptr;
    // Unix time in seconds; tests may turn it.
    std::function<std::int64_t()> clock;
};

class ScoreServer {
public:
    // Longest request target taken (path and query); longer gets 414.
    static constexpr std::size_t maxTargetLength = 2048;
    static constexpr std::size_t maxHeaderCount = 64;

    ScoreServer(ScoreStore &store, ScoreServerConfig config);
    ~ScoreServer();
    ScoreServer(const ScoreServer &) = delete;
    ScoreServer &operator=(const ScoreServer &) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the
    // port bound, or -1 when the address cannot be used.
    int bind(const std::string &host, int port);
    // Serves until stop(); then waits for the requests under way to be
    // answered. Returns false when the server could not run.
    bool run();
    // Stops taking connections; safe from any thread.
    void stop();

private:
    void routes();

    ScoreStore &store;
    ScoreServerConfig config;
    RateLimiter limiter;
    std::unique_ptr<httplib::Server> http;
    std::atomic<bool> ended{false};
};
