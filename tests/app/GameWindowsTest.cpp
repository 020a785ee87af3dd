#include "BestWord.h"
#include "GameCore.h"
#include "GameWindows.h"
#include "PictureBox.h"
#include "ButtonComps.h"
#include "PictureButton.h"
#include "GameTestOptions.h"
#include "KeyboardGame.h"
#include "MainWindowProbe.h"
#include "URL.h"
#include "aboutform.h"
#include "helpform.h"
#include "highscoreform.h"
#include "builtinwordlist.h"
#include "multiplayerform.h"
#include "TempFolder.h"
#include "buildsettings.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

class GameWindowsTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> open(const std::string &settings = {})
    {
        if (!settings.empty())
            folder.write("quarnelsolo.ini", settings);
        const TmainOptions options = gameTestOptions(folder, dialogs, &heard);
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        return windows;
    }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    QStringList heard;
};

// Every window is created hidden; the secondary ones carry their captions.
TEST_F(GameWindowsTest, SecondaryWindowsStartHiddenWithTheirCaptions)
{
    auto windows = open();
    struct Case {
        QWidget *window;
        const char *caption;
    } cases[] = {{&windows->tallylist(), "Quarnel Solo - Tally List"},
                 {&windows->about(), "Quarnel Solo - About"},
                 {&windows->help(), "Quarnel Solo - Help File"},
                 {&windows->highscore(), "Quarnel Solo - High Scores"},
                 {&windows->multiplayer(), "Quarnel Solo - Multiplayer"}};
    for (const Case &c : cases) {
        EXPECT_FALSE(c.window->isVisible()) << c.caption;
        EXPECT_EQ(c.window->windowTitle(), QString::fromLatin1(c.caption));
    }
}

// A start makes none of the windows shown from the menus but the tally's;
// the first showing makes one, and later ones show the same window.
TEST_F(GameWindowsTest, MenuWindowsAreMadeWhenFirstAskedFor)
{
    const auto windowsOfClass = [](const char *className) {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += window->inherits(className);
        return count;
    };
    // Nothing listens on the discard port of loopback: the list fails at once.
    GameWindows windows(gameTestOptions(folder, dialogs, &heard), QStringLiteral("http://127.0.0.1:9/"));
    windows.main().show();
    const MainControls &controls = controlsOf(windows.main());
    const struct {
        const char *className;
        QAction *menuItem;
    } cases[] = {{"Thighscore", controls.ViewHighScoreList1},
                 {"Tabout", controls.About1},
                 {"Thelp", controls.Help2},
                 {"Tmultiplayer", controls.MultiplayerQuarnel1}};
    for (const auto &[className, menuItem] : cases)
        EXPECT_EQ(windowsOfClass(className), 0) << className << " made at start-up";
    for (const auto &[className, menuItem] : cases) {
        for (int ask = 1; ask <= 2; ++ask) {
            menuItem->trigger();
            EXPECT_EQ(windowsOfClass(className), 1) << className << ", ask " << ask;
        }
    }
    EXPECT_TRUE(windows.highscore().isVisible());
    EXPECT_TRUE(windows.about().isVisible());
    EXPECT_TRUE(windows.help().isVisible());
    EXPECT_TRUE(windows.multiplayer().isVisible());
}

// The menus show each window without blocking the game, and Done hides it.
TEST_F(GameWindowsTest, MenusOpenWindowsBesideARunningGame)
{
    auto windows = open();
    Tmain &main = windows->main();
    controlsOf(main).button_start->clicked();
    controlsOf(main).Help2->trigger();
    controlsOf(main).About1->trigger();
    controlsOf(main).MultiplayerQuarnel1->trigger();
    controlsOf(main).TallyList1->trigger();
    EXPECT_TRUE(windows->help().isVisible());
    EXPECT_TRUE(windows->about().isVisible());
    EXPECT_TRUE(windows->multiplayer().isVisible());
    EXPECT_TRUE(windows->tallylist().isVisible());
    EXPECT_FALSE(windows->help().isModal());
    EXPECT_TRUE(main.game().playing());
    main.game().Timer2Timer();
    EXPECT_EQ(controlsOf(main).label_timer->text(), QStringLiteral("Time: 0:24")) << "the clock goes on behind them";

    auto *done = windows->help().button_done;
    ASSERT_NE(done, nullptr);
    QTest::mouseClick(done, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(windows->help().isVisible());
    EXPECT_TRUE(windows->about().isVisible());
}

// The logo opens the maker's site through the about window's link, even
// when the about window was never shown.
TEST_F(GameWindowsTest, LogoOpensMakersSite)
{
    QStringList opened;
    ScopedLinkOpener recorder([&opened](const QString &address) {
        opened << address;
        return true;
    });
    auto windows = open();
    QTest::mouseClick(controlsOf(windows->main()).image_logo, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), windows->about().URL1->fullAddress());
    EXPECT_TRUE(opened.front().startsWith(QStringLiteral("http://")));
    EXPECT_FALSE(windows->about().isVisible());
}

// The logo is a link for the keyboard and for screen readers as well: Tab
// reaches it, Return and Space open the site, and it is read as a link.
TEST_F(GameWindowsTest, LogoIsALinkForKeysAndScreenReaders)
{
    QStringList opened;
    ScopedLinkOpener recorder([&opened](const QString &address) {
        opened << address;
        return true;
    });
    auto windows = open();
    PictureBox *logo = controlsOf(windows->main()).image_logo;
    EXPECT_TRUE(logo->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(logo);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Link);
    EXPECT_TRUE(reader->text(QAccessible::Name).contains(QString::fromLatin1(buildsettings::makerSite)));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        logo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(logo, key);
    }
    const QString site = windows->about().URL1->fullAddress();
    EXPECT_EQ(opened, QStringList({site, site}));
}

// "entered" greets the player at start-up only while sounds are on, and the
// switch counts from the very next sound.
TEST_F(GameWindowsTest, SoundsFollowThePlaySoundsSwitch)
{
    {
        auto windows = open("[quarnelsolo]\nSounds=no\n");
        EXPECT_TRUE(heard.isEmpty());
        controlsOf(windows->main()).PlaySounds1->trigger();
        windows->main().game().button_startClick();
        EXPECT_EQ(heard, QStringList{QStringLiteral("turn")});
    }
    heard.clear();
    folder.write("quarnelsolo.ini", "[quarnelsolo]\nSounds=yes\n");
    auto windows = open();
    EXPECT_EQ(heard, QStringList{QStringLiteral("entered")});
}

} // namespace

// Two copies of the game on one settings folder: the second is told at
// start, each finishes a game, and neither's save costs the other's game:
// the tally file and each copy's tally list end with both, also after each
// copy's save at its end. A copy started after both is told nothing.
TEST_F(GameWindowsTest, TwoCopiesOnOneFolderKeepBothCopiesGames)
{
    const BestWordFinder finder(builtInWordList().bytes);
    RecordingDialogs firstSaid, secondSaid, laterSaid;
    const auto start = [this](RecordingDialogs &said, unsigned seed) {
        TmainOptions options = gameTestOptions(folder, said);
        options.seed = seed;
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return windows;
    };
    const auto playOne = [&finder](GameWindows &windows, const QString &name) {
        QApplication::setActiveWindow(&windows.main());
        windows.main().button_namecancelClick();
        windows.main().setScoreName(name);
        windows.main().StartGame1Click();
        keyboardgame::playToTheEnd(windows.main(), finder);
        return windows.main().game().totalscore();
    };
    const auto names = [](const TallyBook &book) {
        std::multiset<std::string> all;
        for (int place = 1; place <= TallyBook::Places; ++place)
            if (!book.nameText(place).empty())
                all.insert(book.nameText(place));
        return all;
    };
    const std::multiset<std::string> both{"First", "Second"};
    const std::filesystem::path tally = folder / "quarnelsolotally.tld";

    auto first = start(firstSaid, 101);
    auto second = start(secondSaid, 202);
    EXPECT_TRUE(firstSaid.said.isEmpty()) << firstSaid.said.join('\n').toStdString();
    EXPECT_EQ(secondSaid.said, QStringList{QStringLiteral("message: ") + QString::fromLatin1(anotherCopyRunning)});

    playOne(*first, QStringLiteral("First"));
    playOne(*second, QStringLiteral("Second"));
    EXPECT_EQ(names(readTally(tally)), both);
    EXPECT_EQ(readTally(tally).statisticText(TallyBook::GamesStarted), "2");
    EXPECT_EQ(names(second->tallylist().book()), both);
    EXPECT_FALSE(second->tallylist().label_name[1]->text().isEmpty()) << "its list shows them";

    first.reset(); // its save at the end had only its own game in memory
    EXPECT_EQ(names(readTally(tally)), both);
    second.reset();
    EXPECT_EQ(names(readTally(tally)), both);
    EXPECT_EQ(readTally(tally).statisticText(TallyBook::GamesStarted), "2");

    auto later = start(laterSaid, 303);
    EXPECT_TRUE(laterSaid.said.isEmpty()) << laterSaid.said.join('\n').toStdString();
    EXPECT_EQ(names(later->tallylist().book()), both);
}
