#include "BestWord.h"
#include "BoardPaintBox.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "GameTestOptions.h"
#include "MainWindowProbe.h"
#include "GameWindows.h"
#include "KeyboardPlayController.h"
#include "KeyboardGame.h"
#include "KeyboardPlay.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "WholeTextLabel.h"
#include "WordSlot.h"
#include "builtinwordlist.h"
#include "TempFolder.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KeyboardPlayTest : public ::testing::Test {
protected:
    std::unique_ptr<GameWindows> open(const testsupport::TempFolder &where)
    {
        TmainOptions options = gameTestOptions(where, dialogs, &heard);
        options.seed = 4321;
        auto windows = std::make_unique<GameWindows>(options);
        windows->main().show();
        QApplication::setActiveWindow(&windows->main());
        return windows;
    }

    // Keys go where a player's would: to the widget holding the focus, or the window.
    static void press(Tmain &window, Qt::Key key, char letter = 0)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        if (letter)
            QTest::keyClick(target, letter);
        else
            QTest::keyClick(target, key);
    }

    static void type(Tmain &window, const std::string &letters)
    {
        for (char letter : letters)
            press(window, Qt::Key_unknown, letter);
    }

    static int sourceColumn(Tmain &window, int slot)
    {
        return window.game().wordline().slotsource[static_cast<std::size_t>(slot)].column;
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder otherFolder;
    RecordingDialogs dialogs;
    QStringList heard;
};

} // namespace

// F2 starts a game even from the name box; the best word of the seeded board,
// typed with Tab steering each letter to its column and sent with Enter,
// scores what the same word taken with the mouse scores.
TEST_F(KeyboardPlayTest, TypedWordScoresAsTheSameWordTakenWithTheMouse)
{
    auto keyboard = open(folder);
    Tmain &typed = keyboard->main();
    controlsOf(typed).edit_aname->setFocus();
    press(typed, Qt::Key_F2);
    ASSERT_TRUE(typed.game().playing());
    EXPECT_EQ(controlsOf(typed).edit_aname->text(), QStringLiteral("Guest"));

    const BestWordFinder finder(builtInWordList().bytes);
    const auto best = finder.find(typed.game().board().cells());
    ASSERT_TRUE(best);
    std::string lower = best->word;
    for (char &ch : lower)
        ch = static_cast<char>(ch - 'A' + 'a');
    for (std::size_t i = 0; i < lower.size(); ++i) {
        type(typed, lower.substr(i, 1));
        const int slot = static_cast<int>(i) + 1;
        ASSERT_EQ(typed.game().lettercount(), slot) << best->word;
        for (int tabs = 0; tabs < 12 && sourceColumn(typed, slot) != best->columns[i]; ++tabs)
            press(typed, Qt::Key_Tab);
        ASSERT_EQ(sourceColumn(typed, slot), best->columns[i]) << best->word << " letter " << slot;
    }
    press(typed, Qt::Key_Return);
    ASSERT_EQ(typed.game().wordsdone(), 1);

    auto mouse = open(otherFolder);
    Tmain &clicked = mouse->main();
    QTest::mouseClick(controlsOf(clicked).button_start, Qt::LeftButton);
    for (int column : best->columns) {
        const auto cell = clicked.game().board().freeTop(column);
        ASSERT_TRUE(cell);
        QTest::mouseClick(controlsOf(clicked).paintbox_board, Qt::LeftButton, {},
                          QPoint((column - 1) * 40 + 20, (cell->row - 1) * 40 + 20));
    }
    QTest::mouseClick(controlsOf(clicked).button_done, Qt::LeftButton);
    ASSERT_EQ(clicked.game().wordsdone(), 1);
    EXPECT_EQ(controlsOf(typed).label_word[0]->text(), controlsOf(clicked).label_word[0]->text());
    EXPECT_EQ(typed.game().totalscore(), best->score + 25);
}

// Backspace gives the last tile back, Escape clears the line, a letter on no
// top tile plays "invalid" alone, Tab moves a typed letter on; keys outside
// a game do nothing.
TEST_F(KeyboardPlayTest, BackspaceEscapeAndAMissingLetter)
{
    auto windows = open(folder);
    Tmain &window = windows->main();
    type(window, "a");
    EXPECT_EQ(window.game().lettercount(), 0);
    press(window, Qt::Key_F2);
    ASSERT_TRUE(window.game().playing());

    std::string tops;
    for (int column = 1; column <= 12; ++column) {
        const auto cell = window.game().board().freeTop(column);
        tops += static_cast<char>('a' + window.game().board()[column][cell->row] - 1);
    }
    char missing = 'a';
    while (tops.find(missing) != std::string::npos)
        ++missing;
    heard.clear();
    type(window, std::string(1, missing));
    EXPECT_EQ(heard, QStringList{QStringLiteral("invalid")});
    EXPECT_EQ(window.game().lettercount(), 0);

    type(window, tops.substr(0, 2));
    EXPECT_EQ(controlsOf(window).image_word[1]->tag(), tops[1] - 'a' + 1);
    press(window, Qt::Key_Backspace);
    EXPECT_EQ(window.game().lettercount(), 1);
    EXPECT_EQ(controlsOf(window).image_word[1]->tag(), 0);
    EXPECT_EQ(heard.last(), QStringLiteral("clear"));
    press(window, Qt::Key_Escape);
    EXPECT_EQ(window.game().lettercount(), 0);
    EXPECT_EQ(controlsOf(window).image_word[0]->tag(), 0);

    // Tab is the game's here, not the focus chain's.
    std::size_t second = std::string::npos;
    std::size_t first = 0;
    for (; first < tops.size() && second == std::string::npos; ++first)
        second = tops.find(tops[first], first + 1);
    --first;
    ASSERT_NE(second, std::string::npos) << "the seeded board shows some letter on two tops: " << tops;
    type(window, tops.substr(first, 1));
    EXPECT_EQ(sourceColumn(window, 1), static_cast<int>(first) + 1);
    press(window, Qt::Key_Tab);
    EXPECT_EQ(sourceColumn(window, 1), static_cast<int>(second) + 1);
    EXPECT_EQ(window.game().lettercount(), 1);
}

// While a word is typed, the free top tiles are marked on the board.
TEST_F(KeyboardPlayTest, TypingMarksTheFreeTopTiles)
{
    auto windows = open(folder);
    Tmain &window = windows->main();
    press(window, Qt::Key_F2);
    const QWidget *hints = windows->keyboard().hintFrames();
    ASSERT_TRUE(hints);
    EXPECT_EQ(hints->parentWidget(), &window.boardSurface());
    const QImage before = window.boardSurface().grab().toImage();
    const auto cell = window.game().board().freeTop(12);
    type(window, std::string(1, static_cast<char>('a' + window.game().board()[12][cell->row] - 1)));
    const QImage typing = window.boardSurface().grab().toImage();
    // Column 1's top tile did not move, but now wears the mark.
    const QRect column1Top(0, (window.game().board().freeTop(1)->row - 1) * 40, 41, 41);
    EXPECT_NE(before.copy(column1Top), typing.copy(column1Top));
}

// Return in the name panel only confirms the name, whatever the game is
// doing: it never reaches the word line behind the panel (no word is sent,
// no "at least three letters" box stands in the way of F2 afterwards),
// whether the name box or DONE holds the focus.
TEST_F(KeyboardPlayTest, ReturnInTheNamePanelOnlyConfirmsTheName)
{
    const BestWordFinder finder(builtInWordList().bytes);
    const struct {
        const char *state;
        std::function<void(Tmain &)> reach;
        bool onDone; // Tab from the name box to DONE first
    } cases[] = {
        {"idle", [](Tmain &) {}, false},
        {"playing, empty word line", [](Tmain &w) { press(w, Qt::Key_F2); }, false},
        {"playing, empty word line, DONE focused", [](Tmain &w) { press(w, Qt::Key_F2); }, true},
        {"playing, two tiles on the line",
         [](Tmain &w) {
             press(w, Qt::Key_F2);
             for (int column : {1, 2})
                 w.game().takeTile(*w.game().board().freeTop(column));
         },
         false},
        {"game over",
         [&finder](Tmain &w) {
             press(w, Qt::Key_F2);
             keyboardgame::playToTheEnd(w, finder);
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        testsupport::TempFolder own;
        dialogs.said.clear();
        auto windows = open(own);
        Tmain &window = windows->main();
        c.reach(window);
        const bool playing = window.game().playing();
        const int letters = window.game().lettercount();
        const int words = window.game().wordsdone();
        window.ChangeName1Click();
        NameEdit *box = controlsOf(window).edit_aname;
        ASSERT_EQ(QApplication::focusWidget(), box);
        type(window, "ann");
        if (c.onDone) {
            press(window, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), controlsOf(window).button_namedone);
        }
        press(window, Qt::Key_Return);
        EXPECT_FALSE(controlsOf(window).panel_name->isVisible());
        EXPECT_EQ(window.name(), QStringLiteral("ann"));
        EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join('\n').toStdString();
        EXPECT_EQ(window.game().playing(), playing);
        EXPECT_EQ(window.game().lettercount(), letters);
        EXPECT_EQ(window.game().wordsdone(), words);

        const auto startsSeen = [&] { return windows->tallylist().book().statisticText(1); };
        const std::string before = startsSeen();
        press(window, Qt::Key_F2);
        EXPECT_TRUE(window.game().playing()) << "F2 still starts a game";
        EXPECT_EQ(window.game().wordsdone(), 0);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTest::mouseClick(controlsOf(window).button_start, Qt::LeftButton);
        EXPECT_EQ(std::stoi(startsSeen()), std::stoi(before) + 3) << "F2, Ctrl+S and START GAME each start one";
        EXPECT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join('\n').toStdString();
    }
}
