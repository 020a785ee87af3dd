#pragma once
// A score server on a free loopback port, run on a thread of the test; the
// tests that start one open its store with openScoreStore.

#include "OpenScoreStore.h"
#include "ScoreServer.h"

#include <string>
#include <thread>

// A loopback port nothing listens on just now: bound, read and let go.
int freeLoopbackPort();

class LoopbackServer {
public:
    explicit LoopbackServer(ScoreStore &store, ScoreServerConfig config = defaults());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    int port() const { return boundPort; }
    ScoreServer &service() { return server; }
    // "http://127.0.0.1:<port>/", the game's service base address.
    std::string base() const;

    // No rate limit, so tests may post as often as they like.
    static ScoreServerConfig defaults();

private:
    ScoreServer server;
    int boundPort = -1;
    std::thread serving;
};
