#include "GameFixture.h"

// Taking a tile fills the next slot, empties and erases its cell, then plays "puttile".
TEST_F(GameTest, TakenTileMovesIntoTheNextSlot)
{
    startGame();
    setTile(2, 4, code('q'));
    click(1, 4);
    log.clear();
    click(2, 4);
    EXPECT_EQ(log.events, (std::vector<std::string>{"slot 2 shows 17", "erase at 40,120", "sound puttile"}));
    EXPECT_EQ(core.lettercount(), 2);
    EXPECT_EQ(core.wordline().slotTiles[2], code('q'));
    EXPECT_EQ(core.wordline().slotsource[2], (Cell{2, 4}));
    EXPECT_EQ(core.board()[2][4], 0);
}

// Twelve tiles fill the word line; a thirteenth take plays "invalid" and changes nothing.
TEST_F(GameTest, ThirteenthTileIsRefusedWithInvalid)
{
    startGame();
    spell("abcdefghijkl");
    ASSERT_EQ(core.lettercount(), 12);
    const int waiting = core.board()[1][5];
    log.clear();
    click(1, 5);
    EXPECT_EQ(log.events, std::vector<std::string>{"sound invalid"});
    EXPECT_EQ(core.lettercount(), 12);
    EXPECT_EQ(core.board()[1][5], waiting);
    EXPECT_EQ(core.wordline().slotTiles[12], code('l'));
}

// Only the last filled slot gives its tile back; other slots, empty ones and
// clicks outside a game do nothing and play nothing.
TEST_F(GameTest, OnlyTheLastFilledSlotReturnsItsTile)
{
    startGame();
    spell("house");
    log.clear();
    for (int slot : {3, 1, 6, 12, 0, 13})
        core.image_word12Click(slot);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(core.lettercount(), 5);

    core.image_word12Click(5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"slot 5 cleared", "tile 5 at 161,121", "sound clear"}));
    EXPECT_EQ(core.board()[5][4], code('e'));
    EXPECT_EQ(core.wordline().slotsource[5], (Cell{0, 0}));
    EXPECT_EQ(core.lettercount(), 4);

    core.image_word12Click(4);
    EXPECT_EQ(core.lettercount(), 3);
    EXPECT_EQ(core.board()[4][4], code('s'));
}

// Outside a game a slot click changes nothing even on a filled slot.
TEST_F(GameTest, SlotClicksOutsideAGameDoNothing)
{
    changeSlots([](WordLine::Slots &slots) {
        slots.tiles[1] = code('a');
        slots.sources[1] = Cell{1, 3};
        slots.count = 1;
    });
    core.image_word12Click(1);
    EXPECT_EQ(core.lettercount(), 1);
    EXPECT_TRUE(log.events.empty());
}

// CLEAR ALL plays "clear" first, then returns the tiles last first, so a
// column rebuilds in the order it was taken down.
TEST_F(GameTest, ClearAllReturnsTilesLastFirst)
{
    startGame();
    const int top = core.board()[6][4];
    const int below = core.board()[6][5];
    click(6, 4);
    click(6, 5);
    log.clear();
    core.button_clearClick();
    EXPECT_EQ(log.events, (std::vector<std::string>{
                              "sound clear",
                              "slot 2 cleared",
                              "tile " + std::to_string(below) + " at 201,161",
                              "slot 1 cleared",
                              "tile " + std::to_string(top) + " at 201,121",
                          }));
    EXPECT_EQ(core.lettercount(), 0);
    EXPECT_EQ(core.board()[6][4], top);
    EXPECT_EQ(core.board()[6][5], below);
    EXPECT_TRUE(window.showsBoard(core.board()));
}

// CLEAR ALL with an empty word line only plays "clear"; outside a game it plays nothing.
TEST_F(GameTest, ClearAllWithoutTilesOnlyPlaysClear)
{
    core.button_clearClick();
    EXPECT_TRUE(log.events.empty());
    startGame();
    core.button_clearClick();
    EXPECT_EQ(log.events, std::vector<std::string>{"sound clear"});
}

// clearall leaves an empty board, empty slots, empty word labels and a zero total.
TEST_F(GameTest, ClearallResetsTheWholeDisplay)
{
    startGame();
    playWord("cat");
    spell("do");
    core.clearall();
    for (int c = 1; c <= Board::columns; ++c)
        for (int r = 1; r <= Board::rows; ++r)
            EXPECT_EQ(core.board()[c][r], 0);
    EXPECT_TRUE(window.showsBoard(core.board()));
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(window.slotImage[static_cast<std::size_t>(n)], 0) << "slot " << n;
    EXPECT_TRUE(shownWords().empty());
    EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: 0");
    EXPECT_EQ(core.lettercount(), 0);
}
