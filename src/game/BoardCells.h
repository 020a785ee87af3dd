#pragma once
// The 12 x 10 board as a plain value: which tile code lies in which cell, and
// the rule of which cells may be taken. It knows nothing of drawing, so it can
// be copied freely, searched (BestWordFinder) and kept for a game's review.
// Columns and rows count from 1 (cells[column][row]); row 1 is the top.

#include <array>
#include <functional>
#include <optional>

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

class BoardCells {
public:
    static constexpr int columns = 12;
    static constexpr int rows = 10;
    static constexpr int cellPitch = 40;     // neighbouring cells share a border line
    static constexpr int firstFilledRow = 4; // a new game fills rows 4..10

    // One column, indexed by row 1..10 (index 0 is unused).
    using Column = std::array<int, rows + 1>;

    // cells[column][row], both from 1; index 0 is unused.
    Column &operator[](int column) { return grid.at(static_cast<std::size_t>(column)); }
    const Column &operator[](int column) const { return grid.at(static_cast<std::size_t>(column)); }

    static bool contains(Cell cell);
    // The cell under board point (x, y): column x / 40 + 1, row y / 40 + 1 with
    // division toward zero; nothing when that lies off the board (which is the
    // case for the last pixel column x = 480 and row y = 400).
    static std::optional<Cell> cellAt(int x, int y);

    // A cell may be taken when it holds a tile with nothing directly above it.
    bool mayTake(Cell cell) const;
    // The one cell of `column` that may be taken (its highest tile), if any;
    // nothing for an empty column or one off the board. A click, a typed
    // letter and a replayed record all take this cell.
    std::optional<Cell> freeTop(int column) const;

    // A board whose rows firstRow..10 are filled column by column, top down,
    // with the tiles `randomletter` gives: the order in which a game deals.
    static BoardCells dealt(const std::function<int()> &randomletter, int firstRow = firstFilledRow);

    friend bool operator==(const BoardCells &, const BoardCells &) = default;

private:
    std::array<Column, columns + 1> grid{};
};
