// Today's board, the starting board of the command line and CHALLENGE, in
// the game's windows: the board each deals, what the game-over panel names,
// which game counts for the day, and what the clipboard receives.
#include "BoardNumberController.h"
#include "ChallengeController.h"
#include "CommandLine.h"
#include "DailyBoard.h"
#include "FlatPanel.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "KeyboardGame.h"
#include "MainWindowProbe.h"
#include "PictureButton.h"
#include "NameEdit.h"
#include "PlayedDays.h"
#include "PoliteAnnouncer.h"
#include "StartingBoard.h"
#include "TodayBoardController.h"
#include "builtinwordlist.h"
#include "TempFolder.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::chrono;

constexpr year_month_day december16{year(2026), month(12), day(16)};

class TodayBoardTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> open()
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = 11;
        options.today = [this] { return today; };
        auto windows = std::make_unique<GameWindows>(options, QStringLiteral("http://127.0.0.1:9/"));
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return windows;
    }

    QString boardLine(GameWindows &windows) { return windows.boardNumbers().numberLabel()->text(); }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    year_month_day today = december16;
    BestWordFinder finder{builtInWordList().bytes};
};

} // namespace

// File > Play Today's Board deals the day's board; the first finished game on
// it counts and is kept, a second is practice (also after a restart), a
// game on another board names its number only, and the next day's board
// counts again.
TEST_F(TodayBoardTest, FirstFinishedGameOfTheDayCountsAndLaterOnesArePractice)
{
    {
        auto windows = open();
        Tmain &window = windows->main();
        QAction *play = windows->todayBoard().playTodayAction();
        const QList<QAction *> items = window.menu(MenuPlace::file).actions();
        ASSERT_GE(items.size(), 3);
        EXPECT_EQ(items.at(2), play);
        EXPECT_EQ(play->text(), QStringLiteral("Play Today's Board"));

        play->trigger();
        ASSERT_TRUE(window.game().playing());
        EXPECT_EQ(window.game().boardNumber(), dailyBoardNumber(december16));
        // An abandoned game is no finished one.
        keyboardgame::playBestWord(window, finder);
        play->trigger();
        EXPECT_EQ(window.game().wordsdone(), 0);
        keyboardgame::playToTheEnd(window, finder);
        EXPECT_TRUE(controlsOf(window).panel_cleared->isVisible());
        EXPECT_EQ(boardLine(*windows), QStringLiteral("Today's Board, 2026-12-16"));
        EXPECT_TRUE(windows->todayBoard().finishedCounts());
        EXPECT_EQ(windows->todayBoard().finishedDay(), "2026-12-16");
        EXPECT_EQ(testsupport::readFile(folder / "quarnelsolodays.txt"), "2026-12-16\n");

        play->trigger();
        keyboardgame::playToTheEnd(window, finder);
        EXPECT_EQ(boardLine(*windows), QStringLiteral("Today's Board, 2026-12-16 (practice)"));
        EXPECT_FALSE(windows->todayBoard().finishedCounts());

        window.game().playBoardNumber(5);
        keyboardgame::playToTheEnd(window, finder);
        EXPECT_EQ(boardLine(*windows), QStringLiteral("Board Number 5"));
        EXPECT_EQ(windows->todayBoard().finishedDay(), "");
        window.close();
    }
    {
        auto windows = open();
        windows->todayBoard().playTodayAction()->trigger();
        keyboardgame::playToTheEnd(windows->main(), finder);
        EXPECT_EQ(boardLine(*windows), QStringLiteral("Today's Board, 2026-12-16 (practice)"));
        windows->main().close();
    }
    today = year_month_day{sys_days(december16) + days(1)};
    auto windows = open();
    windows->todayBoard().playTodayAction()->trigger();
    EXPECT_EQ(windows->main().game().boardNumber(), dailyBoardNumber(today));
    keyboardgame::playToTheEnd(windows->main(), finder);
    EXPECT_EQ(boardLine(*windows), QStringLiteral("Today's Board, 2026-12-17"));
    EXPECT_TRUE(windows->todayBoard().finishedCounts());
    EXPECT_EQ(testsupport::readFile(folder / "quarnelsolodays.txt"), "2026-12-16\n2026-12-17\n");
}

// A days file that can be neither read nor written (a folder at its name):
// the player is told once in the run, not after every game, and the day is
// still kept for the run, so a second game is practice.
TEST_F(TodayBoardTest, AnUnusableDaysFileIsToldOnceAndTheDayKeptForTheRun)
{
    std::filesystem::create_directory(folder / "quarnelsolodays.txt");
    auto windows = open();
    for (const char *line : {"Today's Board, 2026-12-16", "Today's Board, 2026-12-16 (practice)"}) {
        windows->todayBoard().playTodayAction()->trigger();
        keyboardgame::playToTheEnd(windows->main(), finder);
        EXPECT_EQ(boardLine(*windows), QString::fromUtf8(line));
    }
    const QStringList errors = dialogs.said.filter(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 1) << dialogs.said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("error: The days already played are not known")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("quarnelsolodays.txt"))) << errors[0].toStdString();
    windows->main().close();
}

// A game begun on a day's board that ends after midnight (UTC) is still
// that day's game.
TEST_F(TodayBoardTest, GameEndingPastMidnightKeepsItsDay)
{
    auto windows = open();
    windows->todayBoard().playTodayAction()->trigger();
    keyboardgame::playBestWord(windows->main(), finder);
    today = year_month_day{sys_days(december16) + days(1)};
    keyboardgame::playToTheEnd(windows->main(), finder);
    EXPECT_EQ(boardLine(*windows), QStringLiteral("Today's Board, 2026-12-16"));
    EXPECT_TRUE(windows->todayBoard().finishedCounts());
}

// CHALLENGE sits on the game-over panel in the style of its other buttons
// and copies the board, the score and both links.
TEST_F(TodayBoardTest, ChallengeCopiesBoardScoreAndLinks)
{
    auto windows = open();
    Tmain &window = windows->main();
    PictureButton *challenge = windows->challenge().challengeButton();
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->parentWidget(), controlsOf(window).panel_cleared);
    EXPECT_EQ(challenge->caption(), QStringLiteral("CHALLENGE"));
    EXPECT_EQ(challenge->height(), controlsOf(window).button_cancel->height());
    EXPECT_FALSE(challenge->geometry().intersects(controlsOf(window).button_cancel->geometry()));
    EXPECT_TRUE(controlsOf(window).panel_cleared->rect().contains(challenge->geometry()));

    window.game().playBoardNumber(4242);
    keyboardgame::playToTheEnd(window, finder);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(challenge, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QStringLiteral("Quarnel Solo challenge: I scored %1 on board 4242. Can you beat it?\n"
                                     "Play the board: quarnelsolo:board/4242\n"
                                     "See the results: http://127.0.0.1:9/board/4242\n")
                          .arg(window.game().totalscore()));

    windows->todayBoard().playTodayAction()->trigger();
    keyboardgame::playToTheEnd(window, finder);
    QTest::mouseClick(challenge, Qt::LeftButton);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("on Today's Board, 2026-12-16 (board %1).").arg(dailyBoardNumber(december16))));
}

// CHALLENGE says what it did on the panel, in a line whose accessible name
// changes with it; the
// next finished game's panel starts without the line.
TEST_F(TodayBoardTest, ChallengeSaysOnThePanelAndToScreenReadersWhatItDid)
{
    auto windows = open();
    Tmain &window = windows->main();
    window.game().playBoardNumber(4242);
    keyboardgame::playToTheEnd(window, finder);
    QLabel &note = window.noteLine();
    EXPECT_TRUE(note.text().isEmpty());
    QStringList announced;
    QObject::connect(&windows->challenge().announcer(), &PoliteAnnouncer::announced,
                     [&announced](const QString &text) { announced << text; });

    QTest::mouseClick(windows->challenge().challengeButton(), Qt::LeftButton);

    const QString said = QStringLiteral("Challenge copied: paste it to a friend.");
    EXPECT_EQ(note.text(), said);
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.parentWidget(), controlsOf(window).panel_cleared);
    EXPECT_TRUE(controlsOf(window).panel_cleared->rect().contains(note.geometry()));
    for (QWidget *button : {static_cast<QWidget *>(windows->challenge().challengeButton()),
                            static_cast<QWidget *>(controlsOf(window).button_cancel),
                            static_cast<QWidget *>(controlsOf(window).button_sendscore)})
        EXPECT_FALSE(note.geometry().intersects(button->geometry())) << button->objectName().toStdString();
    // The offscreen platform has no accessibility bridge to hear the label's
    // change: what a reader is then told is the label's accessible name.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&note);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), said);
    EXPECT_FALSE(spoken->state().invisible);
    // Said at once, wherever the reader's focus is; twice when asked twice.
    QTest::mouseClick(windows->challenge().challengeButton(), Qt::LeftButton);
    EXPECT_EQ(announced, QStringList({said, said}));

    window.game().playBoardNumber(4243);
    keyboardgame::playToTheEnd(window, finder);
    EXPECT_TRUE(note.text().isEmpty()) << "a new game's panel has no old news";
}

// The command line's board: a link or --board starts a game on it, --today
// on the day's board, once the name panel is closed; a malformed one is told
// once and nothing starts: the player is greeted as usual.
TEST_F(TodayBoardTest, CommandLineBoardStartsTheGameOrSaysWhatIsWrong)
{
    const struct {
        QStringList arguments;
        std::optional<std::uint32_t> board; // none: no game started
        const char *said;                   // a message, or null
    } cases[] = {
        {{"quarnelsolo:board/4242"}, 4242u, nullptr},
        {{"--board", "77"}, 77u, nullptr},
        {{"--today"}, dailyBoardNumber(december16), nullptr},
        {{}, std::nullopt, nullptr},
        {{"quarnelsolo:board/x"}, std::nullopt, "names no board"},
        {{"--board", "4294967296"}, std::nullopt, "--board needs a board number"},
    };
    for (const auto &c : cases) {
        dialogs.said.clear();
        auto windows = open();
        startAskedBoard(parseCommandLine(QStringList{"quarnelsolo"} + c.arguments), windows->main(),
                        windows->todayBoard());
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_FALSE(windows->main().game().playing()) << shown << ": the name panel asks first";
        EXPECT_TRUE(controlsOf(windows->main()).panel_name->isVisible()) << shown;
        if (c.board)
            QTest::mouseClick(controlsOf(windows->main()).button_namedone, Qt::LeftButton);
        EXPECT_EQ(windows->main().game().playing(), c.board.has_value()) << shown;
        if (c.board)
            EXPECT_EQ(windows->main().game().boardNumber(), c.board) << shown;
        else
            EXPECT_TRUE(controlsOf(windows->main()).panel_name->isVisible()) << shown;
        if (c.said) {
            ASSERT_EQ(dialogs.said.size(), 1) << shown;
            EXPECT_TRUE(dialogs.said.front().contains(QString::fromUtf8(c.said))) << dialogs.said.front().toStdString();
        } else {
            EXPECT_TRUE(dialogs.said.isEmpty()) << shown;
        }
    }
}

// A friend who follows a board link is asked for a name as at every start;
// the board is dealt when the panel is closed (DONE or CANCEL), or by any
// other start in the meantime, and only once. The finished game's tally
// entry carries the name in the game-over box, also one typed there later,
// in the saved file too.
TEST_F(TodayBoardTest, LinkedBoardAsksForTheNameFirstAndTheTallyKeepsTheGameOverName)
{
    const struct {
        const char *closing;
        std::function<void(Tmain &)> close;
        QString greeted;
    } cases[] = {
        {"DONE by Return",
         [](Tmain &w) {
             QTest::keyClicks(controlsOf(w).edit_aname, QStringLiteral("Zoe"));
             QTest::keyClick(controlsOf(w).edit_aname, Qt::Key_Return);
         },
         QStringLiteral("Good Luck Zoe")},
        {"CANCEL", [](Tmain &w) { QTest::mouseClick(controlsOf(w).button_namecancel, Qt::LeftButton); },
         QStringLiteral("Good Luck Guest")},
        {"START GAME", [](Tmain &w) { QTest::mouseClick(controlsOf(w).button_start, Qt::LeftButton); },
         QStringLiteral("Good Luck Guest")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closing);
        testsupport::TempFolder own;
        TmainOptions options = gameTestOptions(own, dialogs);
        options.seed = 11;
        auto windows = std::make_unique<GameWindows>(options, QStringLiteral("http://127.0.0.1:9/"));
        Tmain &window = windows->main();
        startAskedBoard(parseCommandLine({"quarnelsolo", "quarnelsolo:board/4242"}), window, windows->todayBoard());
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(controlsOf(window).panel_name->isVisible());
        EXPECT_FALSE(window.game().playing());
        c.close(window);
        ASSERT_TRUE(window.game().playing());
        EXPECT_EQ(window.game().boardNumber(), 4242u);
        EXPECT_EQ(controlsOf(window).label_name->text(), c.greeted);
        EXPECT_EQ(windows->tallylist().book().statisticText(1), "1");

        keyboardgame::playToTheEnd(window, finder);
        const Ttallylist &tally = windows->tallylist();
        ASSERT_EQ(tally.book().newestPlace(), 1);
        EXPECT_EQ(QString::fromStdString(tally.book().nameText(1)), window.name());
        NameEdit *box = controlsOf(window).edit_name;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Ann"));
        EXPECT_EQ(tally.book().nameText(1), "Ann");
        EXPECT_TRUE(QTest::qWaitFor([&] { return readTally(tally.file().path()).nameText(1) == "Ann"; }, 5000))
            << "kept on disk once the typing pauses";

        window.ChangeName1Click();
        window.button_namedoneClick();
        EXPECT_FALSE(window.game().playing()) << "the link's board was dealt once";
        EXPECT_EQ(tally.book().statisticText(1), "1");
    }
}
