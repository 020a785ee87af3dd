// SEND SCORE for a game dealt from a board number: the keys that follow the
// five, the day of a day's board only for its first finished game, the
// place line of the reply in the high-score window, and honest games proved
// by our own score server on a loopback port.
#include "GameCore.h"
#include "GameRecord.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "DailyBoard.h"
#include "FlatPanel.h"
#include "HighScoreController.h"
#include "KeyboardGame.h"
#include "LoopbackServer.h"
#include "MainWindowProbe.h"
#include "PictureButton.h"
#include "ScoreListView.h"
#include "TodayBoardController.h"
#include "builtinwordlist.h"
#include "highscoreform.h"
#include "TempFolder.h"

#include <httplib.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using namespace std::chrono;

// A score server of the test's making that answers every post as a server
// that proved it would, and notes each request's target.
class PlacingServer {
public:
    PlacingServer()
    {
        http.Get("/cgi-bin/quarnelsolo.cgi", [this](const httplib::Request &request, httplib::Response &response) {
            const std::lock_guard guard(lock);
            targets.push_back(request.target);
            response.set_content(reply, "text/plain; charset=utf-8");
        });
        port = http.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::sleep_for(milliseconds(1));
    }
    ~PlacingServer()
    {
        http.stop();
        serving.join();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port); }
    std::vector<std::string> asked()
    {
        const std::lock_guard guard(lock);
        return targets;
    }

    std::string reply = "Score recorded.\n3rd of 41 on board 4242\n";

private:
    httplib::Server http;
    int port = 0;
    std::thread serving;
    std::mutex lock;
    std::vector<std::string> targets;
};

class ProvedPostTest : public ::testing::Test {
protected:
    // The game posting to `base` (the placing server's when empty), on the
    // given UTC day (the real one when none).
    GameWindows &openGame(const QString &base = {}, std::optional<year_month_day> day = december16, unsigned seed = 5)
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = seed;
        if (day)
            options.today = [day] { return *day; };
        windows.reset();
        windows = std::make_unique<GameWindows>(options, base.isEmpty() ? server.base() : base);
        if (day)
            windows->highscoreController().setToday(
                [day] { return QDate(int(day->year()), int(unsigned(day->month())), int(unsigned(day->day()))); });
#if QS_SELF_UPDATE
        controlsOf(windows->main()).updatecheck->setChecked(false);
#endif
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        // DONE on the name panel the start offers, so that the keys of the
        // game go to the board as a keyboard player's do.
        keyboardgame::key(windows->main(), Qt::Key_Return);
        return *windows;
    }

    // Finishes the game under way and sends it; returns the target the server saw.
    std::string finishAndSend()
    {
        Tmain &main = windows->main();
        // Back from the high-score window of the last post, as a player who
        // starts the next game from the main window's menu is.
        QApplication::setActiveWindow(&main);
        keyboardgame::playToTheEnd(main, finder);
        const std::size_t before = server.asked().size();
        QTest::mouseClick(controlsOf(main).button_sendscore, Qt::LeftButton);
        // A post taken closes the game-over panel and shows the list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controlsOf(main).panel_cleared->isVisible(); }, 10000))
            << dialogs.said.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(windows->highscore().isVisible());
        const auto asked = server.asked();
        return asked.size() > before ? asked.back() : std::string();
    }

    std::string fiveKeys()
    {
        const GameCore &game = windows->main().game();
        return "/cgi-bin/quarnelsolo.cgi?name=Guest&date=12/16/26&score=" + std::to_string(game.totalscore())
               + "&word=" + game.bestword() + "&wordscore=" + std::to_string(game.bestscore());
    }

    static constexpr year_month_day december16{year(2026), month(12), day(16)};

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    BestWordFinder finder{builtInWordList().bytes};
    PlacingServer server;
    // Our own score server, for the games it proves; it goes after the windows.
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<LoopbackServer> scores;
    std::unique_ptr<GameWindows> windows;
};

} // namespace

TEST_F(ProvedPostTest, BoardRecordAndDayFollowTheFiveKeysAndThePlaceIsShown)
{
    GameWindows &game = openGame();
    Tmain &main = game.main();
    QLabel *place = game.highscore().label_place;

    game.todayBoard().playTodayAction()->trigger();
    const std::uint32_t board = dailyBoardNumber(december16);
    std::string sent = finishAndSend();
    auto record = main.game().record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->board, board);
    EXPECT_EQ(sent, fiveKeys() + "&board=" + std::to_string(board) + "&record=" + writeGameRecord(*record)
                        + "&daily=2026-12-16");
    EXPECT_TRUE(place->isVisible());
    EXPECT_EQ(place->text(), QStringLiteral("3rd of 41 on board 4242"));

    // A second game on the day's board is practice: no day. A reply with no
    // place clears the line.
    server.reply = "Score recorded.\n";
    game.todayBoard().playTodayAction()->trigger();
    sent = finishAndSend();
    record = main.game().record();
    ASSERT_TRUE(record);
    EXPECT_EQ(sent, fiveKeys() + "&board=" + std::to_string(board) + "&record=" + writeGameRecord(*record));
    EXPECT_FALSE(place->isVisible());

    // Another board: its number and record.
    server.reply = "Score recorded.\n1st of 1 on board 99\n";
    main.game().playBoardNumber(99);
    sent = finishAndSend();
    record = main.game().record();
    ASSERT_TRUE(record);
    EXPECT_EQ(sent, fiveKeys() + "&board=99&record=" + writeGameRecord(*record));
    EXPECT_EQ(place->text(), QStringLiteral("1st of 1 on board 99"));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
}

// Seeded games played through the window, honestly, and sent to our server:
// each is proved, listed with the mark, placed on its board; the first game
// of today's board stands on the day's table and a later one does not.
TEST_F(ProvedPostTest, HonestGamesAreProvedAndListedAsVerified)
{
    store = openScoreStore((folder / "scores.sqlite").string(), 1);
    scores = std::make_unique<LoopbackServer>(*store);
    const QString base = QString::fromStdString(scores->base());
    const unsigned seeds[] = {1, 2026, 4000000000u};
    int posted = 0;
    for (const unsigned seed : seeds) {
        Tmain &main = openGame(base, std::nullopt, seed).main();
        main.game().button_startClick();
        finishAndSend();
        ++posted;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return windows->highscore().displayhtml->shownText().contains(QStringLiteral("\u2713")); }, 10000))
            << windows->highscore().displayhtml->shownText().toStdString();
        const QString page = windows->highscore().displayhtml->shownText();
        EXPECT_TRUE(page.contains(QStringLiteral("%1 \u2713").arg(main.game().totalscore()))) << page.toStdString();
        EXPECT_EQ(windows->highscore().label_place->text(), QStringLiteral("1st of 1 on board %1").arg(seed));
        const std::vector<StoredResult> onBoard = store->boardResults(seed, 10);
        ASSERT_EQ(onBoard.size(), 1u) << seed;
        EXPECT_EQ(onBoard[0].entry.record, writeGameRecord(*main.game().record()));
        EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(store->bestVerified(10).size(), std::size(seeds));

    // Today's board, twice: the day's table keeps the first game only.
    const year_month_day today = utcToday();
    Tmain &main = openGame(base, std::nullopt).main();
    windows->todayBoard().playTodayAction()->trigger();
    finishAndSend();
    const int first = main.game().totalscore();
    // The same words again, under another name: the board holds this game
    // already, so the post is refused, and the day keeps the first.
    windows->todayBoard().playTodayAction()->trigger();
    main.setScoreName(QStringLiteral("Again"));
    QApplication::setActiveWindow(&main);
    keyboardgame::playToTheEnd(main, finder);
    QTest::mouseClick(controlsOf(main).button_sendscore, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.said.isEmpty(); }, 10000));
    EXPECT_EQ(dialogs.said.join(QLatin1Char('|')), QStringLiteral("message: Posting Failed."));
    const std::vector<StoredResult> daily = store->dailyResults(isoDate(today), 10);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].entry.score, first);
    EXPECT_EQ(store->boardResults(dailyBoardNumber(today), 10).size(), 1u);
}
