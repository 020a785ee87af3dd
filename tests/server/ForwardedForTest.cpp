// The client address behind a proxy, over HTTP: X-Forwarded-For counts for
// the rate limit and the access log only when the peer is a trusted proxy.
#include "LoopbackServer.h"
#include "TestStores.h"

#include <httplib.h>

#include <gtest/gtest.h>

namespace {

struct ProxyCase {
    const char *why;
    const char *trusted; // --trusted-proxy
    const char *forwardedA;
    const char *forwardedB;
    bool limitedApart; // A and B each get their own count
    const char *loggedA;
};

TEST(ForwardedFor, RateLimitAndLogFollowTheClientOnlyBehindATrustedProxy)
{
    const ProxyCase cases[] = {
        {"a trusted proxy names two players", "127.0.0.1", "198.51.100.1", "198.51.100.2", true, "198.51.100.1"},
        {"a player's own entries to the left are ignored", "127.0.0.0/8", "6.6.6.6, 198.51.100.1",
         "6.6.6.6, 198.51.100.2", true, "198.51.100.1"},
        {"an untrusted peer cannot pose as others", "10.0.0.1", "198.51.100.1", "198.51.100.2", false, "127.0.0.1"},
        {"no proxies configured", "", "198.51.100.1", "198.51.100.2", false, "127.0.0.1"},
    };
    for (const ProxyCase &setup : cases) {
        SCOPED_TRACE(setup.why);
        testsupport::TempFolder folder;
        FreshDatabase database(Engine::sqlite, folder);
        const auto store = database.open();
        const std::string logPath = (folder / "access.log").string();
        std::FILE *logFile = std::fopen(logPath.c_str(), "w");
        ASSERT_NE(logFile, nullptr);
        {
            AccessLog log(logFile);
            ScoreServerConfig config = LoopbackServer::defaults();
            config.rateLimit = 1;
            config.clock = [] { return std::int64_t(6000); };
            config.trustedProxies = *netaddress::AddressSet::parse(setup.trusted);
            config.accessLog = &log;
            LoopbackServer server(*store, config);
            httplib::Client client("127.0.0.1", server.port());
            auto post = [&client](int score, const char *forwarded) {
                return client
                    .Get("/cgi-bin/quarnelsolo.cgi?name=Ann&date=1/1/26&score=" + std::to_string(score)
                             + "&word=CAT&wordscore=30",
                         {{"X-Forwarded-For", forwarded}})
                    ->status;
            };
            EXPECT_EQ(post(100, setup.forwardedA), 200);
            EXPECT_EQ(post(101, setup.forwardedA), 429) << "one post a minute for A";
            EXPECT_EQ(post(102, setup.forwardedB), setup.limitedApart ? 200 : 429);
        }
        std::fclose(logFile);
        const std::string log = testsupport::readFile(logPath);
        EXPECT_EQ(log.rfind(std::string(setup.loggedA) + " - - [", 0), 0u) << log;
    }
}

} // namespace
