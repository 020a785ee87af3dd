#include "GameWindows.h"
#include "BoardPaintBox.h"
#include "FlatPanel.h"
#include "DictionaryGuard.h"
#include "GameCore.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "WholeTextLabel.h"
#include "WordSlot.h"
#include "mainform.h"
#include "TempFolder.h"
#include "wordrecords.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Mydict.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace {

// Takes every word, so that a test can play a whole game blind.
class AcceptEverything : public WordChecker {
public:
    bool IsWord(const std::string &word) override
    {
        asked.push_back(word);
        return true;
    }
    std::vector<std::string> asked;
};

class GamePlayTest : public ::testing::Test {
protected:
    std::unique_ptr<Tmain> open(WordChecker *checker = nullptr, const RecordList *list = nullptr)
    {
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = 1234;
        options.wordChecker = checker;
        options.wordList = list;
        auto window = openMainWindow(options);
        window->show();
        return window;
    }

    // Clicks the middle of board cell (column, row), both counted from 1.
    static void clickCell(Tmain &window, int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(controlsOf(window).paintbox_board, button, {},
                          QPoint((column - 1) * 40 + 20, (row - 1) * 40 + 20));
    }

    // The highest tile of a column, or 0 for an empty column.
    static int topRow(Tmain &window, int column)
    {
        for (int row = 1; row <= 10; ++row)
            if (window.game().board()[column][row] != 0)
                return row;
        return 0;
    }

    static int scoreOf(const QString &label) { return label.section(QStringLiteral(" : "), 1).toInt(); }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
};

// A whole game of ten words played with the mouse in the real window: the
// total shown is the sum of the ten listed word scores.
TEST_F(GamePlayTest, TenWordGamePlayedWithTheMouseAddsUp)
{
    AcceptEverything words;
    auto window = open(&words);
    QTest::mouseClick(controlsOf(*window).button_start, Qt::LeftButton);
    ASSERT_TRUE(window->game().playing());
    EXPECT_FALSE(controlsOf(*window).panel_name->isVisible());
    EXPECT_TRUE(clockOf(*window).running());

    for (int word = 1; word <= 10; ++word) {
        int taken = 0;
        for (int column = 1; column <= 12 && taken < 3 + word % 4; ++column) {
            if (topRow(*window, column) == 0)
                continue;
            clickCell(*window, column, topRow(*window, column));
            ++taken;
        }
        ASSERT_EQ(window->game().lettercount(), taken) << "word " << word;
        EXPECT_NE(controlsOf(*window).image_word[0]->tag(), 0);
        if (word % 2)
            QTest::mouseClick(controlsOf(*window).button_done, Qt::LeftButton);
        else
            clickCell(*window, 6, 1, Qt::RightButton);
        ASSERT_EQ(window->game().wordsdone(), word);
    }

    int sum = 0;
    for (QLabel *label : controlsOf(*window).label_word)
        sum += scoreOf(label->text());
    EXPECT_EQ(controlsOf(*window).label_score->text(), QStringLiteral("TOTAL SCORE: %1").arg(sum));
    EXPECT_EQ(window->game().totalscore(), sum);
    EXPECT_FALSE(window->game().playing());
    EXPECT_TRUE(controlsOf(*window).panel_cleared->isVisible());
    EXPECT_EQ(controlsOf(*window).Label1->text(), QStringLiteral("Game Over"));
    EXPECT_EQ(controlsOf(*window).label_score1->text(), QStringLiteral("Your TOTAL SCORE: %1").arg(sum));
    EXPECT_EQ(words.asked.size(), 10u);
    EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join(QLatin1Char('|')).toStdString();
}

// Slots show the taken tiles; only the last one goes back, and CLEAR ALL
// returns the rest to the board.
TEST_F(GamePlayTest, WordLineSlotsFollowTheClicks)
{
    AcceptEverything words;
    auto window = open(&words);
    window->game().button_startClick();
    const int row = topRow(*window, 2);
    const int code = window->game().board()[2][row];
    clickCell(*window, 2, row);
    clickCell(*window, 3, topRow(*window, 3));
    EXPECT_EQ(controlsOf(*window).image_word[0]->tag(), code);
    EXPECT_TRUE(controlsOf(*window).image_word[1]->hasPicture());

    QTest::mouseClick(controlsOf(*window).image_word[0], Qt::LeftButton);
    EXPECT_EQ(window->game().lettercount(), 2) << "only the last slot gives its tile back";
    QTest::mouseClick(controlsOf(*window).image_word[1], Qt::LeftButton);
    EXPECT_EQ(window->game().lettercount(), 1);
    EXPECT_FALSE(controlsOf(*window).image_word[1]->hasPicture());
    QTest::mouseClick(controlsOf(*window).button_clear, Qt::LeftButton);
    EXPECT_EQ(window->game().lettercount(), 0);
    EXPECT_EQ(window->game().board()[2][row], code);
    EXPECT_FALSE(controlsOf(*window).image_word[0]->hasPicture());
}

// The board surface shows tiles where the board has them and the background
// where it has none.
TEST_F(GamePlayTest, BoardSurfaceShowsTilesOnlyInFilledCells)
{
    AcceptEverything words;
    auto window = open(&words);
    const QImage before = controlsOf(*window).paintbox_board->surface().toImage();
    window->game().button_startClick();
    const QImage after = controlsOf(*window).paintbox_board->surface().toImage();
    const qreal dpr = controlsOf(*window).paintbox_board->surface().devicePixelRatio();
    auto at = [dpr](const QImage &image, int column, int row) {
        return image.pixelColor(qRound(((column - 1) * 40 + 20) * dpr), qRound(((row - 1) * 40 + 20) * dpr));
    };
    EXPECT_EQ(at(after, 1, 1), at(before, 1, 1)) << "row 1 is empty after the start";
    EXPECT_NE(at(after, 1, 10), at(before, 1, 10)) << "row 10 holds a tile";
}

// The clock's first tick after program start shows "Time: 0:00", empties
// the bar and stops the clock.
TEST_F(GamePlayTest, FirstTickAtStartShowsZeroAndStopsTheClock)
{
    auto window = open();
    EXPECT_TRUE(clockOf(*window).running());
    EXPECT_EQ(controlsOf(*window).image_timer->width(), 250);
    window->game().Timer2Timer();
    EXPECT_EQ(controlsOf(*window).label_timer->text(), QStringLiteral("Time: 0:00"));
    EXPECT_EQ(controlsOf(*window).image_timer->width(), 0);
    EXPECT_FALSE(clockOf(*window).running());
}

// The built-in list answers through the window: real words in, others out.
TEST_F(GamePlayTest, BuiltInDictionaryAnswersThroughTheWindow)
{
    auto window = open();
    EXPECT_TRUE(window->words().IsWord("cat"));
    EXPECT_TRUE(window->words().IsWord("quizzes"));
    EXPECT_FALSE(window->words().IsWord("qzxv"));
    EXPECT_TRUE(dialogs.said.isEmpty());
}

// Runs the event loop until `done` holds, for at most about two seconds.
bool spinUntil(const std::function<bool()> &done)
{
    for (int round = 0; round < 200 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// With no word list the player is told once, as soon as the window is up,
// and every word is refused.
TEST_F(GamePlayTest, MissingWordListIsReportedOnceAndRefusesWords)
{
    const RecordList none{};
    auto window = open(nullptr, &none);
    spinUntil([this] { return !dialogs.said.empty(); });
    QTest::qWait(50);
    ASSERT_EQ(dialogs.said.size(), 1);
    EXPECT_TRUE(dialogs.said.front().startsWith(QStringLiteral("message: English.dic dictionary not found!\n")))
        << dialogs.said.front().toStdString();
    EXPECT_FALSE(window->words().IsWord("cat"));
}

// The word copy is no part of the window's way to the screen: none is
// written while the windows are built; it is there once the window's first
// picture is, and a word asked for before that opens it at once.
TEST_F(GamePlayTest, WordCopyIsWrittenOnceTheWindowIsUpOrAtTheFirstWord)
{
    const auto copies = [this] {
        std::error_code error;
        const auto entries = std::filesystem::directory_iterator(folder / "words", error);
        return error ? 0 : std::distance(begin(entries), end(entries));
    };
    {
        auto window = open();
        EXPECT_EQ(copies(), 0) << "written before the window's first picture";
        EXPECT_TRUE(spinUntil([&] { return copies() == 1; }));
        EXPECT_TRUE(window->words().IsWord("cat"));
    }
    EXPECT_EQ(copies(), 0) << "the last game to end removes the copy";

    auto early = open();
    EXPECT_TRUE(early->words().IsWord("cat"));
    EXPECT_FALSE(early->words().IsWord("qzxv"));
    EXPECT_EQ(copies(), 1);
    EXPECT_TRUE(dialogs.said.empty());
}

// A word file that can no longer be read (here its descriptor is made to
// name a folder, so every read fails) refuses the word, says so once and
// refuses every later word, instead of throwing across the event loop.
TEST_F(GamePlayTest, WordFileThatCannotBeReadRefusesWordsWithOneMessage)
{
    auto window = open();
    ASSERT_TRUE(window->words().IsWord("cat"));
    const std::filesystem::path copy = window->words().dictionary().copyFile();
    int wordFd = -1;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == copy)
            wordFd = std::stoi(entry.path().filename().string());
    }
    ASSERT_GE(wordFd, 0);
    const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::dup2(folderFd, wordFd), wordFd);
    ::close(folderFd);

    EXPECT_FALSE(window->words().IsWord("cat"));
    EXPECT_FALSE(window->words().IsWord("dog"));
    ASSERT_EQ(dialogs.said.size(), 1);
    EXPECT_TRUE(dialogs.said.front().startsWith(QStringLiteral("error: The word list can no longer be read")))
        << dialogs.said.front().toStdString();
}

} // namespace
