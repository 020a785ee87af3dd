#pragma once
// quarnelsolo-server's settings: each from its command-line option, else
// from its environment variable, else its default.

#include "AddressSet.h"
#include "RaceBounds.h"

#include <functional>
#include <string>
#include <vector>

struct ServerOptions {
    std::string host = "127.0.0.1"; // --listen ADDR:PORT  QUARNELSOLO_SERVER_LISTEN
    int port = 8080;
    std::string database = "scores.sqlite"; // --db FILE|postgresql://...  QUARNELSOLO_SERVER_DB
    std::string releaseDir;                 // --release-dir DIR  QUARNELSOLO_SERVER_RELEASE_DIR
    int rateLimit = 10;                     // --rate-limit N  QUARNELSOLO_SERVER_RATE_LIMIT (0: off)
    // --page-rate-limit N  QUARNELSOLO_SERVER_PAGE_RATE_LIMIT: board, game and
    // day pages per minute per client (0: off).
    int pageRateLimit = 300;
    int workers = 8;             // --workers N  QUARNELSOLO_SERVER_WORKERS
    std::string accessLog = "-"; // --access-log FILE|-|off  QUARNELSOLO_SERVER_ACCESS_LOG
    int maxConnections = 12000;  // --max-connections N  QUARNELSOLO_SERVER_MAX_CONNECTIONS
    int maxPerAddress = 32;      // --max-per-address N  QUARNELSOLO_SERVER_MAX_PER_ADDRESS
    int headerTimeout = 10;      // --header-timeout SECONDS  QUARNELSOLO_SERVER_HEADER_TIMEOUT
    int connectionMemory = 4096; // --connection-memory BYTES  QUARNELSOLO_SERVER_CONNECTION_MEMORY
    // --trusted-proxy ADDR[/BITS][,...]  QUARNELSOLO_SERVER_TRUSTED_PROXY: peers whose
    // X-Forwarded-For names the client; none by default.
    netaddress::AddressSet trustedProxies;
    // --metrics-from ADDR[/BITS][,...]  QUARNELSOLO_SERVER_METRICS_FROM: who may read /metrics.
    netaddress::AddressSet metricsFrom = netaddress::loopback();
    // --public-base URL  QUARNELSOLO_SERVER_PUBLIC_BASE: the service's address as
    // clients reach it, ending in "/", for the race pages' links; empty:
    // http:// and the listening address.
    std::string publicBase;
    // --race-rate-limit N  QUARNELSOLO_SERVER_RACE_RATE_LIMIT: race requests per
    // minute per client (0: off); --race-no-room-limit N
    // QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT: of those, requests naming no room.
    int raceRateLimit = race::requestsPerMinute;
    int raceNoRoomLimit = race::noRoomRequestsPerMinute;
};

struct ParsedOptions {
    ServerOptions options;
    bool help = false;
    bool version = false;
    std::string error; // non-empty: the arguments could not be used
};

// `environment` looks a variable up; null for "not set".
using Environment = std::function<const char *(const char *name)>;

ParsedOptions parseServerOptions(const std::vector<std::string> &arguments, const Environment &environment);

// The base address the race pages are under: --public-base, else http://,
// the listening address and `boundPort`, the port the server did bind (not
// --listen's, which may be 0 for any free one).
std::string publicBaseOf(const ServerOptions &options, int boundPort);

// The --help text.
std::string serverUsage();
