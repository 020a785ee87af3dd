#include "BestWord.h"
#include "BoardNumberController.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameReviewController.h"
#include "GameReviewWindow.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "GameWindows.h"
#include "KeyboardGame.h"
#include "KeyboardPlay.h"
#include "LetterDraw.h"
#include "Mydict.h"
#include "PictureButton.h"
#include "Tiles.h"
#include "builtinwordlist.h"
#include "tempfolder.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr unsigned seed = 2026;

class ReviewTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> open(const std::string &settings = {})
    {
        if (!settings.empty())
            folder.write("quarnelsolo.ini", settings);
        TmainOptions options = gameTestOptions(folder, dialogs);
        options.seed = seed;
        options.askBoardNumber = [this]() -> std::optional<QString> { return typedNumber; };
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return windows;
    }

    static void key(Tmain &window, int key, const QString &text = {}) { keyboardgame::key(window, key, text); }

    // Types the best word of the board as it stands, steering each letter to
    // the finder's column with Tab, and sends it with Enter. Returns it.
    BestWord playBestWordByKeyboard(Tmain &window) { return keyboardgame::playBestWord(window, finder); }

    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    std::optional<QString> typedNumber;
    BestWordFinder finder{builtInWordList().bytes};
};

} // namespace

// A whole seeded game played with the keyboard alone; the game-over panel
// shows the board number and REVIEW opens the ten turns: the best total at
// least the player's, every best word in the list and spellable on its board.
TEST_F(ReviewTest, KeyboardGameThenReviewOfItsTenTurns)
{
    auto windows = open();
    Tmain &window = windows->main();
    key(window, Qt::Key_F2);
    ASSERT_TRUE(window.game().playing());
    EXPECT_EQ(window.game().boardNumber(), seed);
    for (int word = 1; word <= 10; ++word) {
        playBestWordByKeyboard(window);
        ASSERT_EQ(window.game().wordsdone(), word);
    }
    ASSERT_FALSE(window.game().playing());
    EXPECT_TRUE(controlsOf(window).panel_cleared->isVisible());
    EXPECT_EQ(windows->boardNumbers().numberLabel()->text(), QStringLiteral("Board Number %1").arg(seed));

    QTest::mouseClick(windows->review().reviewButton(), Qt::LeftButton);
    GameReviewWindow &review = windows->review().reviewWindow();
    ASSERT_TRUE(review.isVisible());
    const GameReview &shown = review.review();
    ASSERT_EQ(shown.turns.size(), 10u);
    EXPECT_EQ(shown.playerTotal, window.game().totalscore());
    EXPECT_GE(shown.bestTotal, shown.playerTotal);
    EXPECT_EQ(shown.bestTotal, shown.playerTotal) << "every word played was the best one, with no time lost";
    EXPECT_TRUE(review.headerText().startsWith(QStringLiteral("Board Number %1").arg(seed))) << review.headerText().toStdString();
    for (std::size_t i = 0; i < shown.turns.size(); ++i) {
        const ReviewedTurn &turn = shown.turns[i];
        ASSERT_TRUE(turn.best) << "turn " << i + 1;
        std::string lower = turn.best->word;
        for (char &ch : lower)
            ch = static_cast<char>(ch - 'A' + 'a');
        EXPECT_TRUE(window.dictionary().IsWord(lower)) << turn.best->word;
        EXPECT_TRUE(canSpell(turn.played.board, turn.best->word)) << turn.best->word;
        EXPECT_EQ(cellsTaken(turn.played.board, turn.best->columns).size(), turn.best->word.size());
        EXPECT_GE(turn.bestScore, turn.played.score);
        EXPECT_TRUE(review.turnText(static_cast<int>(i)).contains(QString::fromStdString(turn.played.word)));
    }
    const QImage picture = review.grab().toImage();
    EXPECT_FALSE(picture.isNull());
}

// The option is off at first; switched on, the best word of the board just
// left is shown after each word and the choice is saved after the other keys.
TEST_F(ReviewTest, ShowBestWordAfterEachWordIsAnOptionSavedLast)
{
    {
        auto windows = open();
        Tmain &window = windows->main();
        QAction *option = windows->review().showBestWordAction();
        EXPECT_FALSE(option->isChecked());
        key(window, Qt::Key_F2);
        playBestWordByKeyboard(window);
        EXPECT_TRUE(windows->review().bestWordLabel()->text().isEmpty());

        option->trigger();
        EXPECT_TRUE(window.bestWordWanted());
        const BestWord played = playBestWordByKeyboard(window);
        EXPECT_EQ(windows->review().bestWordLabel()->text(),
                  QStringLiteral("Best for word 2: %1 : %2").arg(QString::fromStdString(played.word)).arg(played.score + 25));
        window.close();
    }
    const std::string saved = testsupport::readFile(folder / "quarnelsolo.ini");
    EXPECT_NE(saved.find("Update=true\nShowBestWord=yes\n"), std::string::npos) << saved;

    auto reopened = open();
    EXPECT_TRUE(reopened->review().showBestWordAction()->isChecked());
    reopened->review().showBestWordAction()->trigger();
    reopened->main().close();
    EXPECT_NE(testsupport::readFile(folder / "quarnelsolo.ini").find("ShowBestWord=no\n"), std::string::npos);
}

// File > Play Board Number… deals the board of the number typed in; a number
// out of range is refused with a message and starts nothing.
TEST_F(ReviewTest, PlayBoardNumberDealsThatBoard)
{
    auto windows = open();
    Tmain &window = windows->main();
    QAction *play = windows->boardNumbers().playBoardNumberAction();
    const QMenu &file = window.menu(MenuPlace::file);
    ASSERT_GE(file.actions().size(), 2);
    EXPECT_EQ(file.actions().at(1), play);
    EXPECT_EQ(play->text(), QStringLiteral("Play Board Number…"));

    typedNumber = QStringLiteral("99999999999");
    play->trigger();
    EXPECT_FALSE(window.game().playing());
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: Board numbers are whole numbers from 0 to 4294967295.")});
    typedNumber.reset();
    play->trigger();
    EXPECT_FALSE(window.game().playing());

    typedNumber = QStringLiteral(" 123456 ");
    play->trigger();
    ASSERT_TRUE(window.game().playing());
    EXPECT_EQ(window.game().boardNumber(), 123456u);
    auto outcomes = seededOutcomes(123456);
    EXPECT_EQ(window.game().board().cells(), BoardCells::dealt([&] { return tileForOutcome(outcomes()); }));
}

// The review is of a finished game only; before one there is a message.
TEST_F(ReviewTest, ReviewBeforeAnyFinishedGameSaysSo)
{
    auto windows = open();
    QAction *review = windows->review().gameReviewAction();
    EXPECT_EQ(windows->main().menu(MenuPlace::view).actions().last(), review);
    key(windows->main(), Qt::Key_F2);
    review->trigger();
    EXPECT_EQ(dialogs.said, QStringList{QStringLiteral("message: No game has been finished yet.")});
    EXPECT_FALSE(windows->review().reviewWindow().isVisible());
}
