#include "BoardPaintBox.h"
#include "GameCore.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "GameWindows.h"
#include "PictureButton.h"
#include "TallyFile.h"
#include "WinColor.h"
#include "TempFolder.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

class AcceptEverything : public WordChecker {
public:
    bool IsWord(const std::string &) override { return true; }
};

// The tally list inside the whole game: every window built as at start-up.
class TallyGameTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> start()
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = 77;
        options.wordChecker = &words;
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        return windows;
    }

    // Takes the top tile of each of the first `letters` columns that hold one.
    static void takeTopTiles(Tmain &window, int letters)
    {
        for (int column = 1; column <= 12 && letters > 0; ++column) {
            for (int row = 1; row <= 10; ++row) {
                if (window.game().board()[column][row] == 0)
                    continue;
                QTest::mouseClick(controlsOf(window).paintbox_board, Qt::LeftButton, {},
                                  QPoint((column - 1) * 40 + 20, (row - 1) * 40 + 20));
                --letters;
                break;
            }
        }
    }

    TempFolder folder;
    fs::path tallyPath = folder / "quarnelsolotally.tld";
    RecordingDialogs dialogs;
    AcceptEverything words;
};

// The tally file sits beside the settings file and is written at the end.
TEST_F(TallyGameTest, TallyFileLivesBesideTheSettingsFile)
{
    auto windows = start();
    EXPECT_EQ(windows->tallylist().file().path(), tallyPath);
    EXPECT_EQ(QString::fromStdString(tallyPath.parent_path().string()) + QStringLiteral("/quarnelsolo.ini"),
              windows->main().settingsPath());
    windows.reset();
    EXPECT_TRUE(fs::exists(tallyPath));
}

// View > Tally List shows the window over the main window without making it
// modal; DONE hides it.
TEST_F(TallyGameTest, ViewTallyListShowsItModeless)
{
    auto windows = start();
    Ttallylist &tally = windows->tallylist();
    ASSERT_FALSE(tally.isVisible());
    controlsOf(windows->main()).TallyList1->trigger();
    EXPECT_TRUE(tally.isVisible());
    EXPECT_FALSE(tally.isModal());
    const QPoint offset = tally.frameGeometry().center() - windows->main().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << "first shown over the centre of the main window";
    QTest::mouseClick(tally.button_done, Qt::LeftButton);
    EXPECT_FALSE(tally.isVisible());
}

// A whole game: the start counts at once, the best word and the total reach
// the tally, the new entry is marked until the next run.
TEST_F(TallyGameTest, FinishedGameReachesTheTally)
{
    auto windows = start();
    Tmain &game = windows->main();
    Ttallylist &tally = windows->tallylist();
    QTest::mouseClick(controlsOf(game).button_start, Qt::LeftButton);
    EXPECT_EQ(tally.mylabel_[1]->text(), QStringLiteral("1"));
    for (int word = 1; word <= 10; ++word) {
        takeTopTiles(game, 3);
        QTest::mouseClick(controlsOf(game).button_done, Qt::LeftButton);
        ASSERT_EQ(game.game().wordsdone(), word);
    }
    ASSERT_FALSE(game.game().playing());
    const QString total = QString::number(game.game().totalscore());
    EXPECT_EQ(tally.label_high[1]->text(), total);
    EXPECT_EQ(tally.label_name[1]->text(), QStringLiteral("Guest"));
    EXPECT_EQ(tally.label_high[1]->palette().color(QPalette::WindowText), winColor(palette::red));
    EXPECT_EQ(tally.mylabel_[3]->text(), QString::fromStdString(game.game().bestword()) + QStringLiteral(" (")
                                             + QString::number(game.game().bestscore()) + QLatin1Char(')'));

    windows.reset();
    windows = start();
    Ttallylist &again = windows->tallylist();
    EXPECT_EQ(again.label_high[1]->text(), total);
    EXPECT_EQ(again.label_high[1]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(again.label_high[1]->font().bold());
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
}

// Statistics that are no numbers do not stop play: the game starts, a
// twelve-letter word is taken, and both counts start again from 0.
TEST_F(TallyGameTest, StatisticsThatAreNoNumbersDoNotStopPlay)
{
    TallyBook stored;
    stored.grid().setCell(1, 0, "lots");
    stored.grid().setCell(2, 0, "?");
    TallyFile(tallyPath).save(stored);
    auto windows = start();
    Tmain &game = windows->main();
    Ttallylist &tally = windows->tallylist();

    QTest::mouseClick(controlsOf(game).button_start, Qt::LeftButton);
    EXPECT_TRUE(game.game().playing());
    EXPECT_EQ(tally.mylabel_[1]->text(), QStringLiteral("1"));

    takeTopTiles(game, 12);
    ASSERT_EQ(game.game().lettercount(), 12);
    QTest::mouseClick(controlsOf(game).button_done, Qt::LeftButton);
    EXPECT_EQ(game.game().wordsdone(), 1);
    EXPECT_EQ(game.game().lettercount(), 0);
    EXPECT_EQ(tally.mylabel_[2]->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
}

} // namespace
