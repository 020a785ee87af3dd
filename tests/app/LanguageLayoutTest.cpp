// Every window and panel of the game holds its texts whole: in English, in
// the pseudo-language, whose texts run 40 % longer than English as the
// longest translations do, and in each shipped language with a translation. A picture of the main window in each is
// kept in the build folder for the eye.
#include "BestWord.h"
#include "Dialogs.h"
#include "ButtonComps.h"
#include "FlatPanel.h"
#include "GameReviewWindow.h"
#include "ScoreListPage.h"
#include "GameCore.h"
#include "GameReviewController.h"
#include "GameTestOptions.h"
#include "GameWindows.h"
#include "InstallProgressWindow.h"
#include "KeyboardGame.h"
#include "MainWindowProbe.h"
#include "PseudoTranslator.h"
#include "RaceCountdown.h"
#include "RaceRooms.h"
#include "RaceStrip.h"
#include "RaceWindow.h"
#include "TempFolder.h"
#include "TextFit.h"
#include "aboutform.h"
#include "builtinwordlist.h"
#include "helpform.h"
#include "highscoreform.h"
#include "multiplayerform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

namespace {

// The same seed goes into the options of each open(), so the board does not vary from one language
// to the next and a misfit can be reproduced.
constexpr unsigned seed = 2026;

// The test parameter names the language: "english" installs nothing, "pseudo" installs the
// PseudoTranslator, and any other value names a catalogue among the resources. The windows are
// locals of the test bodies, so they are gone before TearDown takes the translator away and before
// the folder and dialogs are destroyed.
class LanguageLayoutTest : public testing::TestWithParam<std::string> {
protected:
    // The translator has to be in place before a test body creates a window, because translate()
    // looks a text up at the moment it is called. A fatal failure here makes googletest skip the
    // body.
    void SetUp() override
    {
        if (pseudo()) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        } else if (GetParam() != "english") {
            // "de" loads :/i18n/quarnelsolo_de, to which Qt adds .qm by itself. Without the
            // assertion a missing catalogue would leave the texts in English and the test could
            // pass without having measured the language.
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/quarnelsolo_") + QString::fromStdString(GetParam())));
            ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        }
    }
    // Removing a translator that was never installed does nothing but return false, so both can be
    // removed whatever SetUp did or failed to do.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&catalogue);
    }

    bool pseudo() const { return GetParam() == "pseudo"; }

    std::unique_ptr<GameWindows> open()
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = seed;
        // The address is a loopback port where nothing is expected to listen, so these tests need
        // no server.
        auto windows = std::make_unique<GameWindows>(options, QStringLiteral("http://127.0.0.1:9/"));
        windows->main().show();
        // Qt gives the keyboard focus only to a widget in the active window, and the tests go on
        // to press keys.
        QApplication::setActiveWindow(&windows->main());
        return windows;
    }

    // The window as the player sees it now, texts whole.
    void expectFits(QWidget &window, const std::string &state)
    {
        // Showing the window and then handling the pending events lets layouts and resizes settle;
        // measured earlier, widgets could still have their old sizes. Comparing the description
        // with an empty string makes a failure print the misfits themselves.
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(textfit::describe(textfit::misfits(window)), "") << GetParam() << ", " << state;
    }

    PseudoTranslator translator;
    QTranslator catalogue; // a shipped language's
    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    BestWordFinder finder{builtInWordList().bytes};
};

// One window goes through its states in order: the game has to be played out before the game-over
// panel shows, and each later panel is hidden again before the next step.
TEST_P(LanguageLayoutTest, MainWindowWithEachPanel)
{
    auto windows = open();
    Tmain &window = windows->main();
    expectFits(window, "at start");
    keyboardgame::key(window, Qt::Key_F2);
    expectFits(window, "a game under way");
    const MainControls &controls = controlsOf(window);
    if (controls.panel_name->isVisible())
        expectFits(window, "the name panel");
    keyboardgame::playToTheEnd(window, finder);
    ASSERT_TRUE(controls.panel_cleared->isVisible());
    expectFits(window, "the game-over panel");

    // The panels are put up directly through the seams, so no score has to be posted, and no
    // posting has to fail, for their texts to be measured.
    GameOverSeam &gameOver = window;
    gameOver.noteLine().setText(QCoreApplication::translate("HighScoreController", "Posting Failed."));
    gameOver.showWaitPanel();
    // The dots are added after the translation and so count towards the width that has to fit.
    gameOver.setWaitCaption(QCoreApplication::translate("HighScoreController", "Posting Score, Please Wait")
                            + QStringLiteral("....."));
    expectFits(window, "the wait panel");
    gameOver.hideWaitPanel();

    UpdatePanelSeam &update = window;
    update.showUpdatePanel();
    expectFits(window, "the update panel");
    update.showUpdateUnderWay();
    expectFits(window, "the update under way");
    update.hideUpdatePanel();

    const QString picture = QDir(QStringLiteral(QS_ARTEFACT_DIR))
                                .filePath(QStringLiteral("main-window-%1.png").arg(QString::fromStdString(GetParam())));
    // QPixmap::save() creates no folders, so the path is made first; mkpath() also succeeds when
    // it exists already.
    QDir().mkpath(QStringLiteral(QS_ARTEFACT_DIR));
    EXPECT_TRUE(window.grab().save(picture)) << picture.toStdString();
}

TEST_P(LanguageLayoutTest, SecondaryWindows)
{
    auto windows = open();
    Tmain &window = windows->main();
    keyboardgame::key(window, Qt::Key_F2);
    // The finished game gives the tally and the game review below something to show.
    keyboardgame::playToTheEnd(window, finder);

    expectFits(windows->tallylist(), "the tally");
    expectFits(windows->about(), "about");
    expectFits(windows->multiplayer(), "multiplayer");
    Thelp &help = windows->help();
    expectFits(help, "help");
    // The buttons are found by type at any depth, so a topic added to the help window is measured
    // without a change here.
    for (TSelButton *topic : help.findChildren<TSelButton *>()) {
        topic->click();
        expectFits(help, "help topic " + topic->objectName().toStdString());
    }

    Thighscore &scores = windows->highscore();
    scorelist::ScoreList list;
    list.heading = "Quarnel Solo High Scores";
    list.notes = {"Scores of the last 30 days."};
    // Ten times W, a very wide letter in proportional fonts, strains the name column.
    list.rows.push_back({"1", "WWWWWWWWWW", "12/31/26", "1500", "QUARTZIEST", "155"});
    list.rows.push_back({"2", "Zed", "1/1/26", "500", "QUARTZ", "55"});
    list.links.push_back({"Older scores", "http://127.0.0.1:9/older"});
    scores.showList(list);
    expectFits(scores, "the high-score list");

    windows->review().GameReview1Click();
    expectFits(windows->review().reviewWindow(), "the game review");

    InstallProgressWindow progress(QStringLiteral("1.2.3"));
    expectFits(progress, "the install progress");
}

TEST_P(LanguageLayoutTest, RaceWindowsOnEveryPage)
{
    using raceroom::Racer;
    QPixmap background(32, 32);
    background.fill(QColor(236, 230, 198));
    // One window is led through its pages by handing it made-up rooms, so no race has to be run.
    RaceWindow race(background, QStringLiteral("http://127.0.0.1:9/"));
    race.showStart(QStringLiteral("Ann"));
    expectFits(race, "the race's start page");
    race.showRefusal(QCoreApplication::translate("RaceWindow", "Type your name first: the other racers see it."));
    expectFits(race, "a refusal on the start page");

    const QString link = QStringLiteral("quarnelsolo:race/") + QString::fromStdString(raceroom::name);
    const QString page = QStringLiteral("http://127.0.0.1:9/race/") + QString::fromStdString(raceroom::name);
    const Racer ann{1, "Ann"};
    const Racer bo{2, "Bo", true};
    race.showRoom(raceroom::room(race::RoomState::open, {ann}), 1, link, page);
    expectFits(race, "the lobby, alone");
    race.showRoom(raceroom::room(race::RoomState::open, {ann, bo}), 2, link, page);
    expectFits(race, "the lobby, joined");
    const Racer annDone{1, "Ann", false, false, 10, 480, true};
    const Racer boOut{2, "Bo", false, true, 4, 120, true, 3};
    race.showRoom(raceroom::room(race::RoomState::finished, {annDone, boOut}), 1, link, page);
    expectFits(race, "the standings");
    race.showRoom(raceroom::room(race::RoomState::expired, {ann}), 1, link, page);
    expectFits(race, "a room that closed");

    // The board is declared before the strip and the countdown, its children, so they are
    // destroyed first and detach themselves. In the opposite order the board would delete objects
    // that live on the stack.
    QWidget board;
    board.resize(483, 403);
    RaceStrip strip(&board);
    strip.setGeometry(0, 0, 200, 403);
    strip.showLine(RaceLine::reconnecting);
    const Racer annRunning{1, "Ann", false, false, 3, 140};
    const Racer boRunning{2, "Bo", false, true, 2, 90};
    strip.showRoom(raceroom::room(race::RoomState::running, {annRunning, boRunning}), 1);
    expectFits(board, "the race strip");

    RaceCountdown countdown(&board);
    countdown.showCountdown(3);
    expectFits(board, "the countdown");
}

// The game's message boxes, each with a message of the game's, while it
// waits for its answer.
TEST_P(LanguageLayoutTest, MessageBoxes)
{
    const QString boxes[] = {
        QCoreApplication::translate("HighScoreController", "Posting Failed."),
        QCoreApplication::translate("GameWindows", anotherCopyRunning),
        QCoreApplication::translate("GameTexts", "Word must be at least three letters."),
        QCoreApplication::translate("Ttallylist", "Are you sure you want to reset the Tally?"),
        QCoreApplication::translate("DictionaryGuard", "The word list copy %1 was changed while the game ran.")
                .arg(QStringLiteral("/home/ann/.cache/quarnelsolo/English.dic"))
            + u'\n' + QCoreApplication::translate("DictionaryGuard", "It has been written again."),
    };
    MessageBoxDialogs real(nullptr);
    int checked = 0;
    for (const QString &text : boxes) {
        // The box is chosen by its place in the array: entry 3, the tally reset, is the question.
        // This needs the loop to run by reference, and the index must follow if the entries are
        // reordered.
        const bool question = &text == &boxes[3];
        // The check is queued before the box opens, because the call below returns only once the
        // box is closed. The box's own event loop runs the check, which closes it.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(textfit::describe(textfit::misfits(*box)), "") << GetParam() << ", box: " << text.toStdString();
            ++checked;
            box->close();
        });
        if (question)
            real.confirm(text);
        else
            real.showMessage(text);
    }
    // The count shows that each of the five boxes really was up and measured; a check that found
    // no box ends early without counting.
    EXPECT_EQ(checked, static_cast<int>(std::size(boxes)));
}

// The four tests run for eight languages, 32 runs in all. The value also becomes part of the
// test's name, where googletest accepts letters, digits and underscores: "pt_BR" works, "pt-BR"
// would not.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayoutTest,
                         testing::Values("english", "pseudo", "de", "fr", "es", "pt_BR", "nl", "pl"),
                         [](const testing::TestParamInfo<std::string> &language) { return language.param; });

} // namespace
