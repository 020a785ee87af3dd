// The server's small parts: the list page's escaping, the rate limit, the
// access log line and the options.
#include "AccessLog.h"
#include "BoardPages.h"
#include "ListPage.h"
#include "RateLimiter.h"
#include "RequestTarget.h"
#include "ServerOptions.h"
#include "ServicePaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

TEST(ListPage, StoredTextIsShownAsTextNeverAsMarkup)
{
    const std::string page =
        listpage::render({{"<script>", "1/1/26", 50, "CAT", 5}, {"a&\"'b", "1/1/26", 40, "DOG", 5}});
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(page.find("a&amp;&quot;&#39;b"), std::string::npos);
    // Places follow the order given, best first.
    EXPECT_LT(page.find("&lt;script&gt;"), page.find("a&amp;"));
    EXPECT_NE(page.find("<td align=\"right\">2</td>"), std::string::npos);
}

TEST(ListPage, EmptyListSaysSo)
{
    EXPECT_NE(listpage::render({}).find("No scores yet"), std::string::npos);
}

TEST(RateLimiter, CountsPerAddressPerMinute)
{
    RateLimiter limiter(2);
    EXPECT_TRUE(limiter.allow("10.0.0.1", 60));
    EXPECT_TRUE(limiter.allow("10.0.0.1", 61));
    EXPECT_FALSE(limiter.allow("10.0.0.1", 119));
    EXPECT_TRUE(limiter.allow("10.0.0.2", 119)) << "another address has its own count";
    EXPECT_TRUE(limiter.allow("10.0.0.1", 120)) << "a new minute starts a new count";
}

TEST(RateLimiter, IpV6IsCountedByItsSlash64)
{
    struct Case {
        const char *address;
        const char *key;
    };
    const Case cases[] = {
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"::1", "::/64"},
        {"192.0.2.7", "192.0.2.7"},
        {"not an address", "not an address"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RateLimiter::clientKey(c.address), c.key) << c.address;

    RateLimiter limiter(2);
    EXPECT_TRUE(limiter.allow("2001:db8:1:2::1", 60));
    EXPECT_TRUE(limiter.allow("2001:db8:1:2::2", 60));
    EXPECT_FALSE(limiter.allow("2001:db8:1:2:ffff::3", 60)) << "another address of the same /64";
    EXPECT_TRUE(limiter.allow("2001:db8:1:3::1", 60)) << "the next /64 is another client";
}

TEST(RateLimiter, TableIsBoundedAndDroppedWhenTheMinuteTurns)
{
    RateLimiter limiter(1, 3);
    for (const char *address : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
        EXPECT_TRUE(limiter.allow(address, 60)) << address;
    EXPECT_FALSE(limiter.allow("10.0.0.4", 61)) << "a full table refuses new clients for the rest of the minute";
    EXPECT_TRUE(limiter.allow("10.0.0.4", 120)) << "a new minute starts an empty table";
    EXPECT_TRUE(limiter.allow("10.0.0.1", 120));
    EXPECT_FALSE(limiter.allow("10.0.0.1", 179));
}

TEST(RateLimiter, ZeroTurnsTheLimitOff)
{
    RateLimiter limiter(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(limiter.allow("10.0.0.1", 60));
}

TEST(RequestTarget, PathIsKeptAsSentAndTheQueryDecoded)
{
    struct Case {
        const char *target;
        const char *path;
        std::multimap<std::string, std::string> query;
    };
    const Case cases[] = {
        {"/cgi-bin/x.cgi?name=A%20%26%20B&score=300", "/cgi-bin/x.cgi", {{"name", "A & B"}, {"score", "300"}}},
        {"/a+b%2Fc?k=a+b&k=%zz&flag&=v&&", "/a+b%2Fc", {{"k", "a b"}, {"k", "%zz"}, {"flag", ""}, {"", "v"}}},
        {"/quarnelsolo/%2e%2e/x", "/quarnelsolo/%2e%2e/x", {}},
        {"/p?x=%4", "/p", {{"x", "%4"}}},
        {"/p?x=1#frag", "/p", {{"x", "1"}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(requesttarget::path(c.target), c.path) << c.target;
        EXPECT_EQ(requesttarget::query(c.target), c.query) << c.target;
    }
}

TEST(RequestTarget, UnreservedCharactersInPercentCodesAreFound)
{
    struct Case {
        const char *path;
        bool disguised;
    };
    const Case cases[] = {
        {"/metrics", false}, {"/%6detrics", true}, {"/%6Detrics", true}, {"/metric%73", true}, {"/%30", true},
        {"/%2d", true},      {"/%2E", true},       {"/%5f", true},       {"/%7E", true},       {"/%2F", false},
        {"/%20", false},     {"/%25", false},      {"/%C3%96", false},   {"/%zz", false},      {"/%6", false},
        {"%", false},        {"/a%2", false},      {"/%41%", true},      {"/%%41", true},      {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(requesttarget::encodesUnreserved(c.path), c.disguised) << c.path;
}

TEST(AccessLog, CommonLogFormatWithUnsafeBytesEscaped)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const std::string line =
        accesslog::line({"127.0.0.1", "GET", "/x?name=a\"b\n", "HTTP/1.1", 200, 15, std::time_t(1781438136)});
    EXPECT_EQ(line, "127.0.0.1 - - [14/Jun/2026:11:55:36 +0000] \"GET /x?name=a\\x22b\\x0a HTTP/1.1\" 200 15");
    EXPECT_EQ(accesslog::line({"::1", "GET", "/", "HTTP/1.0", 304, 0, 0}).substr(0, 6), "::1 - ");
    EXPECT_NE(accesslog::line({"::1", "GET", "/", "HTTP/1.0", 304, 0, 0}).find("304 -"), std::string::npos);
}

struct OptionsCase {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::string error; // part of the message; empty: accepted
};

ParsedOptions parse(const OptionsCase &c)
{
    return parseServerOptions(c.arguments, [&c](const char *name) -> const char * {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(ServerOptions, DefaultsEnvironmentAndArgumentsInAnyOrder)
{
    const ParsedOptions none = parse({});
    EXPECT_EQ(none.options.host, "127.0.0.1");
    EXPECT_EQ(none.options.port, 8080);
    EXPECT_EQ(none.options.database, "scores.sqlite");
    EXPECT_EQ(none.options.rateLimit, 10);

    const ParsedOptions both =
        parse({{"--rate-limit", "0", "--db=postgresql://x/y", "--listen", "[::1]:9000"},
               {{"QUARNELSOLO_SERVER_DB", "env.sqlite"}, {"QUARNELSOLO_SERVER_RELEASE_DIR", "/srv/r"}},
               ""});
    ASSERT_TRUE(both.error.empty()) << both.error;
    EXPECT_EQ(both.options.host, "::1");
    EXPECT_EQ(both.options.port, 9000);
    EXPECT_EQ(both.options.database, "postgresql://x/y") << "the command line wins over the environment";
    EXPECT_EQ(both.options.releaseDir, "/srv/r");
    EXPECT_EQ(both.options.rateLimit, 0);
    EXPECT_TRUE(parse({{"--db", "a", "--help"}, {}, ""}).help);
}

// The race pages' links name the server as clients reach it: the address
// the operator gives, else the one it listens on.
TEST(ServerOptions, ThePublicBaseIsGivenOrTheListeningAddress)
{
    EXPECT_EQ(publicBaseOf(parse({}).options, 8080), "http://127.0.0.1:8080/");
    EXPECT_EQ(publicBaseOf(parse({{"--listen", "[::1]:9000"}, {}, ""}).options, 9000), "http://[::1]:9000/");
    // Asked for any free port, the server names the one it was given.
    EXPECT_EQ(publicBaseOf(parse({{"--listen", "127.0.0.1:0"}, {}, ""}).options, 41234), "http://127.0.0.1:41234/");
    const ParsedOptions given =
        parse({{}, {{"QUARNELSOLO_SERVER_PUBLIC_BASE", "https://scores.example.org/quarnel/"}}, ""});
    ASSERT_TRUE(given.error.empty()) << given.error;
    EXPECT_EQ(publicBaseOf(given.options, 8080), "https://scores.example.org/quarnel/");
}

// Nobody's X-Forwarded-For is believed and only this machine reads the
// metrics, unless the operator says otherwise.
TEST(ServerOptions, ProxiesAndMetricsReadersAreAddressLists)
{
    const ParsedOptions none = parse({});
    EXPECT_TRUE(none.options.trustedProxies.empty());
    EXPECT_TRUE(none.options.metricsFrom.contains(std::string_view("127.0.0.1")));
    EXPECT_TRUE(none.options.metricsFrom.contains(std::string_view("::1")));
    EXPECT_FALSE(none.options.metricsFrom.contains(std::string_view("192.0.2.1")));

    const ParsedOptions set =
        parse({{"--metrics-from", "192.0.2.0/24"}, {{"QUARNELSOLO_SERVER_TRUSTED_PROXY", "10.0.0.1,10.0.0.2"}}, ""});
    ASSERT_TRUE(set.error.empty()) << set.error;
    EXPECT_TRUE(set.options.trustedProxies.contains(std::string_view("10.0.0.2")));
    EXPECT_TRUE(set.options.metricsFrom.contains(std::string_view("192.0.2.77")));
    EXPECT_FALSE(set.options.metricsFrom.contains(std::string_view("127.0.0.1"))) << "the list replaces the default";
}

TEST(ServerOptions, ConnectionBoundsFromEitherSource)
{
    const ParsedOptions none = parse({});
    EXPECT_EQ(none.options.maxConnections, 12000);
    EXPECT_EQ(none.options.maxPerAddress, 32);
    EXPECT_EQ(none.options.headerTimeout, 10);
    EXPECT_EQ(none.options.connectionMemory, 4096);

    const ParsedOptions given =
        parse({{"--max-per-address=4", "--header-timeout", "3", "--connection-memory", "8192"},
               {{"QUARNELSOLO_SERVER_MAX_CONNECTIONS", "50"}, {"QUARNELSOLO_SERVER_MAX_PER_ADDRESS", "9"}},
               ""});
    ASSERT_TRUE(given.error.empty()) << given.error;
    EXPECT_EQ(given.options.maxConnections, 50);
    EXPECT_EQ(given.options.maxPerAddress, 4) << "the command line wins over the environment";
    EXPECT_EQ(given.options.headerTimeout, 3);
    EXPECT_EQ(given.options.connectionMemory, 8192);
}

// The race limits default to the document's numbers; an operator may
// loosen them (a balancer that hides its clients' addresses) or lift them.
TEST(ServerOptions, RaceRateLimitsFromEitherSource)
{
    const ParsedOptions none = parse({});
    EXPECT_EQ(none.options.raceRateLimit, 60);
    EXPECT_EQ(none.options.raceNoRoomLimit, 6);

    const ParsedOptions given =
        parse({{"--race-rate-limit=600", "--race-no-room-limit", "0"},
               {{"QUARNELSOLO_SERVER_RACE_RATE_LIMIT", "5"}, {"QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT", "12"}},
               ""});
    ASSERT_TRUE(given.error.empty()) << given.error;
    EXPECT_EQ(given.options.raceRateLimit, 600) << "the command line wins over the environment";
    EXPECT_EQ(given.options.raceNoRoomLimit, 0);
    const ParsedOptions fromEnvironment = parse({{}, {{"QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT", "12"}}, ""});
    EXPECT_EQ(fromEnvironment.options.raceNoRoomLimit, 12);
}

// Pages keep a budget apart from the posts': a default a person reading
// pages never meets, which the operator may set or lift.
TEST(ServerOptions, PageRateLimitFromEitherSource)
{
    EXPECT_EQ(parse({}).options.pageRateLimit, 300);
    const ParsedOptions given =
        parse({{"--page-rate-limit=0", "--rate-limit", "5"}, {{"QUARNELSOLO_SERVER_PAGE_RATE_LIMIT", "40"}}, ""});
    ASSERT_TRUE(given.error.empty()) << given.error;
    EXPECT_EQ(given.options.pageRateLimit, 0) << "the command line wins over the environment";
    EXPECT_EQ(given.options.rateLimit, 5) << "the posts' budget is its own";
    EXPECT_EQ(parse({{}, {{"QUARNELSOLO_SERVER_PAGE_RATE_LIMIT", "40"}}, ""}).options.pageRateLimit, 40);
}

TEST(ServerOptions, BadValuesAreNamed)
{
    const OptionsCase cases[] = {
        {{"--listen", "8080"}, {}, "--listen needs ADDR:PORT"},
        {{"--listen", "127.0.0.1:70000"}, {}, "--listen needs ADDR:PORT"},
        {{"--rate-limit", "-1"}, {}, "--rate-limit needs a whole number"},
        {{"--workers", "0"}, {}, "--workers needs"},
        {{"--db"}, {}, "--db needs a value"},
        {{"--max-connections", "0"}, {}, "--max-connections needs a whole number from 1"},
        {{"--max-per-address", "lots"}, {}, "--max-per-address needs a whole number from 1"},
        {{"--header-timeout", "0"}, {}, "--header-timeout needs a whole number of seconds"},
        {{"--connection-memory", "1024"}, {}, "--connection-memory needs a whole number of bytes from 2048"},
        {{}, {{"QUARNELSOLO_SERVER_HEADER_TIMEOUT", "9999"}}, "QUARNELSOLO_SERVER_HEADER_TIMEOUT needs"},
        {{"--port", "1"}, {}, "unknown option --port (see --help)"},
        {{"8080"}, {}, "unexpected argument 8080 (see --help)"},
        {{}, {{"QUARNELSOLO_SERVER_RATE_LIMIT", "many"}}, "QUARNELSOLO_SERVER_RATE_LIMIT needs"},
        {{"--trusted-proxy", "proxy.example.org"}, {}, "--trusted-proxy needs addresses or networks"},
        {{"--metrics-from", "10.0.0.0/8,"}, {}, "--metrics-from needs addresses or networks"},
        {{}, {{"QUARNELSOLO_SERVER_TRUSTED_PROXY", "10.0.0.1 10.0.0.2"}}, "QUARNELSOLO_SERVER_TRUSTED_PROXY needs"},
        {{"--public-base", "scores.example.org/"}, {}, "--public-base needs an http:// or https:// address"},
        {{"--public-base", "https://scores.example.org"}, {}, "--public-base needs an http:// or https:// address"},
        {{"--public-base", "https://scores.example.org/\"x/"}, {}, "--public-base needs"},
        {{"--race-rate-limit", "-5"}, {}, "--race-rate-limit needs a whole number of race requests"},
        {{"--race-no-room-limit"}, {}, "--race-no-room-limit needs a value"},
        {{"--page-rate-limit", "-1"}, {}, "--page-rate-limit needs a whole number of pages per minute"},
        {{}, {{"QUARNELSOLO_SERVER_PAGE_RATE_LIMIT", "lots"}}, "QUARNELSOLO_SERVER_PAGE_RATE_LIMIT needs"},
        {{}, {{"QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT", "six"}}, "QUARNELSOLO_SERVER_RACE_NO_ROOM_LIMIT needs"},
    };
    for (const OptionsCase &c : cases) {
        const ParsedOptions parsed = parse(c);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// --help and the manual page name every page and route the server answers,
// each at the start of a line of its own: a new operator finds the board and
// day pages without reading the code.
TEST(ServerOptions, HelpAndManualPageNameEveryRoute)
{
    const std::string board(boardpages::boardPrefix);
    const std::string daily(boardpages::dailyPath);
    const std::string routes[] = {std::string(servicepaths::post),
                                  std::string(servicepaths::list),
                                  std::string(servicepaths::list) + "?verified=1",
                                  board + "N",
                                  board + "N/game/ID",
                                  daily,
                                  daily + "/YYYY-MM-DD",
                                  std::string(servicepaths::health),
                                  std::string(servicepaths::metrics),
                                  std::string(servicepaths::releasePrefix) + "FILE",
                                  "/race",
                                  "/race/NAME/join",
                                  "/race/NAME/ready",
                                  "/race/NAME/start",
                                  "/race/NAME/turn",
                                  "/race/NAME/leave",
                                  "/race/NAME/rematch",
                                  "/race/NAME/state",
                                  "/race/NAME/events",
                                  "/race/NAME",
                                  "/race/page.js",
                                  "/race/page.css"};
    std::ifstream manual(QS_SERVER_MAN_PAGE);
    ASSERT_TRUE(manual) << QS_SERVER_MAN_PAGE;
    std::stringstream manualText;
    manualText << manual.rdbuf();
    // `route` starts a line after `lead` and ends at one of `ends`.
    const auto names = [](const std::string &text, const std::string &lead, const std::string &route,
                          std::string_view ends) {
        const std::string start = "\n" + lead + route;
        for (auto at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
            if (at + start.size() < text.size() && ends.find(text[at + start.size()]) != std::string_view::npos)
                return true;
        return false;
    };
    const std::string usage = serverUsage();
    for (const std::string &route : routes) {
        EXPECT_TRUE(names(usage, "  ", route, " ?")) << route;
        EXPECT_TRUE(names(manualText.str(), "*", route, "*?")) << route;
    }
}

} // namespace
