#pragma once
// The twelve slots above the board in which the player spells a word, with the
// board cell each tile came from so that it can go back there. A plain value:
// the game's state (GameState) moves tiles between it and the board.

#include "BoardCells.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct SpelledWord {
    std::string word;
    int letterSum = 0;
};

// A tile leaving the word line for the board cell it came from.
struct ReturnedTile {
    int slot = 0;
    Cell cell; // (0, 0) when the slot kept no cell; such a tile goes nowhere
    int code = 0;
    friend bool operator==(const ReturnedTile &, const ReturnedTile &) = default;
};

class WordLine {
public:
    static constexpr int slotCount = 12;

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
    // Replaces the three fields.
    void restore(const Slots &given)
    {
        slotTiles = given.tiles;
        lettercount = given.count;
        slotsource = given.sources;
    }

    bool full() const { return lettercount >= slotCount; }
    // Puts tile `code`, taken from `from`, into the next slot and gives that
    // slot's number. Callers check full() first.
    int put(Cell from, int code);
    // Empties slot n and gives what it held; callers pass lettercount.
    // Throws std::out_of_range for a slot outside 0..12.
    ReturnedTile takeBack(int n);
    // Counts no more tiles than there are slots. Only a line laid by hand
    // can count more; those extra tiles exist nowhere and go back nowhere.
    void forgetUncounted();
    // A click on slot n gives its tile back only when it is the last filled slot.
    bool givesBack(int n) const;
    // Empty all twelve slots without giving anything back.
    void emptySlots();

    // The word of slots 1..lettercount in lower case with its letter sum;
    // nothing when one of those slots holds no tile.
    std::optional<SpelledWord> spell() const;
    // The columns the tiles of slots 1..lettercount came from, in slot order.
    std::vector<int> sourceColumns() const;
};
