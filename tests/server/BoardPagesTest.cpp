// The board, game and day pages and the list page's links to them, as a new
// player meets them: what each page is called, where it lets one go next,
// and what its numbers mean. On both engines, over HTTP on loopback.
#include "DailyBoard.h"
#include "EngineSuite.h"
#include "ListPage.h"
#include "LoopbackServer.h"
#include "OtherGame.h"
#include "RecordProof.h"
#include "TextCount.h"

#include <httplib.h>

namespace {

using namespace std::chrono;

constexpr year_month_day today = 2026y / December / 16;

std::string titled(const std::string &escapedTitle)
{
    return "<title>" + escapedTitle + "</title>";
}

// The line that offers a board to the game, as every page with a board writes it.
std::string playLine(std::uint32_t board)
{
    return "<p><a href=\"quarnelsolo:board/" + std::to_string(board) + "\">Play this board</a></p>";
}

class BoardPagesTest : public EngineTest {
protected:
    static ScoreServerConfig onToday()
    {
        ScoreServerConfig config = LoopbackServer::defaults();
        config.clock = [] { return sys_seconds(sys_days(today)).time_since_epoch().count() + 3600; };
        return config;
    }

    // The body of a page that must be there.
    std::string page(const std::string &path)
    {
        const auto reply = client.Get(path);
        if (!reply) {
            ADD_FAILURE() << path << ": no reply";
            return {};
        }
        EXPECT_EQ(reply->status, 200) << path;
        return reply->body;
    }

    std::unique_ptr<ScoreStore> store = database.open();
    LoopbackServer server{*store, onToday()};
    httplib::Client client{"127.0.0.1", server.port()};
};

} // namespace

// /daily is today's board; a past day's page is that day's, named by its
// date, never "today's".
TEST_P(BoardPagesTest, DayPagesAreTitledByTheirDay)
{
    const struct {
        const char *path;
        const char *title;
    } cases[] = {
        {"/daily", "Quarnel Solo, today&#39;s board of 2026-12-16"},
        {"/daily/2026-12-16", "Quarnel Solo, today&#39;s board of 2026-12-16"},
        {"/daily/2026-12-15", "Quarnel Solo, the board of 2026-12-15"},
        {"/daily/2024-02-29", "Quarnel Solo, the board of 2024-02-29"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const std::string body = page(c.path);
        EXPECT_NE(body.find(titled(c.title)), std::string::npos) << body;
        EXPECT_NE(body.find("<h1>" + std::string(c.title) + "</h1>"), std::string::npos);
        if (std::string_view(c.path) != "/daily" && std::string_view(c.path) != "/daily/2026-12-16") {
            EXPECT_EQ(body.find("today&#39;s"), std::string::npos) << "a past day is not today";
        }
    }
}

// Every day page offers its board to the game in the board page's own words.
TEST_P(BoardPagesTest, DayPagesOfferTheirBoardToPlayAsTheBoardPageDoes)
{
    for (const year_month_day day : {today, year_month_day(sys_days(today) - days(1)), 2025y / March / 1}) {
        const std::uint32_t board = dailyBoardNumber(day);
        SCOPED_TRACE(isoDate(day));
        EXPECT_EQ(occurrences(page("/board/" + std::to_string(board)), playLine(board)), 1u);
        const std::string path = day == today ? "/daily" : "/daily/" + isoDate(day);
        EXPECT_EQ(occurrences(page(path), playLine(board)), 1u) << path;
    }
}

// A game page counts the board's proved games in the order they were
// stored, whatever else the store holds between them; its address keeps the
// store's number, so old links still lead to it.
TEST_P(BoardPagesTest, GamePagesAreNumberedByTheirPlaceOnTheirBoard)
{
    ASSERT_EQ(store->add({"Plain", "12/16/26", 300, "QUARTZ", 50}, 1), ScoreStore::Added::stored);
    ASSERT_EQ(store->add(provedOn(4242, "Ann"), 2), ScoreStore::Added::stored);
    ASSERT_EQ(store->add(provedOn(4243, "Bob"), 3), ScoreStore::Added::stored);
    ASSERT_EQ(store->add(provedOn(4242, "Cy", {}, true), 4), ScoreStore::Added::stored);
    const auto onBoard = store->boardResults(4242, 10);
    ASSERT_EQ(onBoard.size(), 2u);
    const std::int64_t other = store->boardResults(4243, 10).at(0).id;

    const struct {
        std::uint32_t board;
        std::int64_t id;
        int number;
    } cases[] = {{4242, onBoard[0].id, 1}, {4242, onBoard[1].id, 2}, {4243, other, 1}};
    const std::string boardPage = page("/board/4242");
    for (const auto &c : cases) {
        const std::string board = std::to_string(c.board);
        const std::string path = "/board/" + board + "/game/" + std::to_string(c.id);
        SCOPED_TRACE(path);
        const std::string body = page(path);
        const std::string number = std::to_string(c.number);
        EXPECT_NE(body.find(titled("Quarnel Solo game " + number + " on board " + board)), std::string::npos) << body;
        EXPECT_NE(body.find("numbered from 1 in the order they were stored; this is game " + number + "."),
                  std::string::npos);
        if (c.board == 4242) {
            EXPECT_NE(boardPage.find("href=\"" + path + "\""), std::string::npos) << "the board page links to it";
        }
    }
}

// Par leaves the clock out while the scores beside it count it; the pages
// that show a par say so.
TEST_P(BoardPagesTest, ParSaysWhatItCounts)
{
    const std::string explained = "<p>Par counts the letter values and length bonus of the best word at every turn, "
                                  "without the clock&#39;s seconds; the scores here also count the seconds left on "
                                  "the clock for each word.</p>";
    const std::uint32_t board = dailyBoardNumber(today);
    for (const std::string &path : {std::string("/board/4242"), std::string("/board/7"), std::string("/daily")}) {
        SCOPED_TRACE(path);
        const std::string body = page(path);
        const std::uint32_t shown = path == "/daily" ? board : path == "/board/7" ? 7u : 4242u;
        const auto par = body.find("<p>Par: " + std::to_string(recordproof::par(shown)) + "</p>");
        ASSERT_NE(par, std::string::npos) << body;
        EXPECT_EQ(body.find(explained), body.find('\n', par) + 1) << "the line after the par";
    }
}

// The list page leads to today's board and to each proved result's board;
// its links are relative to the list page and each one is a page the server
// answers.
TEST_P(BoardPagesTest, ListPageLinksToTodaysBoardAndEachProvedBoard)
{
    const ScoreEntry first = provedOn(4242, "Ann");
    ASSERT_EQ(store->add(first, 1), ScoreStore::Added::stored);
    ASSERT_EQ(store->add({"Plain", "12/16/26", 1, "CAT", 5}, 2), ScoreStore::Added::stored);
    ASSERT_EQ(store->add(provedOn(7, "Bob"), 3), ScoreStore::Added::stored);

    for (const std::string listPath : {"/counter/quarnelsolo.shtml", "/counter/quarnelsolo.shtml?verified=1"}) {
        SCOPED_TRACE(listPath);
        const std::string body = page(listPath);
        EXPECT_EQ(occurrences(body, "<a href=\"../daily\">Today&#39;s board</a>"), 1u) << body;
        const std::string mark(listpage::provedMark);
        EXPECT_NE(body.find("<td align=\"right\"><a href=\"../board/4242\" title=\"Board 4242\">"
                            + std::to_string(first.score) + " " + mark + "</a></td>"),
                  std::string::npos);
        EXPECT_EQ(occurrences(body, "href=\"../board/"), 2u) << "the proved results only";
        EXPECT_NE(body.find("href=\"../board/7\""), std::string::npos);

        // Resolved against the list page's address, as a browser does.
        for (std::size_t at = body.find("href=\"../"); at != std::string::npos; at = body.find("href=\"../", at + 1)) {
            const std::size_t from = at + 9;
            const std::string target = "/" + body.substr(from, body.find('"', from) - from);
            const auto linked = client.Get(target);
            ASSERT_TRUE(linked) << target;
            EXPECT_EQ(linked->status, 200) << target;
            EXPECT_NE(linked->body.find("<title>Quarnel Solo"), std::string::npos) << target;
        }
    }
    const std::string empty = listpage::render({});
    EXPECT_NE(empty.find("href=\"../daily\""), std::string::npos) << "an empty list still leads to today's board";
}

QS_ON_BOTH_ENGINES(BoardPagesTest);
