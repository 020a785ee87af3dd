#include "GameFixture.h"
#include "KeyboardPlay.h"

#include <string>
#include <vector>

namespace {

class KeyboardTest : public GameTest {
protected:
    // A started game whose column tops (row 4) read `tops`, from column 1;
    // the other columns show x on top.
    void startWithTops(const std::string &tops)
    {
        startGame();
        for (int column = 1; column <= Board::columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(column - 1);
            setTile(column, Board::firstFilledRow, code(at < tops.size() ? tops[at] : 'x'));
        }
        log.clear();
    }

    // Columns the word line's tiles came from, slot by slot.
    std::vector<int> sourceColumns() const
    {
        std::vector<int> columns;
        for (int slot = 1; slot <= core.lettercount(); ++slot)
            columns.push_back(core.wordline().slotsource[static_cast<std::size_t>(slot)].column);
        return columns;
    }

    KeyboardPlay keys{core, window};
};

} // namespace

// A letter takes the leftmost free top tile showing it, through the board's
// own click: "puttile" plays and the cell empties. Case does not matter.
TEST_F(KeyboardTest, LetterTakesTheLeftmostTopTileShowingIt)
{
    startWithTops("cabab");
    keys.typeLetter('A');
    keys.typeLetter('b');
    keys.typeLetter('a');
    EXPECT_EQ(sourceColumns(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(core.board()[2][Board::firstFilledRow], noTile);
    EXPECT_EQ(log.startingWith("sound"), (std::vector<std::string>(3, "sound puttile")));
}

// Once a column's top is taken, the tile under it is that column's top.
TEST_F(KeyboardTest, NextTileOfTheSameColumnCanBeTypedAfterItsTop)
{
    startWithTops("ab");
    setTile(1, Board::firstFilledRow + 1, code('z'));
    keys.typeLetter('a');
    keys.typeLetter('z');
    EXPECT_EQ(sourceColumns(), (std::vector<int>{1, 1}));
}

// A letter that no free top tile shows: "invalid" alone, nothing taken.
TEST_F(KeyboardTest, LetterNotOnTopPlaysInvalidAndChangesNothing)
{
    startWithTops("ab");
    setTile(3, Board::firstFilledRow + 1, code('q')); // under another column's top
    const BoardCells before = core.board().cells();
    keys.typeLetter('q');
    EXPECT_EQ(log.events, (std::vector<std::string>{"sound invalid"}));
    EXPECT_EQ(core.lettercount(), 0);
    EXPECT_EQ(core.board().cells(), before);
}

// Tab gives the just-typed tile back and takes the same letter from the
// next column to the right that shows it, coming round from column 1.
TEST_F(KeyboardTest, TabMovesTheTypedLetterToTheNextColumnShowingIt)
{
    startWithTops("eaeae");
    keys.typeLetter('a');
    keys.typeLetter('e');
    const std::vector<std::vector<int>> afterEachTab{{2, 3}, {2, 5}, {2, 1}, {2, 3}};
    for (const auto &expected : afterEachTab) {
        keys.nextColumn();
        EXPECT_EQ(sourceColumns(), expected);
        EXPECT_EQ(core.board()[expected.back()][Board::firstFilledRow], noTile);
    }
    EXPECT_EQ(core.board()[1][Board::firstFilledRow], code('e')); // given back
    EXPECT_EQ(core.board()[5][Board::firstFilledRow], code('e'));
}

// Tab does nothing unless a typed letter is still the last tile, and nothing
// when no other column shows it.
TEST_F(KeyboardTest, TabOnlyActsRightAfterATypedLetter)
{
    startWithTops("ab");
    keys.nextColumn();
    EXPECT_EQ(core.lettercount(), 0);
    keys.typeLetter('a');
    keys.nextColumn(); // no other 'a' on top
    EXPECT_EQ(sourceColumns(), (std::vector<int>{1}));
    setTile(3, Board::firstFilledRow, code('a'));
    keys.backspace();
    keys.nextColumn();
    EXPECT_EQ(core.lettercount(), 0);
    click(3, Board::firstFilledRow); // a mouse take in between
    keys.nextColumn();
    EXPECT_EQ(sourceColumns(), (std::vector<int>{3}));
}

// Backspace, Escape and Enter do what the last slot, CLEAR ALL and ENTER do.
TEST_F(KeyboardTest, BackspaceEscapeAndEnterActLikeTheirButtons)
{
    startWithTops("catdog");
    keys.typeLetter('c');
    keys.typeLetter('a');
    log.clear();
    keys.backspace();
    EXPECT_EQ(log.startingWith("sound"), (std::vector<std::string>{"sound clear"}));
    EXPECT_EQ(sourceColumns(), (std::vector<int>{1}));
    keys.escape();
    EXPECT_EQ(core.lettercount(), 0);
    EXPECT_EQ(core.board()[1][Board::firstFilledRow], code('c'));

    for (char letter : std::string("dog"))
        keys.typeLetter(letter);
    keys.enter();
    EXPECT_EQ(core.wordsdone(), 1);
    EXPECT_EQ(window.wordLabels[1], "DOG : 32"); // 3 + 1 + 3 + 25 seconds
}

// Outside a game no key does anything, not even a sound.
TEST_F(KeyboardTest, KeysDoNothingOutsideAGame)
{
    keys.typeLetter('a');
    keys.nextColumn();
    keys.backspace();
    keys.enter();
    keys.escape();
    EXPECT_TRUE(log.events.empty());
}

// The hint names the columns with a free top tile, only while a typed word
// is in the line.
TEST_F(KeyboardTest, HintNamesColumnsWithAFreeTopWhileTyping)
{
    startWithTops("ab");
    EXPECT_TRUE(keys.hintColumns().empty());
    for (int row = 1; row <= Board::rows; ++row)
        setTile(12, row, noTile);
    keys.typeLetter('a');
    EXPECT_EQ(keys.hintColumns(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    keys.escape();
    EXPECT_TRUE(keys.hintColumns().empty());
}
