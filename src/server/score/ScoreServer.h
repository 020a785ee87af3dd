#pragma once
// The score service: the post, the list page, the release files, the
// health check and the metrics, answered through the HTTP layer (HttpDaemon).

#include "AccessLog.h"
#include "AddressSet.h"
#include "HttpDaemon.h"
#include "Metrics.h"
#include "PageCache.h"
#include "ParCache.h"
#include "RaceGameKeeper.h"
#include "RaceWing.h"
#include "RateLimiter.h"
#include "RepeatedLog.h"
#include "ScoreMetrics.h"
#include "ScoreStore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct ScoreServerConfig {
    int rateLimit = 10;      // posts per minute per address; 0: no limit
    int pageRateLimit = 300; // board and day pages per minute per address; 0: no limit
    // How long a page refused by its budget waits before it leaves.
    std::chrono::milliseconds pageRefusalHold{1000};
    int workers = 8;                                // requests handled at once
    int socketThreads = HttpLimits{}.socketThreads; // threads watching the sockets
    int maxConnections = 12000;                     // open connections in all
    int maxPerAddress = 32;                         // open connections from one address
    int headerTimeoutSeconds = 10;                  // to send a request line and headers
    std::string releaseDir;                         // served under /quarnelsolo/; empty: nothing
    AccessLog *accessLog = nullptr;
    // Peers whose X-Forwarded-For names the client; empty: never read.
    netaddress::AddressSet trustedProxies;
    // Peers that may read /metrics.
    netaddress::AddressSet metricsFrom = netaddress::loopback();
    // Unix time in seconds; tests may turn it.
    std::function<std::int64_t()> clock;
    // How long a rendered list, board or day page is served to others; 0:
    // render each time.
    std::chrono::milliseconds listMaxAge = PageCache::defaultMaxAge;
    // What the kept board and day pages may take: a board page of a hundred
    // results is about 40 KB.
    PageCache::Bounds boardPageBounds{1024, std::size_t(16) << 20};
    // Boards whose par is kept in memory (ParCache::bytesPerBoard each).
    std::size_t parBoards = ParCache::defaultMaxBoards;
    // Each connection's memory, which bounds its request line and headers.
    std::size_t connectionMemory = 4096;
    // The live races under /race (docs/formats/race.md).
    RaceWingConfig races;
};

class ScoreServer {
public:
    // Longest request target taken (path and query); longer gets 414.
    static constexpr std::size_t maxTargetLength = 2048;
    static constexpr std::size_t maxHeaderCount = 64;
    // After a post fails to be stored, the health check reports the store
    // unwritable for this long, or until a post is stored again.
    static constexpr std::int64_t failedWriteMemorySeconds = 10;

    ScoreServer(ScoreStore &store, ScoreServerConfig config);
    ScoreServer(const ScoreServer &) = delete;
    ScoreServer &operator=(const ScoreServer &) = delete;

    // Binds the listening socket; port 0 takes any free port. Returns the
    // port bound, or -1 when the address cannot be used.
    int bind(const std::string &host, int port);
    // Serves until stop(); then answers the requests under way. Returns
    // false when the server could not run.
    bool run();
    // Stops taking connections; safe from any thread.
    void stop();
    // Open connections taken in all: maxConnections, or less where the
    // process may not open that many descriptors.
    int connectionCap() const { return http.connectionCap(); }
    // The service base address the race tickets name their pages under,
    // once the listening port is known.
    void setRaceBase(std::string base) { races.setBase(std::move(base)); }
    // Waits until every racer's game handed on so far is stored or has failed.
    void settleRaceGames() { raceGames.settle(); }

    // What each path takes; the HTTP layer refuses other methods, and
    // bodies past the bound, before handle() is asked. Every path served
    // of the score service takes GET and HEAD, and no body; the races'
    // routes are their wing's.
    static HttpRoute routeOf(std::string_view path);
    // One request to its reply; runs on a worker of the HTTP layer.
    HttpReply handle(const HttpRequest &request);
    // The reply handle() would give, where it is at hand without waiting:
    // the list page while its kept copy is fresh. Runs on a socket thread.
    std::optional<HttpReply> quickReply(const HttpRequest &request);

private:
    HttpReply post(const HttpRequest &request);
    HttpReply list(const HttpRequest &request);
    // The refusal of a request no path serves as it is written; none for
    // one that may go on to its path.
    static std::optional<HttpReply> refusedOutright(const HttpRequest &request, const std::string &path);
    // The board and day pages; nothing for a path that names none.
    std::optional<HttpReply> boardPage(const HttpRequest &request, const std::string &path);
    HttpReply health();
    HttpReply storeUnavailable(const StoreError &error, const char *text);
    HttpReply metricsPage(const HttpRequest &request) const;
    void observe(const HttpRequest &request, const HttpReply &reply, std::chrono::steady_clock::duration handling);

    ScoreStore &store;
    ScoreServerConfig config;
    RateLimiter limiter;
    RateLimiter pageLimiter; // board, game and day pages: a budget apart from the posts'
    metrics::Registry registry;
    ScoreMetrics counts{registry};
    // The store's failures: a frozen database fails every request alike.
    RepeatedLog storeErrors;
    PageCache listPages;
    PageCache boardPages; // before the keeper, which drops the pages its games change
    ParCache pars;
    std::atomic<std::int64_t> lastFailedWrite{0}; // Unix seconds; 0: none since the last stored post
    RaceGameKeeper raceGames;                     // before the wing, which hands it finished games
    RaceWing races;                               // before the daemon, whose streams' callbacks reach into it
    HttpDaemon http;
};
