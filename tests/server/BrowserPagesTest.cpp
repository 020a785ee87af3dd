// The board, game and day pages as a real browser shows them: Debian's
// chromium, headless, loads each page from the server on loopback and its
// DOM after loading is read back. No other address is resolved.
#include "DailyBoard.h"
#include "LoopbackServer.h"
#include "PostRules.h"
#include "RecordProof.h"
#include "Scoring.h"
#include "TestStores.h"
#include "TextCount.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono;

// The DOM chromium serialises once `url` has loaded; empty when it failed.
std::string dumpedDom(const testsupport::TempFolder &profile, const std::string &url)
{
    const std::string command = "timeout 90 chromium --headless --no-sandbox --disable-gpu --no-first-run"
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --disable-extensions --host-resolver-rules='MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'"
                                " --window-size=360,740 --user-data-dir='"
                                + profile.path().string() + "' --dump-dom '" + url + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return {};
    std::string dom;
    std::array<char, 4096> buffer{};
    for (std::size_t got = 0; (got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        dom.append(buffer.data(), got);
    return dom;
}

} // namespace

TEST(BrowserPages, BoardGameAndDailyPagesRenderInChromium)
{
    testsupport::TempFolder folder;
    testsupport::TempFolder profile;
    FreshDatabase database(Engine::sqlite, folder);
    const auto store = database.open();
    LoopbackServer server(*store);
    httplib::Client client("127.0.0.1", server.port());

    // Today's board, proved and on today's table, by a player whose name is markup.
    const year_month_day today = utcToday();
    const std::uint32_t board = dailyBoardNumber(today);
    const GameRecord record = recordproof::finderGame(board);
    const auto replayed = recordproof::replay(record);
    ASSERT_TRUE(std::holds_alternative<recordproof::ReplayedGame>(replayed));
    const auto &game = std::get<recordproof::ReplayedGame>(replayed);
    const std::string post = "/cgi-bin/quarnelsolo.cgi?name=%3Cb%3Ebold&date=" + postrules::dateText(today)
                             + "&score=" + std::to_string(game.totalscore) + "&word=" + game.bestword
                             + "&wordscore=" + std::to_string(game.bestscore) + "&board=" + std::to_string(board)
                             + "&record=" + writeGameRecord(record) + "&daily=" + isoDate(today);
    const auto posted = client.Get(post);
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 200) << posted->body;
    const std::int64_t id = store->boardResults(board, 1).at(0).id;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    const std::string boardDom = dumpedDom(profile, base + "/board/" + std::to_string(board));
    ASSERT_NE(boardDom, "") << "chromium gave nothing";
    EXPECT_NE(boardDom.find("Quarnel Solo board " + std::to_string(board)), std::string::npos) << boardDom;
    EXPECT_NE(boardDom.find("Par: " + std::to_string(recordproof::par(board))), std::string::npos);
    EXPECT_NE(boardDom.find("&lt;b&gt;bold"), std::string::npos) << "the name stays text";
    EXPECT_EQ(boardDom.find("<b>bold"), std::string::npos);
    for (const PlayedTurn &turn : game.turns)
        EXPECT_NE(boardDom.find(wordAndScore(turn.word, turn.score)), std::string::npos) << turn.word;

    const std::string gameDom =
        dumpedDom(profile, base + "/board/" + std::to_string(board) + "/game/" + std::to_string(id));
    EXPECT_EQ(occurrences(gameDom, "<table class=\"board\">"), 10u) << gameDom;
    std::size_t letters = 0;
    for (const RecordedTurn &turn : record.turns)
        letters += turn.columns.size();
    EXPECT_EQ(occurrences(gameDom, "class=\"taken\""), letters);
    EXPECT_NE(gameDom.find("Word 10: " + game.turns.back().word), std::string::npos);

    const std::string dailyDom = dumpedDom(profile, base + "/daily");
    EXPECT_NE(dailyDom.find("today's board of " + isoDate(today)), std::string::npos) << dailyDom;
    EXPECT_NE(dailyDom.find("&lt;b&gt;bold"), std::string::npos);
    EXPECT_NE(dailyDom.find("Par: "), std::string::npos);
    EXPECT_NE(dailyDom.find("<a href=\"quarnelsolo:board/" + std::to_string(board) + "\">Play this board</a>"),
              std::string::npos);

    // Yesterday's page is that day's, under its date.
    const std::string yesterday = isoDate(sys_days(today) - days(1));
    const std::string pastDom = dumpedDom(profile, base + "/daily/" + yesterday);
    EXPECT_NE(pastDom.find("<title>Quarnel Solo, the board of " + yesterday + "</title>"), std::string::npos)
        << pastDom;

    // The list leads to today's board and, from the proved score, to its board.
    const std::string listDom = dumpedDom(profile, base + "/counter/quarnelsolo.shtml");
    EXPECT_NE(listDom.find("<a href=\"../daily\">Today's board</a>"), std::string::npos) << listDom;
    EXPECT_NE(listDom.find("<a href=\"../board/" + std::to_string(board) + "\""), std::string::npos);
}
