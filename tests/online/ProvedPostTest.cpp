// SEND SCORE for a game dealt from a board number: the keys that follow the
// five, the day of a day's board only for its first finished game, and the
// place line of the reply in the high-score window.
#include "GameCore.h"
#include "GameRecord.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "DailyBoard.h"
#include "FlatPanel.h"
#include "HighScoreController.h"
#include "KeyboardGame.h"
#include "MainWindowProbe.h"
#include "PictureButton.h"
#include "TodayBoardController.h"
#include "builtinwordlist.h"
#include "highscoreform.h"
#include "tempfolder.h"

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
    GameWindows &openGame()
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = 5;
        options.today = [] { return year_month_day{year(2026), month(12), day(16)}; };
        windows = std::make_unique<GameWindows>(options, server.base());
        windows->highscoreController().setToday([] { return QDate(2026, 12, 16); });
        controlsOf(windows->main()).updatecheck->setChecked(false);
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return *windows;
    }

    // Finishes the game under way and sends it; returns the target the server saw.
    std::string finishAndSend()
    {
        Tmain &main = windows->main();
        keyboardgame::playToTheEnd(main, finder);
        const std::size_t before = server.asked().size();
        QTest::mouseClick(controlsOf(main).button_sendscore, Qt::LeftButton);
        // A post taken closes the game-over panel and shows the list.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return server.asked().size() > before && !controlsOf(main).panel_cleared->isVisible(); }, 10000));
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

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    BestWordFinder finder{builtInWordList().bytes};
    PlacingServer server;
    std::unique_ptr<GameWindows> windows;
};

} // namespace

TEST_F(ProvedPostTest, BoardRecordAndDayFollowTheFiveKeysAndThePlaceIsShown)
{
    GameWindows &game = openGame();
    Tmain &main = game.main();
    QLabel *place = game.highscore().label_place;

    game.todayBoard().playTodayAction()->trigger();
    const std::uint32_t board = dailyBoardNumber(year_month_day{year(2026), month(12), day(16)});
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
