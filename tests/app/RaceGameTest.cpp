// The game races the reference racer through the real score server on a
// loopback port: the room opened from File > Race a Friend…, the rival in,
// START, the countdown over the board, the game's words played with the
// keyboard while the strip follows the rival, and both at the standings.
// Also a line cut under the race, a race link at start-up, and walking out
// of a race for another game.

#include "BestWord.h"
#include "CuttingProxy.h"
#include "GameCore.h"
#include "GameRecord.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "KeyboardGame.h"
#include "MainLayout.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "PoliteAnnouncer.h"
#include "WholeTextLabel.h"
#include "RaceController.h"
#include "RaceCountdown.h"
#include "RaceSession.h"
#include "RaceStrip.h"
#include "RaceTexts.h"
#include "RaceWindow.h"
#include "TodayBoardController.h"
#include "RecordProof.h"
#include "SettingsFile.h"
#include "TempFolder.h"
#include "ToolProcesses.h"
#include "builtinwordlist.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t board = 4242;
const QString rivalName = QStringLiteral("Bo");

// The finder's honest game on the board, each word claiming 24 seconds.
std::string rivalRecord()
{
    GameRecord game = recordproof::finderGame(board);
    for (RecordedTurn &turn : game.turns)
        turn.secondsLeft = 24;
    return writeGameRecord(game);
}

// The event loop turns while a test waits for another process.
void turnLoop()
{
    QTest::qWait(20);
}

// What the test saw of the race as it went.
struct Seen {
    QStringList countdown;   // what a screen reader heard of it
    int rivalTurns = 0;      // the rival's turn events
    QStringList stripTotals; // mismatches: the rival's total as sent and as the strip showed it
    std::vector<racing::LineState> lines;
    QStringList lineTexts; // the strip's line text at each change
};

class RaceGameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(server.base.empty()) << "the server did not say where it listens"; }

    std::unique_ptr<GameWindows> open(const std::string &base, const QString &name = QStringLiteral("Ann"))
    {
        const TmainOptions options = gameTestOptions(folder, dialogs);
        auto windows = std::make_unique<GameWindows>(options, QString::fromStdString(base));
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        windows->main().button_namecancelClick();
        windows->main().setScoreName(name);
        return windows;
    }

    toolprocesses::Process rival(const std::vector<std::string> &arguments, const std::string &name = "bo")
    {
        std::vector<std::string> all = arguments;
        all.insert(all.end(), {"--server", server.base});
        return toolprocesses::launch(QS_RACE_TOOL, all, folder, name);
    }

    // `pace`: seconds between the rival's words.
    toolprocesses::Process rivalPlays(const std::string &room, const char *pace)
    {
        return rival({"play", room, "--name", rivalName.toStdString(), "--record", rivalRecord(), "--pace", pace});
    }

    // From the menu: a room on the board, the rival in, START.
    void openRoomAndStart(GameWindows &windows, std::optional<toolprocesses::Process> &bo, const char *pace = "0.4")
    {
        ASSERT_FALSE(windows.raceMade()) << "nothing of a race before the player asks for one";
        const QList<QAction *> items = windows.main().menu(MenuPlace::file).actions();
        const qsizetype today = items.indexOf(windows.todayBoard().playTodayAction());
        ASSERT_GE(today, 0);
        ASSERT_LT(today + 1, items.size());
        EXPECT_EQ(items.at(today + 1), windows.raceMenuItem()) << "beside the other ways to choose a board";
        EXPECT_EQ(windows.raceMenuItem()->text(), QStringLiteral("Race a Friend…"));
        windows.raceMenuItem()->trigger();
        RaceWindow &window = windows.race().window();
        ASSERT_TRUE(window.isVisible());
        ASSERT_EQ(window.page(), RaceWindow::Page::start);
        EXPECT_EQ(window.nameBox()->text(), QStringLiteral("Ann")) << "the name SEND SCORE uses";
        window.boardNumberChoice()->setChecked(true);
        window.boardNumberBox()->setText(QString::number(board));
        window.createButton()->click();
        racing::RaceSession &session = windows.race().session();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.page() == RaceWindow::Page::lobby; }, 20000))
            << window.messageLabel()->text().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !session.room().room.empty(); }, 20000));
        bo.emplace(rivalPlays(session.room().room, pace));
        ASSERT_TRUE(QTest::qWaitFor([&] { return session.room().racers.size() == 2; }, 20000)) << bo->errors();
        window.startButton()->click();
    }

    void watch(GameWindows &windows, Seen &seen)
    {
        RaceController &race = windows.race();
        QObject::connect(&race.countdown().announcer(), &PoliteAnnouncer::announced,
                         [&seen](const QString &text) { seen.countdown << text; });
        // Connected after the controller's own handlers: the strip has taken
        // the event when this one runs.
        QObject::connect(&race.session(), &racing::RaceSession::eventArrived, [&race, &seen](const race::RaceEvent &e) {
            const auto you = race.session().room().you;
            if (e.kind != race::EventKind::turn || (you && e.racer == *you))
                return;
            ++seen.rivalTurns;
            const RaceStrip &strip = race.strip();
            for (int i = 0; i < strip.rowsShown(); ++i)
                if (strip.row(i).racer == e.racer && strip.row(i).total->text() == QString::number(e.total))
                    return;
            seen.stripTotals << QStringLiteral("%1 not shown").arg(e.total);
        });
        QObject::connect(&race.session(), &racing::RaceSession::lineChanged, [&race, &seen](racing::LineState line) {
            seen.lines.push_back(line);
            seen.lineTexts << race.strip().lineLabel()->text();
        });
    }

    // The race's game, from its start to its tenth word, with the keyboard.
    void playTheRaceGame(GameWindows &windows)
    {
        RaceController &race = windows.race();
        ASSERT_TRUE(QTest::qWaitFor([&] { return race.racingGame() && windows.main().game().playing(); }, 20000));
        EXPECT_EQ(windows.main().game().boardNumber(), board);
        EXPECT_FALSE(race.countdown().isVisible());
        EXPECT_TRUE(race.strip().isVisible());
        QApplication::setActiveWindow(&windows.main());
        keyboardgame::playToTheEnd(windows.main(), finder);
    }

    // Both racers at the standings, each game whole and proved, every turn
    // once; the game's panel sends no score of it.
    void expectStandings(GameWindows &windows, const toolprocesses::Process &bo)
    {
        RaceController &race = windows.race();
        EXPECT_EQ(toolprocesses::waitExit(bo, 60s, turnLoop), 0) << bo.errors();
        ASSERT_TRUE(QTest::qWaitFor([&] { return race.window().page() == RaceWindow::Page::finish; }, 20000));
        EXPECT_TRUE(race.window().isVisible()) << "the standings come up by themselves";
        const race::RoomSnapshot &room = race.session().room();
        EXPECT_EQ(room.state, race::RoomState::finished);
        ASSERT_EQ(room.racers.size(), 2u);
        for (const race::RacerShown &racer : room.racers) {
            EXPECT_TRUE(racetexts::proved(racer)) << racer.name;
            ASSERT_EQ(racer.turns.size(), 10u) << racer.name;
            for (int seq = 1; seq <= 10; ++seq)
                EXPECT_EQ(racer.turns[static_cast<std::size_t>(seq - 1)].seq, seq) << racer.name;
        }
        const race::RacerShown &ann = room.racers.front();
        EXPECT_EQ(ann.name, "Ann");
        EXPECT_EQ(ann.total, windows.main().game().totalscore());
        EXPECT_EQ(race.window().standings()->topLevelItemCount(), 2);
        const std::string out = bo.output();
        EXPECT_NE(out.find("finished"), std::string::npos) << out;
        EXPECT_NE(out.find(" Ann "), std::string::npos) << out;

        auto *sendScore = windows.main().findChild<QWidget *>(QStringLiteral("button_sendscore"));
        ASSERT_NE(sendScore, nullptr);
        EXPECT_FALSE(sendScore->isVisible()) << "a race game is kept by the room, not posted";
        EXPECT_EQ(windows.main().noteLine().text(), RaceController::resultElsewhere());
    }

    testsupport::TempFolder folder;
    toolprocesses::ScoreServer server{QS_SERVER_PROGRAM, folder};
    RecordingDialogs dialogs;
    const BestWordFinder finder{builtInWordList().bytes};
};

void expectCountdown(const Seen &seen)
{
    ASSERT_FALSE(seen.countdown.isEmpty());
    EXPECT_TRUE(seen.countdown.front().startsWith(QStringLiteral("The race starts in ")))
        << seen.countdown.join('|').toStdString();
    EXPECT_EQ(seen.countdown.back(), QStringLiteral("Go!"));
    // Whole seconds down to 1, none skipped once the figures run.
    QStringList figures = seen.countdown.mid(1, seen.countdown.size() - 2);
    for (qsizetype i = 1; i < figures.size(); ++i)
        EXPECT_EQ(figures[i].toInt(), figures[i - 1].toInt() - 1) << seen.countdown.join('|').toStdString();
    if (!figures.isEmpty()) {
        EXPECT_EQ(figures.back(), QStringLiteral("1"));
        EXPECT_LE(figures.front().toInt(), RaceCountdown::figuresShown) << "3, 2, 1, whatever the room's wait";
    }
}

TEST_F(RaceGameTest, RaceFromTheMenuAgainstTheReferenceRacerToTheStandings)
{
    auto windows = open(server.base);
    Seen seen;
    std::optional<toolprocesses::Process> bo;
    openRoomAndStart(*windows, bo);
    ASSERT_TRUE(bo);
    watch(*windows, seen);
    playTheRaceGame(*windows);
    expectStandings(*windows, *bo);
    expectCountdown(seen);
    EXPECT_EQ(seen.rivalTurns, 10);
    EXPECT_TRUE(seen.stripTotals.isEmpty()) << seen.stripTotals.join(", ").toStdString();
    EXPECT_TRUE(windows->race().strip().lineLabel()->text().isEmpty())
        << "a finished race's stream ends without alarm: " << windows->race().strip().lineLabel()->text().toStdString();

    // REMATCH: the next room of the chain, the player its creator, the lobby
    // following it.
    RaceWindow &window = windows->race().window();
    const std::string finished = windows->race().session().room().room;
    window.rematchButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const race::RoomSnapshot &room = windows->race().session().room();
            return !room.room.empty() && room.room != finished && window.page() == RaceWindow::Page::lobby;
        },
        20000));
    EXPECT_EQ(window.roomLabel()->text(), QString::fromStdString(windows->race().session().room().room));
    EXPECT_EQ(windows->race().session().room().creator, windows->race().session().room().you);

    // Closed with the last race's strip still shown, the window saves its
    // own width, not the strip's.
    ASSERT_TRUE(windows->race().strip().isVisible());
    windows->main().close();
    const StoredSettings saved = settingsfile::read(windows->main().settingsPath(), windows->main().gameName());
    EXPECT_LE(saved.width, mainlayout::client::raceStrip.left());

    // A game of the player's own while waiting in the next room's lobby
    // keeps them in it: READY, sent after it, is taken.
    windows->main().StartGame1Click();
    windows->race().session().ready();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const race::RoomSnapshot &room = windows->race().session().room();
            return !room.racers.empty() && room.racers.front().ready;
        },
        20000))
        << window.messageLabel()->text().toStdString();
}

// The game's event stream is cut twice in mid-race: the strip says it is
// reconnecting, play goes on, and the standings hold every turn once.
TEST_F(RaceGameTest, CutLineReconnectsAndTheStandingsHoldEveryTurnOnce)
{
    CuttingProxy proxy(server.port, "/events ", {1500, 900});
    auto windows = open("http://127.0.0.1:" + std::to_string(proxy.port()) + "/");
    Seen seen;
    std::optional<toolprocesses::Process> bo;
    // The rival slow enough that the second cut comes before the finish.
    openRoomAndStart(*windows, bo, "1");
    ASSERT_TRUE(bo);
    watch(*windows, seen);
    playTheRaceGame(*windows);
    expectStandings(*windows, *bo);
    EXPECT_EQ(proxy.cutsMade(), 2);
    EXPECT_NE(std::ranges::find(seen.lines, racing::LineState::reconnecting), seen.lines.end());
    EXPECT_TRUE(seen.lineTexts.contains(racetexts::lineText(RaceLine::reconnecting)))
        << seen.lineTexts.join('|').toStdString();
    EXPECT_EQ(seen.rivalTurns, 10) << "resumed streams lose no word and repeat none";
    EXPECT_TRUE(seen.stripTotals.isEmpty()) << seen.stripTotals.join(", ").toStdString();
}

// A race link at start-up joins its room under the player's name; without a
// name the window asks for one first and joins nothing.
TEST_F(RaceGameTest, RaceLinkJoinsTheRoomOrAsksForTheNameFirst)
{
    const auto tokenFile = folder / "bo.token";
    const toolprocesses::Process create =
        rival({"create", "--name", rivalName.toStdString(), "--token-file", tokenFile.string()}, "create");
    ASSERT_EQ(toolprocesses::waitExit(create), 0) << create.errors();
    const std::string room = create.output().substr(0, create.output().find('\n'));

    struct Case {
        const char *what;
        QString name;
        bool joins;
    };
    for (const Case &c : {Case{"with a name", QStringLiteral("Ann"), true}, Case{"without one", QString(), false}}) {
        auto windows = open(server.base, c.name);
        windows->race().joinRoom(QString::fromStdString(room));
        RaceWindow &window = windows->race().window();
        EXPECT_TRUE(window.isVisible()) << c.what;
        if (c.joins) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return windows->race().session().room().racers.size() == 2; }, 20000))
                << c.what << ": " << window.messageLabel()->text().toStdString();
            EXPECT_EQ(window.page(), RaceWindow::Page::lobby) << c.what;
            EXPECT_EQ(windows->race().session().room().racers.back().name, "Ann");
            // Closing the window in the lobby walks out of the room: the
            // creator sees the room as it was before.
            window.closeButton()->click();
            const auto racersSeen = [&] {
                const toolprocesses::Process ready =
                    rival({"ready", room, "--token-file", tokenFile.string()}, "ready");
                toolprocesses::waitExit(ready, 20s, turnLoop);
                return ready.output();
            };
            std::string seen;
            for (int tries = 0; tries < 20 && seen != room + " open, 1 racers\n"; ++tries) {
                QTest::qWait(100);
                seen = racersSeen();
            }
            EXPECT_EQ(seen, room + " open, 1 racers\n") << c.what;
        } else {
            QTest::qWait(300);
            EXPECT_EQ(window.page(), RaceWindow::Page::start) << c.what;
            EXPECT_EQ(window.roomBox()->text(), QString::fromStdString(room)) << c.what;
            EXPECT_FALSE(windows->race().session().ticket()) << c.what;
        }
    }
}

// START GAME in mid-race is a game of the player's own: the racer leaves the
// room (the rival sees them out), the strip goes and the window gets its
// width back, and the new game's words go nowhere.
TEST_F(RaceGameTest, AnotherGameMidRaceLeavesTheRace)
{
    auto windows = open(server.base);
    const int widthBefore = windows->main().width();
    std::optional<toolprocesses::Process> bo;
    openRoomAndStart(*windows, bo);
    ASSERT_TRUE(bo);
    RaceController &race = windows->race();
    ASSERT_TRUE(QTest::qWaitFor([&] { return race.racingGame() && windows->main().game().playing(); }, 20000));
    EXPECT_GT(windows->main().width(), widthBefore) << "the window grows to show the strip";
    keyboardgame::playBestWord(windows->main(), finder);
    keyboardgame::playBestWord(windows->main(), finder);
    const auto annWords = [&race] {
        const auto &racers = race.session().room().racers;
        return racers.empty() ? 0 : racers.front().words;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return annWords() == 2; }, 20000));

    windows->main().StartGame1Click();
    EXPECT_FALSE(race.racingGame());
    EXPECT_FALSE(race.strip().isVisible());
    EXPECT_EQ(windows->main().width(), widthBefore);
    keyboardgame::playBestWord(windows->main(), finder);

    EXPECT_EQ(toolprocesses::waitExit(*bo, 60s, turnLoop), 0) << bo->errors();
    ASSERT_TRUE(QTest::qWaitFor([&] { return race.session().room().state == race::RoomState::finished; }, 20000));
    const race::RacerShown &ann = race.session().room().racers.front();
    EXPECT_TRUE(ann.left);
    EXPECT_EQ(ann.words, 2) << "only the race's own words were sent";
    EXPECT_FALSE(race.window().isVisible()) << "a player who walked out is not called back";
}

// A word the room refuses (here: the racer had left the room behind the
// game's back) takes the racer out: the reason is shown, the strip says so,
// and the game goes on to its end as practice.
TEST_F(RaceGameTest, RefusedWordTakesTheRacerOutAndTheGameGoesOnAsPractice)
{
    auto windows = open(server.base);
    std::optional<toolprocesses::Process> bo;
    openRoomAndStart(*windows, bo);
    ASSERT_TRUE(bo);
    RaceController &race = windows->race();
    ASSERT_TRUE(QTest::qWaitFor([&] { return race.racingGame() && windows->main().game().playing(); }, 20000));
    race.session().leave();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !race.session().room().racers.empty() && race.session().room().racers.front().left; }, 20000));

    keyboardgame::playBestWord(windows->main(), finder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return race.outOfRace(); }, 20000));
    EXPECT_EQ(race.strip().lineLabel()->text(), QStringLiteral("word 1 refused: out"));
    EXPECT_TRUE(race.window().messageLabel()->text().contains(QStringLiteral("Word 1 was refused")))
        << race.window().messageLabel()->text().toStdString();
    EXPECT_FALSE(race.window().isVisible()) << "play is not interrupted";
    keyboardgame::playToTheEnd(windows->main(), finder);
    EXPECT_EQ(windows->main().game().wordsdone(), 10);
    EXPECT_EQ(windows->main().noteLine().text(), QStringLiteral("Out of the race: this game was practice."));
    EXPECT_EQ(toolprocesses::waitExit(*bo, 60s, turnLoop), 0) << bo->errors();
    ASSERT_TRUE(QTest::qWaitFor([&] { return race.session().room().state == race::RoomState::finished; }, 20000));
    EXPECT_EQ(race.session().room().racers.front().words, 0);
}

} // namespace
