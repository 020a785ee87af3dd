// One game counts once: a proved game rebuilt from its page and posted again
// under another name, in another spelling of the same name, with another
// date or date separator, or for yesterday's day table, is refused with its
// reason through the real server, on both engines; and the list the game
// shows puts no unproved result above a proved one.
#include "DailyBoard.h"
#include "EngineSuite.h"
#include "ListPage.h"
#include "LoopbackServer.h"
#include "ReasonCodes.h"
#include "RecordProof.h"

#include <httplib.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;
using reasoncodes::Code;

constexpr year_month_day today = 2026y / December / 16;
constexpr std::uint32_t topBoard = 4242;

// A proved post of the finder's game of `board`; name and date as sent,
// percent-encoded where they must be.
struct Copy {
    std::string name = "Alice";
    std::string date = "12/16/26";
    std::string daily{};
    std::uint32_t board = topBoard;

    std::string target() const
    {
        const GameRecord record = recordproof::finderGame(board);
        const auto game = std::get<recordproof::ReplayedGame>(recordproof::replay(record));
        std::string text = "/cgi-bin/quarnelsolo.cgi?name=" + name + "&date=" + date
                           + "&score=" + std::to_string(game.totalscore) + "&word=" + game.bestword
                           + "&wordscore=" + std::to_string(game.bestscore) + "&board=" + std::to_string(board)
                           + "&record=" + writeGameRecord(record);
        return daily.empty() ? text : text + "&daily=" + daily;
    }
};

class CopiedGameTest : public EngineTest {
protected:
    std::unique_ptr<ScoreStore> store = database.open();
    std::atomic<std::int64_t> now{sys_seconds(sys_days(today)).time_since_epoch().count() + 12 * 3600};
    LoopbackServer server{*store, [this] {
                              ScoreServerConfig config = LoopbackServer::defaults();
                              config.clock = [this] { return now.load(); };
                              return config;
                          }()};
    httplib::Client client{"127.0.0.1", server.port()};
};

} // namespace

TEST_P(CopiedGameTest, CopiesOfAProvedGameAreRefusedWithTheirReason)
{
    const auto first = client.Get(Copy{}.target());
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200) << first->body;
    // The game's retry of its own post within the minute, with the date
    // written another way, is the same post: a date is compared as a day.
    const auto retry = client.Get(Copy{"Alice", "12.16.26"}.target());
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->body.starts_with("Score already recorded.")) << retry->body;
    now += 120;

    const std::string dateRefusal = "Score not accepted: date: ";
    const struct {
        const char *what;
        Copy copy;
        Code code;
    } cases[] = {
        {"another name", {"Bob"}, Code::gameRecorded},
        {"in small letters", {"alice"}, Code::gameRecorded},
        {"with a trailing blank", {"Alice%20"}, Code::gameRecorded},
        {"with a no-break space", {"Alice%C2%A0"}, Code::gameRecorded},
        {"with a Cyrillic A", {"%D0%90lice"}, Code::gameRecorded},
        {"the same name again", {"Alice"}, Code::gameRecorded},
        {"the next day", {"Alice", "12/17/26"}, Code::gameRecorded},
        {"a date weeks on", {"Alice", "1/2/27"}, Code::dateNotRecent},
        {"a date in 2000", {"Alice", "1/1/00"}, Code::dateNotRecent},
        {"a date in 2099", {"Alice", "12/31/99"}, Code::dateNotRecent},
        {"dots", {"Alice", "12.16.26"}, Code::gameRecorded},
        {"dashes", {"Alice", "12-16-26"}, Code::gameRecorded},
        {"blanks", {"Alice", "12%2016%2026"}, Code::gameRecorded},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = client.Get(c.copy.target());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        EXPECT_EQ(reply->get_header_value(reasoncodes::header), reasoncodes::nameOf(c.code));
        if (c.code == Code::gameRecorded) {
            EXPECT_EQ(reply->body, "Score not accepted: this game is on its board's list already.\n")
                << "nothing of who has it";
        } else {
            EXPECT_TRUE(reply->body.starts_with(dateRefusal)) << reply->body;
        }
    }
    const auto onBoard = store->boardResults(topBoard, 10);
    ASSERT_EQ(onBoard.size(), 1u);
    EXPECT_EQ(onBoard[0].entry.name, "Alice");
    EXPECT_EQ(onBoard[0].entry.date, "12/16/26") << "the server's day";
    EXPECT_EQ(store->count(), 1);
}

// Yesterday's best daily game rebuilt and posted under a new name for
// yesterday's table does not join it; and a proved game is dated by the
// server's day, whatever date within a day of it was posted.
TEST_P(CopiedGameTest, YesterdaysDailyGameCountsOnce)
{
    const year_month_day yesterday = sys_days(today) - days(1);
    Copy dana{"Dana", "12/15/26", isoDate(yesterday), dailyBoardNumber(yesterday)};
    const auto first = client.Get(dana.target());
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200) << first->body;
    Copy eve = dana;
    eve.name = "Eve";
    const auto copy = client.Get(eve.target());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->status, 400);
    EXPECT_EQ(copy->get_header_value(reasoncodes::header), "game_recorded");
    const auto day = store->dailyResults(isoDate(yesterday), 10);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].entry.name, "Dana");
    EXPECT_EQ(day[0].entry.date, "12/16/26");
}

// A forged result that keeps the rules for unproved posts stands below
// every proved one on the list the game shows, under a row of its own.
TEST_P(CopiedGameTest, ForgedUnprovedResultStandsBelowTheProvedOnes)
{
    const auto forged =
        client.Get("/cgi-bin/quarnelsolo.cgi?name=Forger&date=12/16/26&score=1250&word=RAZZMATAZZES&wordscore=125");
    ASSERT_TRUE(forged);
    ASSERT_EQ(forged->status, 200) << forged->body;
    ASSERT_EQ(client.Get(Copy{}.target())->status, 200);

    const auto list = client.Get("/counter/quarnelsolo.shtml");
    ASSERT_TRUE(list);
    const std::string &page = list->body;
    const auto proved = page.find("<td align=\"left\">Alice</td>");
    const auto heading = page.find("<th align=\"left\">" + std::string(listpage::unprovedHeading) + "</th>");
    const auto forger = page.find("<td align=\"left\">Forger</td>");
    ASSERT_NE(proved, std::string::npos) << page;
    ASSERT_NE(forger, std::string::npos) << page;
    EXPECT_LT(proved, heading) << page;
    EXPECT_LT(heading, forger) << page;
    EXPECT_NE(page.find("<td align=\"right\">2</td><td align=\"left\">Forger"), std::string::npos)
        << "the forger's place is below the proved game's";
    const auto provedOnly = client.Get("/counter/quarnelsolo.shtml?verified=1");
    EXPECT_EQ(provedOnly->body.find("Forger"), std::string::npos);
}

// Copies of one game posted at once over 16 connections under 16 names:
// one is stored, every other is told the board holds the game.
TEST_P(CopiedGameTest, CopiesPostedAtOnceStoreOne)
{
    constexpr int posters = 16;
    std::vector<std::thread> threads;
    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    for (int t = 0; t < posters; ++t)
        threads.emplace_back([&, t] {
            httplib::Client own("127.0.0.1", server.port());
            const auto reply = own.Get(Copy{"P" + std::to_string(t)}.target());
            if (reply && reply->status == 200)
                ++stored;
            else if (reply && reply->get_header_value(reasoncodes::header) == "game_recorded")
                ++refused;
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(refused, posters - 1);
    EXPECT_EQ(store->boardResults(topBoard, 100).size(), 1u);
}

QS_ON_BOTH_ENGINES(CopiedGameTest);
