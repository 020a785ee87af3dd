// The server as the game meets it: HTTP on a loopback port, on both engines.
#include "EngineSuite.h"
#include "LoopbackServer.h"

#include <httplib.h>
#include <libpq-fe.h>

#include <filesystem>
#include <thread>

namespace {

class HttpTest : public EngineTest {
protected:
    std::unique_ptr<ScoreStore> store = database.open();

    static std::string postTarget(const std::string &name, int score = 300, const std::string &word = "QUARTZ",
                                  int wordscore = 50)
    {
        return "/cgi-bin/quarnelsolo.cgi?name=" + name + "&date=12/14/26&score=" + std::to_string(score)
               + "&word=" + word + "&wordscore=" + std::to_string(wordscore);
    }
};

TEST_P(HttpTest, ValidPostIsStoredAndListed)
{
    LoopbackServer server(*store);
    httplib::Client client("127.0.0.1", server.port());
    const auto posted = client.Get(postTarget("A%20%26%20B"));
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    EXPECT_EQ(posted->body, "Score recorded.\n");
    const auto again = client.Get(postTarget("A%20%26%20B"));
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(again->body, "Score already recorded.\n");
    EXPECT_EQ(store->count(), 1);

    const auto list = client.Get("/counter/quarnelsolo.shtml");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_EQ(list->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(list->body.find("<td align=\"left\">A &amp; B</td>"), std::string::npos) << list->body;
    EXPECT_NE(list->body.find("QUARTZ"), std::string::npos);
}

// The list page is kept between requests: a post this server acknowledged
// is on the very next page, a result stored by others (another server on the
// same database) within the page's age.
TEST_P(HttpTest, TheNextListShowsAnAcknowledgedPostAndOthersResultsSoonAfter)
{
    ScoreServerConfig config = LoopbackServer::defaults();
    config.listMaxAge = std::chrono::milliseconds(200);
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    const auto listed = [&](const std::string &name) {
        const auto page = client.Get("/counter/quarnelsolo.shtml");
        return page && page->body.find(">" + name + "<") != std::string::npos;
    };
    ASSERT_FALSE(listed("Ann"));
    ASSERT_EQ(client.Get(postTarget("Ann"))->body, "Score recorded.\n");
    EXPECT_TRUE(listed("Ann"));

    store->add({"Bob", "12/14/26", 400, "QUARTZ", 50}, 1000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!listed("Bob") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(listed("Bob")) << "a result stored by another server never showed";
}

TEST_P(HttpTest, InvalidPostGets400WithTheReasonAndStoresNothing)
{
    LoopbackServer server(*store);
    httplib::Client client("127.0.0.1", server.port());
    const auto refused = client.Get(postTarget("Ann", 300, "QUARTZ", 99));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(refused->body, "Score not accepted: wordscore is not one this word can earn.\n");
    EXPECT_EQ(store->count(), 0);
}

TEST_P(HttpTest, ScriptInANameIsShownAsText)
{
    LoopbackServer server(*store);
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_EQ(client.Get(postTarget("%3Cscript%3E"))->status, 200);
    const std::string page = client.Get("/counter/quarnelsolo.shtml")->body;
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
}

TEST_P(HttpTest, PostsPastTheRateLimitGet429)
{
    ScoreServerConfig config = LoopbackServer::defaults();
    config.rateLimit = 3;
    config.clock = [] { return std::int64_t(6000); };
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Get(postTarget("Ann", 300 + i))->status, 200);
    const auto limited = client.Get(postTarget("Ann", 400));
    EXPECT_EQ(limited->status, 429);
    EXPECT_EQ(limited->get_header_value("Retry-After"), "60");
    EXPECT_EQ(client.Get("/counter/quarnelsolo.shtml")->status, 200) << "the list is not limited";
    EXPECT_EQ(store->count(), 3);
}

TEST_P(HttpTest, ConcurrentPostsAreAllStored)
{
    LoopbackServer server(*store);
    constexpr int clients = 8;
    constexpr int each = 20;
    std::vector<std::thread> threads;
    std::atomic<int> acknowledged{0};
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", server.port());
            for (int i = 0; i < each; ++i) {
                const auto reply = client.Get(postTarget("C" + std::to_string(c), 100 + i, "CAT", 30));
                if (reply && reply->status == 200)
                    ++acknowledged;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(acknowledged, clients * each);
    EXPECT_EQ(store->count(), clients * each);
}

TEST_P(HttpTest, HealthReleaseFilesAndBounds)
{
    std::filesystem::create_directory(folder / "release");
    folder.write("release/quarnelsoloversion.txt", "1.0.4");
    folder.write("secret.txt", "not for the web");
    ScoreServerConfig config = LoopbackServer::defaults();
    config.releaseDir = (folder / "release").string();
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());

    EXPECT_EQ(client.Get("/healthz")->body, "ok\n");
    const auto version = client.Get("/quarnelsolo/quarnelsoloversion.txt");
    EXPECT_EQ(version->status, 200);
    EXPECT_EQ(version->body, "1.0.4");
    EXPECT_EQ(client.Get("/quarnelsolo/../secret.txt")->status, 404);
    EXPECT_EQ(client.Get("/quarnelsolo/%2e%2e/secret.txt")->status, 400);
    EXPECT_EQ(client.Get("/quarnelsolo/..%2fsecret.txt")->status, 404);
    EXPECT_EQ(client.Get("/nothing-here")->status, 404);
    EXPECT_EQ(client.Get("/cgi-bin/quarnelsolo.cgi?name=" + std::string(3000, 'a'))->status, 414);
    httplib::Headers many;
    for (int i = 0; i < 100; ++i)
        many.emplace("X-Filler-" + std::to_string(i), "1");
    EXPECT_EQ(client.Get("/healthz", many)->status, 431);
}

// A proxy in front matches on the path as sent ("deny /metrics"), so the
// server must route on that path too: one spelled with percent codes for
// its letters is refused on every route, never read as the plain one.
TEST_P(HttpTest, PathsAreRoutedAsSentAndDisguisedOnesRefused)
{
    std::filesystem::create_directory(folder / "release");
    folder.write("release/read me.txt", "blank");
    ScoreServerConfig config = LoopbackServer::defaults();
    config.releaseDir = (folder / "release").string();
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_EQ(client.Get(postTarget("Ann"))->status, 200);

    struct Case {
        const char *target;
        int status;
    };
    const Case cases[] = {
        {"/metrics", 200},
        {"/%6detrics", 400},
        {"/%6Detrics", 400},
        {"/metric%73", 400},
        {"/%2Fmetrics", 404}, // not decoded, so no other path
        {"/metrics%2F", 404},
        {"/%68ealthz", 400},
        {"/counter/quarnelsolo%2eshtml", 400},
        {"/cgi-bin/quarnelsolo%2ecgi?name=Bob&date=12/14/26&score=300&word=QUARTZ&wordscore=50", 400},
        {"/board/%34242", 400},
        {"/daily%2F2026-12-14", 404},
        {"/race/%61mber-otter-482913", 400},
        {"/quarnelsolo/read%20me.txt", 200}, // a blank has no plain form
        {"/quarnelsolo/read%20m%65.txt", 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        const auto reply = client.Get(c.target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        if (c.status != 200) {
            EXPECT_EQ(reply->body.find("quarnelsolo_"), std::string::npos) << "the counters leaked";
        }
    }
    EXPECT_EQ(store->count(), 1);
}

QS_ON_BOTH_ENGINES(HttpTest);

// A database that answers but cannot store: the health check reports it,
// and neither reply quotes the database's own error.
TEST(HealthCheck, FailedPostsMakeItUnavailableWithoutQuotingTheError)
{
    testsupport::TempFolder folder;
    FreshDatabase database(Engine::postgres, folder);
    const std::unique_ptr<ScoreStore> store = database.open();
    LoopbackServer server(*store);
    httplib::Client client("127.0.0.1", server.port());
    ASSERT_EQ(client.Get("/healthz")->status, 200);

    PGconn *admin = PQconnectdb(database.address().c_str());
    PQclear(PQexec(admin, "DROP TABLE scores"));
    PQfinish(admin);

    const auto post = client.Get("/cgi-bin/quarnelsolo.cgi?name=Ann&date=12/14/26&score=300&word=QUARTZ&wordscore=50");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 503);
    EXPECT_EQ(post->body, "The score could not be stored; try again later.\n");
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    EXPECT_EQ(health->body, "unavailable: results cannot be stored just now\n");
}

} // namespace
