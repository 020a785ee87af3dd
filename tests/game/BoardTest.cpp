#include "GameFixture.h"

#include <optional>

namespace {

struct ClickCase {
    int x;
    int y;
    std::optional<Cell> cell;
};

} // namespace

// Column x / 40 + 1 and row y / 40 + 1, truncated toward zero; border lines
// belong to the cell right of or below them; x = 480 and y = 400 to none.
TEST(BoardGeometry, MapsBoardPointsToCells)
{
    const ClickCase cases[] = {
        {0, 0, Cell{1, 1}},       {39, 39, Cell{1, 1}},     {40, 0, Cell{2, 1}},    {0, 40, Cell{1, 2}},
        {479, 399, Cell{12, 10}}, {440, 360, Cell{12, 10}}, {480, 0, std::nullopt}, {0, 400, std::nullopt},
        {480, 400, std::nullopt}, {-1, 5, Cell{1, 1}},      {5, -39, Cell{1, 1}},   {-40, 5, std::nullopt},
        {5, -40, std::nullopt},   {600, 100, std::nullopt},
    };
    for (const ClickCase &c : cases)
        EXPECT_EQ(Board::cellAt(c.x, c.y), c.cell) << "point " << c.x << "," << c.y;
}

// The free top of a column is its highest tile, whatever lies below it; an
// empty column and columns off the board have none.
TEST(BoardCellsFreeTop, IsTheHighestTileOfTheColumn)
{
    BoardCells cells;
    cells[1][1] = 1; // a full column tops at row 1
    cells[1][2] = 2;
    cells[2][10] = 3; // a single tile at the foot
    cells[3][6] = 4;  // a gap below the highest tile does not matter
    cells[3][8] = 5;
    const struct {
        int column;
        std::optional<Cell> top;
    } cases[] = {
        {1, Cell{1, 1}}, {2, Cell{2, 10}}, {3, Cell{3, 6}}, {4, std::nullopt}, {0, std::nullopt}, {13, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cells.freeTop(c.column), c.top) << "column " << c.column;
}

// A new game fills rows 4..10 of every column and leaves rows 1..3 empty.
TEST_F(GameTest, NewBoardHoldsSevenTilesPerColumnFromRowFour)
{
    startGame();
    for (int c = 1; c <= Board::columns; ++c) {
        for (int r = 1; r <= Board::rows; ++r) {
            if (r < Board::firstFilledRow)
                EXPECT_EQ(core.board()[c][r], 0) << c << "," << r;
            else
                EXPECT_NE(core.board()[c][r], 0) << c << "," << r;
        }
    }
}

// createboard erases all 120 cells, then draws the 84 new tiles column by column.
TEST_F(GameTest, CreateboardErasesEverythingThenDrawsTilesColumnByColumn)
{
    scriptedOutcomes = {0, 9}; // a, e: the first two tiles drawn
    core.createboard();
    ASSERT_EQ(log.events.size(), 120u + 84u);
    EXPECT_EQ(log.events[0], "erase at 0,0");
    EXPECT_EQ(log.events[1], "erase at 0,40");
    EXPECT_EQ(log.events[119], "erase at 440,360");
    EXPECT_EQ(log.events[120], "tile 1 at 1,121");
    EXPECT_EQ(log.events[121], "tile 5 at 1,161");
    EXPECT_EQ(log.events[127], "tile " + std::to_string(core.board()[2][4]) + " at 41,121");
    EXPECT_TRUE(window.showsBoard(core.board()));
}

// The take rule: a tile with nothing above it, or in row 1; never an empty cell.
TEST_F(GameTest, OnlyTheTopTileOfAColumnCanBeTaken)
{
    startGame();
    setTile(5, 1, code('q')); // a full column: its top is row 1
    setTile(5, 2, code('u'));
    struct TakeCase {
        int column;
        int row;
        bool taken;
    };
    const TakeCase cases[] = {
        {1, 3, false},                               // empty cell above the stack
        {1, 5, false},                               // tile under another tile
        {1, 10, false}, {5, 2, false}, {5, 1, true}, // row 1 has nothing above it
        {5, 2, true},                                // now the top
        {1, 4, true},
    };
    for (const TakeCase &c : cases) {
        const int before = core.lettercount();
        log.clear();
        click(c.column, c.row);
        EXPECT_EQ(core.lettercount(), before + (c.taken ? 1 : 0)) << c.column << "," << c.row;
        if (!c.taken) {
            EXPECT_TRUE(log.events.empty()) << "refused take must be silent at " << c.column << "," << c.row;
        }
    }
}

// Taking by cell follows the same rule as a click, and a cell off the board
// or a take outside a game does nothing.
TEST_F(GameTest, TakingByCellFollowsTheTakeRule)
{
    core.takeTile({1, 4});
    EXPECT_EQ(core.lettercount(), 0) << "no game yet";
    startGame();
    setTile(5, 1, code('q'));
    setTile(5, 2, code('u'));
    struct TakeCase {
        Cell cell;
        bool taken;
    };
    const TakeCase cases[] = {
        {{1, 3}, false},  {{1, 5}, false}, {{0, 4}, false}, {{13, 4}, false}, {{1, 0}, false},
        {{1, 11}, false}, {{5, 2}, false}, {{5, 1}, true},  {{5, 2}, true},   {{1, 4}, true},
    };
    for (const TakeCase &c : cases) {
        const int before = core.lettercount();
        log.clear();
        core.takeTile(c.cell);
        EXPECT_EQ(core.lettercount(), before + (c.taken ? 1 : 0)) << c.cell.column << "," << c.cell.row;
        if (!c.taken) {
            EXPECT_TRUE(log.events.empty()) << c.cell.column << "," << c.cell.row;
        }
    }
}

// Left and middle buttons take; the point off the board does nothing.
TEST_F(GameTest, MiddleButtonTakesLikeLeftAndOffBoardReleasesAreIgnored)
{
    startGame();
    click(3, 4, MouseButton::middle);
    EXPECT_EQ(core.lettercount(), 1);
    core.paintbox_boardMouseUp(MouseButton::left, 480, 130);
    core.paintbox_boardMouseUp(MouseButton::left, 100, 400);
    core.paintbox_boardMouseUp(MouseButton::left, -45, 130);
    EXPECT_EQ(core.lettercount(), 1);
    // Truncation toward zero: a release just left of the board counts as column 1.
    core.paintbox_boardMouseUp(MouseButton::left, -5, 130);
    EXPECT_EQ(core.lettercount(), 2);
    EXPECT_EQ(core.wordline().slotsource[2], (Cell{1, 4}));
}

// Outside a game no button does anything, and nothing is drawn or played.
TEST_F(GameTest, ClicksOutsideAGameDoNothing)
{
    core.createboard();
    log.clear();
    for (MouseButton button : {MouseButton::left, MouseButton::middle, MouseButton::right})
        click(1, 4, button);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(core.lettercount(), 0);
}

// A right click anywhere, even on an empty cell, submits like ENTER.
TEST_F(GameTest, RightClickSubmitsTheWord)
{
    startGame();
    dictionary.acceptAll = false;
    dictionary.words = {"cat"};
    spell("cat");
    click(2, 1, MouseButton::right);
    EXPECT_EQ(core.wordsdone(), 1);
}

// Painting draws every cell once, column by column, as tile or background.
TEST_F(GameTest, PaintDrawsEveryCellAsTileOrBackground)
{
    startGame();
    core.paintbox_boardPaint();
    ASSERT_EQ(log.events.size(), 120u);
    EXPECT_EQ(log.events[0], "erase at 0,0");
    EXPECT_EQ(log.events[3], "tile " + std::to_string(core.board()[1][4]) + " at 1,121");
    EXPECT_EQ(log.events[119], "tile " + std::to_string(core.board()[12][10]) + " at 441,361");
    EXPECT_TRUE(window.showsBoard(core.board()));
}

// A change draws only the cells it concerns: one patch to take, one tile to give back.
TEST_F(GameTest, TakingAndReturningDrawOnlyTheirCell)
{
    startGame();
    const int tile = core.board()[7][4];
    click(7, 4);
    EXPECT_EQ(log.startingWith("erase"), std::vector<std::string>{"erase at 240,120"});
    EXPECT_TRUE(log.startingWith("tile").empty());
    log.clear();
    core.image_word12Click(1);
    EXPECT_EQ(log.startingWith("tile"), std::vector<std::string>{"tile " + std::to_string(tile) + " at 241,121"});
    EXPECT_TRUE(log.startingWith("erase").empty());
    EXPECT_TRUE(window.showsBoard(core.board()));
}

// The shift moves each column up one row: a full column loses its top letter,
// an emptied column gets one tile at row 10, the others grow by one.
TEST_F(GameTest, MovetilesupShiftsColumnsAndFillsTheBottomRow)
{
    startGame();
    for (int r = 1; r <= Board::rows; ++r)
        setTile(1, r, code('a') + r); // full column, top letter b
    for (int r = 1; r <= Board::rows; ++r)
        setTile(2, r, 0); // emptied by the player
    const int column3Top = core.board()[3][4];
    scriptedOutcomes = std::vector<int>(12, 97); // every new tile is z

    core.movetilesup();

    for (int r = 1; r < Board::rows; ++r)
        EXPECT_EQ(core.board()[1][r], code('a') + r + 1) << "row " << r;
    EXPECT_EQ(core.board()[1][10], code('z'));
    for (int r = 1; r < Board::rows; ++r)
        EXPECT_EQ(core.board()[2][r], 0) << "row " << r;
    EXPECT_EQ(core.board()[2][10], code('z'));
    EXPECT_EQ(core.board()[3][3], column3Top);
    EXPECT_EQ(core.board()[3][2], 0);
    // 9 cells per column redrawn in place, then the 12 new bottom tiles.
    ASSERT_EQ(log.events.size(), 12u * 9u + 12u);
    EXPECT_EQ(log.events[108], "tile 26 at 1,361");
    EXPECT_TRUE(window.showsBoard(core.board()));
}
