#include "ServerOptions.h"

#include "Decimal.h"


namespace {

struct Setting {
    const char *option;
    const char *variable;
};
constexpr Setting listenSetting{"--listen", "QUARNELSOLO_SERVER_LISTEN"};
constexpr Setting dbSetting{"--db", "QUARNELSOLO_SERVER_DB"};
constexpr Setting releaseSetting{"--release-dir", "QUARNELSOLO_SERVER_RELEASE_DIR"};
constexpr Setting rateSetting{"--rate-limit", "QUARNELSOLO_SERVER_RATE_LIMIT"};
constexpr Setting workersSetting{"--workers", "QUARNELSOLO_SERVER_WORKERS"};
constexpr Setting logSetting{"--access-log", "QUARNELSOLO_SERVER_ACCESS_LOG"};
constexpr const Setting *settings[] = {&listenSetting, &dbSetting,      &releaseSetting,
                                       &rateSetting,   &workersSetting, &logSetting};

bool readWhole(const std::string &text, int low, int high, int &value)
{
    const auto parsed = decimal::parse<int>(text);
    if (!parsed || *parsed < low || *parsed > high)
        return false;
    value = *parsed;
    return true;
}

// "ADDR:PORT", "[v6]:PORT" or ":PORT" (all addresses).
bool readListen(const std::string &text, std::string &host, int &port)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string address = text.substr(0, colon);
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    if (address.empty())
        address = "0.0.0.0";
    int number = 0;
    if (!readWhole(text.substr(colon + 1), 0, 65535, number))
        return false;
    host = address;
    port = number;
    return true;
}

std::string apply(ServerOptions &options, const Setting &setting, const std::string &value, const std::string &from)
{
    if (&setting == &listenSetting) {
        if (!readListen(value, options.host, options.port))
            return from + " needs ADDR:PORT, as 127.0.0.1:8080, not \"" + value + "\"";
    } else if (&setting == &dbSetting) {
        if (value.empty())
            return from + " needs a file name or a postgresql:// address";
        options.database = value;
    } else if (&setting == &releaseSetting) {
        options.releaseDir = value;
    } else if (&setting == &rateSetting) {
        if (!readWhole(value, 0, 1000000, options.rateLimit))
            return from + " needs a whole number of posts per minute (0 turns the limit off), not \"" + value + "\"";
    } else if (&setting == &workersSetting) {
        if (!readWhole(value, 1, 1024, options.workers))
            return from + " needs a whole number from 1 to 1024, not \"" + value + "\"";
    } else if (&setting == &logSetting) {
        options.accessLog = value;
    }
    return {};
}

} // namespace

ParsedOptions parseServerOptions(const std::vector<std::string> &arguments, const Environment &environment)
{
    ParsedOptions parsed;
    for (const Setting *setting : settings) {
        const char *value = environment ? environment(setting->variable) : nullptr;
        if (value && *value) {
            parsed.error = apply(parsed.options, *setting, value, setting->variable);
            if (!parsed.error.empty())
                return parsed;
        }
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            return parsed;
        }
        const Setting *match = nullptr;
        std::string value;
        bool hasValue = false;
        for (const Setting *setting : settings) {
            const std::string name = setting->option;
            if (argument == name) {
                match = setting;
            } else if (argument.starts_with(name + "=")) {
                match = setting;
                value = argument.substr(name.size() + 1);
                hasValue = true;
            }
        }
        if (!match) {
            parsed.error = "unknown argument \"" + argument + "\" (see --help)";
            return parsed;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = std::string(match->option) + " needs a value";
                return parsed;
            }
            value = arguments[++i];
        }
        parsed.error = apply(parsed.options, *match, value, match->option);
        if (!parsed.error.empty())
            return parsed;
    }
    return parsed;
}

std::string serverUsage()
{
    return "Usage: quarnelsolo-server [options]\n"
           "Keeps the Quarnel Solo high-score list: takes the results games post and serves the list page.\n"
           "\n"
           "Options (each may also be set through the environment variable shown):\n"
           "  --listen ADDR:PORT    where to listen; default 127.0.0.1:8080   QUARNELSOLO_SERVER_LISTEN\n"
           "  --db FILE             SQLite file, created if need be; default scores.sqlite\n"
           "  --db postgresql://... a PostgreSQL database instead              QUARNELSOLO_SERVER_DB\n"
           "  --release-dir DIR     serve the files of DIR under /quarnelsolo/  QUARNELSOLO_SERVER_RELEASE_DIR\n"
           "  --rate-limit N        posts per minute per address; 0 is no limit; default 10\n"
           "                                                                   QUARNELSOLO_SERVER_RATE_LIMIT\n"
           "  --workers N           requests handled at once; default 8        QUARNELSOLO_SERVER_WORKERS\n"
           "  --access-log FILE     common-format access log; - is standard output (default), off is none\n"
           "                                                                   QUARNELSOLO_SERVER_ACCESS_LOG\n"
           "  --help                this text\n"
           "\n"
           "Requests: GET /cgi-bin/quarnelsolo.cgi?name=&date=&score=&word=&wordscore= stores a result;\n"
           "GET /counter/quarnelsolo.shtml is the list page; GET /healthz answers \"ok\".\n"
           "SIGTERM or SIGINT stops the server after the requests under way are answered.\n";
}
