#pragma once
// The 12 x 10 board of tile codes and its drawing. Columns and rows count from
// 1 (board[column][row]); every column's tiles form a run that ends at row 10.

#include "GameInterfaces.h"
#include "Tiles.h"

#include <array>
#include <functional>
#include <optional>

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell &, const Cell &) = default;
};

class Board {
public:
    static constexpr int columns = 12;
    static constexpr int rows = 10;
    static constexpr int cellPitch = 40; // neighbouring cells share a border line
    static constexpr int firstFilledRow = 4; // a new game fills rows 4..10

    // One column, indexed by row 1..10 (index 0 is unused).
    using Column = std::array<int, rows + 1>;

    explicit Board(BoardCanvas &surface);

    // board[column][row], both from 1; index 0 is unused.
    Column &operator[](int column) { return cells.at(static_cast<std::size_t>(column)); }
    const Column &operator[](int column) const { return cells.at(static_cast<std::size_t>(column)); }

    static bool contains(Cell cell);
    // The cell under board point (x, y): column x / 40 + 1, row y / 40 + 1 with
    // division toward zero; nothing when that lies off the board (which is the
    // case for the last pixel column x = 480 and row y = 400).
    static std::optional<Cell> cellAt(int x, int y);

    // A cell may be taken when it holds a tile with nothing directly above it.
    bool mayTake(Cell cell) const;

    // Erase one cell on screen (its background patch); its value stays.
    void fillspace(int column, int row);
    // Draw one cell as it is: its tile, or the background when empty.
    void drawCell(int column, int row);
    // Set a cell to 0 and erase it.
    void emptyCell(Cell cell);
    // Set a cell to `code` and draw its tile; cells off the board are ignored.
    void putTile(Cell cell, int code);

    // Draw all 120 cells, column by column.
    void paintbox_boardPaint();
    // Empty and erase every cell.
    void clear();
    // Empty the board, then fill rows 4..10 of every column with drawn letters.
    void createboard(const std::function<int()> &randomletter);
    // Move every column up one row (row 1 is lost) and give each a new tile at row 10.
    void movetilesup(const std::function<int()> &randomletter);

private:
    BoardCanvas &canvas;
    std::array<Column, columns + 1> cells{};
};
