// The server's small parts: the list page's escaping, the rate limit, the
// access log line and the options.
#include "AccessLog.h"
#include "ListPage.h"
#include "RateLimiter.h"
#include "ServerOptions.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(ListPage, StoredTextIsShownAsTextNeverAsMarkup)
{
    const std::string page = listpage::render({{"<script>", "1/1/26", 50, "CAT", 5}, {"a&\"'b", "1/1/26", 40, "DOG", 5}});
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

TEST(RateLimiter, ZeroTurnsTheLimitOff)
{
    RateLimiter limiter(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(limiter.allow("10.0.0.1", 60));
}

TEST(AccessLog, CommonLogFormatWithUnsafeBytesEscaped)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const std::string line = accesslog::line(
        {"127.0.0.1", "GET", "/x?name=a\"b\n", "HTTP/1.1", 200, 15, std::time_t(1781438136)});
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

    const ParsedOptions both = parse({{"--rate-limit", "0", "--db=postgresql://x/y", "--listen", "[::1]:9000"},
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

// Nobody's X-Forwarded-For is believed and only this machine reads the
// metrics, unless the operator says otherwise.
TEST(ServerOptions, ProxiesAndMetricsReadersAreAddressLists)
{
    const ParsedOptions none = parse({});
    EXPECT_TRUE(none.options.trustedProxies.empty());
    EXPECT_TRUE(none.options.metricsFrom.contains(std::string_view("127.0.0.1")));
    EXPECT_TRUE(none.options.metricsFrom.contains(std::string_view("::1")));
    EXPECT_FALSE(none.options.metricsFrom.contains(std::string_view("192.0.2.1")));

    const ParsedOptions set = parse({{"--metrics-from", "192.0.2.0/24"},
                                     {{"QUARNELSOLO_SERVER_TRUSTED_PROXY", "10.0.0.1,10.0.0.2"}},
                                     ""});
    ASSERT_TRUE(set.error.empty()) << set.error;
    EXPECT_TRUE(set.options.trustedProxies.contains(std::string_view("10.0.0.2")));
    EXPECT_TRUE(set.options.metricsFrom.contains(std::string_view("192.0.2.77")));
    EXPECT_FALSE(set.options.metricsFrom.contains(std::string_view("127.0.0.1"))) << "the list replaces the default";
}

TEST(ServerOptions, BadValuesAreNamed)
{
    const OptionsCase cases[] = {
        {{"--listen", "8080"}, {}, "--listen needs ADDR:PORT"},
        {{"--listen", "127.0.0.1:70000"}, {}, "--listen needs ADDR:PORT"},
        {{"--rate-limit", "-1"}, {}, "--rate-limit needs a whole number"},
        {{"--workers", "0"}, {}, "--workers needs"},
        {{"--db"}, {}, "--db needs a value"},
        {{"--port", "1"}, {}, "unknown argument \"--port\""},
        {{}, {{"QUARNELSOLO_SERVER_RATE_LIMIT", "many"}}, "QUARNELSOLO_SERVER_RATE_LIMIT needs"},
        {{"--trusted-proxy", "proxy.example.org"}, {}, "--trusted-proxy needs addresses or networks"},
        {{"--metrics-from", "10.0.0.0/8,"}, {}, "--metrics-from needs addresses or networks"},
        {{}, {{"QUARNELSOLO_SERVER_TRUSTED_PROXY", "10.0.0.1 10.0.0.2"}}, "QUARNELSOLO_SERVER_TRUSTED_PROXY needs"},
    };
    for (const OptionsCase &c : cases) {
        const ParsedOptions parsed = parse(c);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

} // namespace
