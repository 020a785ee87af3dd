// What a board or day page costs the server, over HTTP on loopback on both
// engines: pages kept until a stored result changes them, each board's par
// searched once, and a budget of pages per client that stops one client's
// walk over the boards from reaching anyone else.
#include "DailyBoard.h"
#include "EngineSuite.h"
#include "LoopbackServer.h"
#include "OtherGame.h"
#include "RecordProof.h"

#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;

constexpr year_month_day today = 2026y / December / 16;

ScoreServerConfig onToday()
{
    ScoreServerConfig config = LoopbackServer::defaults();
    config.clock = [] { return sys_seconds(sys_days(today)).time_since_epoch().count() + 3600; };
    return config;
}

// The post a game sends for `entry`.
std::string postOf(const ScoreEntry &entry)
{
    std::string post = "/cgi-bin/quarnelsolo.cgi?name=" + entry.name
                       + "&date=12/16/26&score=" + std::to_string(entry.score) + "&word=" + entry.word
                       + "&wordscore=" + std::to_string(entry.wordscore) + "&board=" + std::to_string(*entry.board)
                       + "&record=" + entry.record;
    if (!entry.daily.empty())
        post += "&daily=" + entry.daily;
    return post;
}

class PageCostTest : public EngineTest {
protected:
    static std::string body(httplib::Client &client, const std::string &path)
    {
        const auto reply = client.Get(path);
        if (!reply) {
            ADD_FAILURE() << path << ": no reply";
            return {};
        }
        EXPECT_EQ(reply->status, 200) << path << ": " << reply->body;
        return reply->body;
    }

    // The value of the metric line that starts with `series`; -1 when none.
    static long metric(httplib::Client &client, const std::string &series)
    {
        const std::string page = body(client, "/metrics");
        const std::size_t at = page.find("\n" + series + " ");
        return at == std::string::npos ? -1 : std::stol(page.substr(at + series.size() + 2));
    }

    std::unique_ptr<ScoreStore> store = database.open();
};

} // namespace

// Pages kept for a minute, so that only a change the server notes can bring
// a result onto them: a post shows at once on its board's page and its
// day's, and leaves every other board's page as it was kept.
TEST_P(PageCostTest, APostShowsAtOnceOnItsBoardAndDayPagesOnly)
{
    ScoreServerConfig config = onToday();
    config.listMaxAge = minutes(1);
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    const std::uint32_t board = dailyBoardNumber(today);
    const std::string boardPath = "/board/" + std::to_string(board);
    const std::string dayPaths[] = {"/daily", "/daily/" + isoDate(today)};
    const std::uint32_t other = 4242;
    const std::string otherPath = "/board/" + std::to_string(other);

    for (const std::string &path : {boardPath, dayPaths[0], dayPaths[1], otherPath})
        EXPECT_EQ(body(client, path).find(">Ann<"), std::string::npos) << path;
    // Stored behind the server's back: only the page's age could show it.
    store->add(provedOn(other, "Sly"), 0);

    const auto posted = client.Get(postOf(provedOn(board, "Ann", isoDate(today))));
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 200) << posted->body;
    EXPECT_NE(body(client, boardPath).find(">Ann<"), std::string::npos) << "the board's page";
    for (const std::string &path : dayPaths)
        EXPECT_NE(body(client, path).find(">Ann<"), std::string::npos) << path;
    EXPECT_EQ(body(client, otherPath).find(">Sly<"), std::string::npos) << "another board's page stays kept";
}

// With no page kept between requests, only the par's own cache stands
// between a board's requests and its ten best-word searches.
TEST_P(PageCostTest, ABoardsParIsSearchedOncePerServer)
{
    ScoreServerConfig config = onToday();
    config.listMaxAge = milliseconds(0);
    const std::uint32_t proved = 4242;
    store->add(provedOn(proved, "Dee"), 0);
    {
        LoopbackServer server(*store, config);
        httplib::Client client("127.0.0.1", server.port());
        std::vector<std::thread> askers;
        for (int i = 0; i < 8; ++i)
            askers.emplace_back([&] {
                httplib::Client own("127.0.0.1", server.port());
                body(own, "/board/7");
            });
        for (std::thread &asker : askers)
            asker.join();
        EXPECT_EQ(metric(client, "quarnelsolo_par_searches_total"), 1) << "eight at once, one search";
        body(client, "/board/8");
        body(client, "/board/7");
        EXPECT_EQ(metric(client, "quarnelsolo_par_searches_total"), 2);
        body(client, "/board/" + std::to_string(proved));
        body(client, "/board/" + std::to_string(proved));
        EXPECT_EQ(metric(client, "quarnelsolo_par_searches_total"), 3);
    }
    EXPECT_EQ(store->keptPar(proved), recordproof::par(proved)) << "a board with results keeps its par in the store";
    EXPECT_FALSE(store->keptPar(7).has_value()) << "a board without results keeps it in memory only";

    LoopbackServer restarted(*store, config);
    httplib::Client client("127.0.0.1", restarted.port());
    body(client, "/board/" + std::to_string(proved));
    EXPECT_EQ(metric(client, "quarnelsolo_par_searches_total"), 0) << "read from the store after a restart";
}

// One client past its page budget is refused, and held a moment on each
// refusal; another client, and the same client's list and posts, are not.
TEST_P(PageCostTest, OneClientPastItsPageBudgetIsRefusedAlone)
{
    ScoreServerConfig config = onToday();
    config.pageRateLimit = 3;
    config.pageRefusalHold = milliseconds(20);
    config.trustedProxies = netaddress::loopback();
    LoopbackServer server(*store, config);
    httplib::Client walker("127.0.0.1", server.port());
    walker.set_default_headers({{"X-Forwarded-For", "192.0.2.1"}});
    httplib::Client reader("127.0.0.1", server.port());
    reader.set_default_headers({{"X-Forwarded-For", "192.0.2.2"}});

    // A page that is not there counts as well: guessing addresses is not free.
    const struct {
        const char *path;
        int status;
    } walk[] = {{"/board/1", 200}, {"/daily", 200}, {"/board/1/game/99", 404}, {"/board/2", 429}, {"/daily", 429}};
    for (const auto &step : walk) {
        const auto reply = walker.Get(step.path);
        ASSERT_TRUE(reply) << step.path;
        EXPECT_EQ(reply->status, step.status) << step.path;
        if (step.status == 429) {
            EXPECT_EQ(reply->get_header_value("Retry-After"), "60");
            EXPECT_NE(reply->body.find("Too many pages"), std::string::npos) << reply->body;
        }
    }
    body(reader, "/board/2");
    body(reader, "/daily");
    body(walker, "/counter/quarnelsolo.shtml");
    const auto posted = walker.Get(postOf(provedOn(4242, "Walker")));
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200) << "posts keep a budget of their own";
    EXPECT_EQ(metric(reader, "quarnelsolo_rate_limited_total"), 2);
}

QS_ON_BOTH_ENGINES(PageCostTest);
