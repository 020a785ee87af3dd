#pragma once
// The twelve slots above the board in which the player spells a word, with the
// board cell each tile came from so that it can go back there.

#include "Board.h"
#include "GameInterfaces.h"

#include <array>
#include <optional>
#include <string>

struct SpelledWord {
    std::string word;
    int letterSum = 0;
};

class WordLine {
public:
    static constexpr int slotCount = 12;

    WordLine(Board &cells, GameScreen &display, SoundPlayer &speaker);

    // Tile of slot n (1..12; index 0 unused); 0 when the slot is empty.
    std::array<int, slotCount + 1> slotTiles{};
    // Slots 1..lettercount hold tiles.
    int lettercount = 0;
    // Board cell of each filled slot's tile; (0, 0) once it went back.
    std::array<Cell, slotCount + 1> slotsource{};

    // The three fields above as one value.
    struct Slots {
        std::array<int, slotCount + 1> tiles{};
        int count = 0;
        std::array<Cell, slotCount + 1> sources{};
    };
    Slots slotState() const { return {slotTiles, lettercount, slotsource}; }
    // Replaces the three fields; shows and plays nothing.
    void restore(const Slots &given)
    {
        slotTiles = given.tiles;
        lettercount = given.count;
        slotsource = given.sources;
    }

    // Move the tile of a cell that may be taken into the next slot ("puttile"),
    // or play "invalid" and change nothing when all twelve slots are full.
    void addTile(Cell from);
    // Put the tile of slot n back into its board cell; callers pass lettercount.
    void clearletter(int n);
    // Put every tile back, the last first. Plays nothing.
    void pressclear();
    // A click on slot n during a game: only the last filled slot gives its tile back ("clear").
    void clickSlot(int n);
    // Empty all twelve slots without giving anything back.
    void emptySlots();

    // The word of slots 1..lettercount in lower case with its letter sum;
    // nothing when one of those slots holds no tile.
    std::optional<SpelledWord> spell() const;

private:
    Board &board;
    GameScreen &screen;
    SoundPlayer &sound;
};
