/*
 * Turns the server's command line and environment into a ServerOptions, and writes the help text
 * and the base address of the race pages. One table of settings pairs each option with its
 * variable; it feeds the command-line reader, the environment lookup and the dispatch in apply.
 * parseServerOptions reads the command line for errors first, then applies the environment, then
 * the command line's own values, so a later step overwrites an earlier one. Every value from
 * either source goes through apply, which checks it and returns an error text, empty on success.
 * The first error ends the parse.
 */
#include "ServerOptions.h"

#include "Decimal.h"
#include "OptionReader.h"

#include <algorithm>

namespace {

// The address of a Setting is its identity: apply compares pointers, not the strings. A Setting
// must therefore be handed on by reference, since a copy would match no branch and its value would
// be dropped without an error.
struct Setting {
    // Spelled with its dashes, because the parsed option names are compared with it as a whole.
    const char *option;
    // Looked up in the environment, and also the name an error gives when the bad value came from
    // there.
    const char *variable;
};
constexpr Setting listenSetting{"--listen", "QUARNELSOLO_SERVER_LISTEN"};
constexpr Setting dbSetting{"--db", "QUARNELSOLO_SERVER_DB"};
constexpr Setting releaseSetting{"--release-dir", "QUARNELSOLO_SERVER_RELEASE_DIR"};
constexpr Setting rateSetting{"--rate-limit", "QUARNELSOLO_SERVER_RATE_LIMIT"};
constexpr Setting pageRateSetting{"--page-rate-limit", "QUARNELSOLO_SERVER_PAGE_RATE_LIMIT"};
constexpr Setting workersSetting{"--workers", "QUARNELSOLO_SERVER_WORKERS"};
constexpr Setting logSetting{"--access-log", "QUARNELSOLO_SERVER_ACCESS_LOG"};
constexpr Setting connectionsSetting{"--max-connections", "QUARNELSOLO_SERVER_MAX_CONNECTIONS"};
constexpr Setting perAddressSetting{"--max-per-address", "QUARNELSOLO_SERVER_MAX_PER_ADDRESS"};
constexpr Setting headerTimeoutSetting{"--header-timeout", "QUARNELSOLO_SERVER_HEADER_TIMEOUT"};
constexpr Setting memorySetting{"--connection-memory", "QUARNELSOLO_SERVER_CONNECTION_MEMORY"};
constexpr Setting proxySetting{"--trusted-proxy", "QUARNELSOLO_SERVER_TRUSTED_PROXY"};
constexpr Setting metricsSetting{"--metrics-from", "QUARNELSOLO_SERVER_METRICS_FROM"};
constexpr Setting publicBaseSetting{"--public-base", "QUARNELSOLO_SERVER_PUBLIC_BASE"};
constexpr Setting raceRateSetting{"--race-rate-limit", "QUARNELSOLO_SERVER_RACE_RATE_LIMIT"};
constexpr Setting raceNoRoomSetting{"--race-no-room-limit", "QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT"};
// A setting counts only if it is listed here: this array makes its option known and has its
// variable read. A new one also needs a branch in apply, or its value is taken and ignored. The
// order decides which bad variable is reported first: with both the workers and the page rate
// variables wrong, the workers one is named, as the page rate stands last.
constexpr const Setting *settings[] = {&listenSetting,        &dbSetting,       &releaseSetting,     &rateSetting,
                                       &workersSetting,       &logSetting,      &connectionsSetting, &perAddressSetting,
                                       &headerTimeoutSetting, &memorySetting,   &proxySetting,       &metricsSetting,
                                       &publicBaseSetting,    &raceRateSetting, &raceNoRoomSetting,  &pageRateSetting};

// Both bounds are inclusive. On failure `value` keeps what it held, so a refused setting leaves
// the default or the earlier value in place.
bool readWhole(const std::string &text, int low, int high, int &value)
{
    const auto parsed = decimal::parse<int>(text);
    // The emptiness test must come first, since the two comparisons read the parsed number.
    if (!parsed || *parsed < low || *parsed > high)
        return false;
    value = *parsed;
    return true;
}

// "ADDR:PORT", "[v6]:PORT" or ":PORT" (all addresses).
bool readListen(const std::string &text, std::string &host, int &port)
{
    // The last colon parts address from port, as an IPv6 address has colons of its own:
    // "[::1]:8080" splits into "[::1]" and "8080".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string address = text.substr(0, colon);
    // The host is kept without brackets, so "[::1]" becomes "::1"; publicBaseOf puts them back for
    // a URL. The size test also keeps front() and back() off the empty address of ":8080".
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    if (address.empty())
        address = "0.0.0.0";
    // The port is read into a local and both results are written only at the end, so a bad port
    // does not leave a new host beside the old port.
    int number = 0;
    // Port 0 is accepted: it asks for any free port, and the one really bound is learned from
    // ScoreServer::bind.
    if (!readWhole(text.substr(colon + 1), 0, 65535, number))
        return false;
    host = address;
    port = number;
    return true;
}

// The error for a number outside [low, high]; empty when `value` is read.
std::string wholeFrom(const std::string &value, int low, int high, int &target, const std::string &from,
                      const char *unit = "")
{
    // Success gives an empty string, which apply can return as it is.
    if (readWhole(value, low, high, target))
        return {};
    // The unit follows "number" directly and so brings its own leading space: " of seconds" gives
    // "--header-timeout needs a whole number of seconds from 1 to 3600, not "0"".
    return from + " needs a whole number" + unit + " from " + std::to_string(low) + " to " + std::to_string(high)
           + ", not \"" + value + "\"";
}

// Checks one value and stores it in the field its setting stands for. `from` is the name the user
// wrote, option or variable, so the error points at the place to correct. A refused value leaves
// its field as it was.
std::string apply(ServerOptions &options, const Setting &setting, const std::string &value, const std::string &from)
{
    if (&setting == &listenSetting) {
        if (!readListen(value, options.host, options.port))
            return from + " needs ADDR:PORT, as 127.0.0.1:8080, not \"" + value + "\"";
    } else if (&setting == &dbSetting) {
        // The environment loop skips empty variables, so an empty value can only come here from
        // the command line.
        if (value.empty())
            return from + " needs a file name or a postgresql:// address";
        options.database = value;
    } else if (&setting == &releaseSetting) {
        // Taken as written; main checks that a non-empty name is a folder before it binds the
        // socket.
        options.releaseDir = value;
    } else if (&setting == &rateSetting) {
        if (!readWhole(value, 0, 1000000, options.rateLimit))
            return from + " needs a whole number of posts per minute (0 turns the limit off), not \"" + value + "\"";
    } else if (&setting == &pageRateSetting) {
        if (!readWhole(value, 0, 1000000, options.pageRateLimit))
            return from + " needs a whole number of pages per minute (0 turns the limit off), not \"" + value + "\"";
    } else if (&setting == &raceRateSetting || &setting == &raceNoRoomSetting) {
        // The two race limits share range and wording, so only the target differs; the reference
        // lets one readWhole call serve both.
        int &limit = &setting == &raceRateSetting ? options.raceRateLimit : options.raceNoRoomLimit;
        if (!readWhole(value, 0, 1000000, limit))
            return from + " needs a whole number of race requests per minute (0 turns the limit off), not \"" + value
                   + "\"";
    } else if (&setting == &workersSetting) {
        return wholeFrom(value, 1, 1024, options.workers, from);
    } else if (&setting == &logSetting) {
        options.accessLog = value;
    } else if (&setting == &connectionsSetting) {
        return wholeFrom(value, 1, 100000, options.maxConnections, from);
    } else if (&setting == &perAddressSetting) {
        return wholeFrom(value, 1, 100000, options.maxPerAddress, from);
    } else if (&setting == &headerTimeoutSetting) {
        return wholeFrom(value, 1, 3600, options.headerTimeout, from, " of seconds");
    } else if (&setting == &memorySetting) {
        // The range keeps the number positive, which main relies on when it casts it to
        // std::size_t.
        return wholeFrom(value, 2048, 1024 * 1024, options.connectionMemory, from, " of bytes");
    } else if (&setting == &proxySetting || &setting == &metricsSetting) {
        const auto addresses = netaddress::AddressSet::parse(value);
        if (!addresses)
            return from + " needs addresses or networks separated by commas, as 10.0.0.1,192.168.0.0/16,::1, not \""
                   + value + "\"";
        (&setting == &proxySetting ? options.trustedProxies : options.metricsFrom) = *addresses;
    } else if (&setting == &publicBaseSetting) {
        const bool web = value.starts_with("http://") || value.starts_with("https://");
        // The closing slash is required because publicBaseOf returns this text unchanged, and the
        // address it builds itself also ends in one. Spaces, double quotes and angle brackets may
        // not stand raw in a URL.
        if (!web || !value.ends_with("/") || value.find_first_of(" \"<>") != std::string::npos)
            return from + " needs an http:// or https:// address ending in /, as https://scores.example.org/, not \""
                   + value + "\"";
        options.publicBase = value;
    }
    return {};
}

} // namespace

// On an error the options returned may be partly filled, so the caller must look at help, version
// and error before using them. An empty `environment` function counts as no variable set.
ParsedOptions parseServerOptions(const std::vector<std::string> &arguments, const Environment &environment)
{
    ParsedOptions parsed;
    std::vector<commandline::Option> known;
    for (const Setting *setting : settings)
        known.push_back({setting->option, true});
    // The command line is read first, so that --help, --version and a
    // mistyped option are answered whatever the environment holds.
    const commandline::Reading reading = commandline::read(arguments, known);
    parsed.help = reading.help;
    parsed.version = reading.version;
    parsed.error = reading.error;
    // Asking for help or the version also wins over stray words, which are looked at only after
    // this.
    if (parsed.help || parsed.version || !parsed.error.empty())
        return parsed;
    if (!reading.words.empty()) {
        parsed.error = commandline::unexpectedArgument(reading.words.front());
        return parsed;
    }
    for (const Setting *setting : settings) {
        const char *value = environment ? environment(setting->variable) : nullptr;
        // A variable set to nothing counts as not set and leaves the default. Any other value is
        // checked even if the command line overrides it, so a bad variable stops the parse despite
        // a good option.
        if (value && *value) {
            parsed.error = apply(parsed.options, *setting, value, setting->variable);
            if (!parsed.error.empty())
                return parsed;
        }
    }
    // Runs after the environment so that the option wins: a workers variable of 4 with --workers
    // 16 ends as 16.
    for (const commandline::Given &given : reading.options) {
        // The result is dereferenced without a test for the end of the array, which holds as long
        // as the reader gives back only names from `known`, built from this same array.
        const Setting *setting =
            *std::ranges::find_if(settings, [&given](const Setting *each) { return given.name == each->option; });
        parsed.error = apply(parsed.options, *setting, given.value, setting->option);
        if (!parsed.error.empty())
            return parsed;
    }
    return parsed;
}

std::string publicBaseOf(const ServerOptions &options, int boundPort)
{
    if (!options.publicBase.empty())
        return options.publicBase;
    const std::string host = options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
    return "http://" + host + ":" + std::to_string(boundPort) + "/";
}

// The defaults, paths and variable names are written out by hand here, so a change to one in
// ServerOptions, the settings table or the routes must be repeated in this text.
std::string serverUsage()
{
    // Adjacent literals join with nothing between them, so each line has to carry its own \n.
    return "Usage: quarnelsolo-server [options]\n"
           "Keeps the Quarnel Solo high-score list: takes the results games post and serves\n"
           "the list page and the pages of boards and days.\n"
           "\n"
           "Options (each may also be set through the environment variable shown):\n"
           "  --listen ADDR:PORT    where to listen; default 127.0.0.1:8080   QUARNELSOLO_SERVER_LISTEN\n"
           "  --db FILE             SQLite file, created if need be; default scores.sqlite\n"
           "  --db postgresql://... a PostgreSQL database instead              QUARNELSOLO_SERVER_DB\n"
           "  --release-dir DIR     serve the files of DIR under /quarnelsolo/  QUARNELSOLO_SERVER_RELEASE_DIR\n"
           "  --rate-limit N        posts per minute per address; 0 is no limit; default 10\n"
           "                                                                   QUARNELSOLO_SERVER_RATE_LIMIT\n"
           "  --page-rate-limit N   board, game and day pages per minute per address, a budget apart\n"
           "                        from the posts'; 0 is no limit; default 300\n"
           "                                                                   QUARNELSOLO_SERVER_PAGE_RATE_LIMIT\n"
           "  --workers N           requests handled at once; default 8        QUARNELSOLO_SERVER_WORKERS\n"
           "  --access-log FILE     common-format access log; - is standard output (default), off is none\n"
           "                                                                   QUARNELSOLO_SERVER_ACCESS_LOG\n"
           "  --max-connections N   open connections in all; default 12000     QUARNELSOLO_SERVER_MAX_CONNECTIONS\n"
           "  --max-per-address N   open connections from one host (an IPv4 address or an IPv6 /64);\n"
           "                        default 32\n"
           "                                                                   QUARNELSOLO_SERVER_MAX_PER_ADDRESS\n"
           "  --header-timeout S    seconds a client has for a request line and its headers, from\n"
           "                        connecting or from the last reply; default 10\n"
           "                                                                   QUARNELSOLO_SERVER_HEADER_TIMEOUT\n"
           "  --connection-memory B bytes each connection holds for a request line and its headers;\n"
           "                        default 4096                               QUARNELSOLO_SERVER_CONNECTION_MEMORY\n"
           "  --trusted-proxy LIST  addresses or networks (ADDR[/BITS], comma-separated) of reverse proxies\n"
           "                        whose X-Forwarded-For names the client; default none\n"
           "                                                                   QUARNELSOLO_SERVER_TRUSTED_PROXY\n"
           "  --metrics-from LIST   who may read /metrics; default 127.0.0.0/8,::1\n"
           "                                                                   QUARNELSOLO_SERVER_METRICS_FROM\n"
           "  --public-base URL     the service's address as clients reach it, ending in /, for the race\n"
           "                        pages' links; default http:// and --listen\n"
           "                                                                   QUARNELSOLO_SERVER_PUBLIC_BASE\n"
           "  --race-rate-limit N   race requests per minute per address; 0 is no limit; default 60\n"
           "                                                                   QUARNELSOLO_SERVER_RACE_RATE_LIMIT\n"
           "  --race-no-room-limit N  race requests naming no room per minute per address, past which\n"
           "                        every request naming a room is refused for the minute; 0 is no\n"
           "                        limit; default 6\n"
           "                                                                   QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT\n"
           "  --help                this text\n"
           "  --version             the program's version\n"
           "\n"
           "Pages and routes (GET or HEAD):\n"
           "  /cgi-bin/quarnelsolo.cgi?name=&date=&score=&word=&wordscore=[&board=&record=[&daily=]]\n"
           "                                   stores a result, proved when it carries its game record\n"
           "  /counter/quarnelsolo.shtml       the list page of the best results, the game's high scores\n"
           "  /counter/quarnelsolo.shtml?verified=1  the same, proved results only\n"
           "  /board/N                         the proved results on board N, with its par\n"
           "  /board/N/game/ID                 one proved game of board N, turn by turn\n"
           "  /daily                           today's board (UTC) and its table\n"
           "  /daily/YYYY-MM-DD                the board of that day and its table\n"
           "  /healthz                         \"ok\" while results can be stored\n"
           "  /metrics                         the counters in the Prometheus text format (--metrics-from)\n"
           "  /quarnelsolo/FILE                the file FILE of the release folder (--release-dir)\n"
           "\n"
           "Live races (docs/formats/race.md; racers' requests carry Authorization: Bearer TOKEN):\n"
           "  /race                            POST: opens a room; the reply's token is racer 1's\n"
           "  /race/NAME/join                  POST: joins room NAME\n"
           "  /race/NAME/ready                 POST: the racer is ready\n"
           "  /race/NAME/start                 POST: the creator starts the countdown\n"
           "  /race/NAME/turn                  POST: one accepted word, replayed before it counts\n"
           "  /race/NAME/leave                 POST: the racer leaves\n"
           "  /race/NAME/rematch               POST: the next room, same racers, new board\n"
           "  /race/NAME/state                 the room as the reader may see it, once\n"
           "  /race/NAME/events                the room's event stream (text/event-stream)\n"
           "  /race/NAME                       the spectator page\n"
           "  /race/page.js                    the spectator page's script\n"
           "  /race/page.css                   the spectator page's style\n"
           "Rooms live in the server's memory: a restart forgets them.\n"
           "\n"
           "A connection past either cap is closed at once.\n"
           "quarnelsolo-server admin --help lists the moderation commands.\n"
           "SIGTERM or SIGINT stops the server after the requests under way are answered;\n"
           "SIGHUP reopens the access log file, as after its rotation.\n"
           "Under systemd (Type=notify) the server says when it is ready, reloading and stopping.\n";
}
