#pragma once
// The board on screen: the cells (BoardCells) together with their drawing.
// Every change to a cell made here is drawn at once.

#include "BoardCells.h"
#include "GameInterfaces.h"
#include "Tiles.h"

#include <functional>

class Board {
public:
    static constexpr int columns = BoardCells::columns;
    static constexpr int rows = BoardCells::rows;
    static constexpr int cellPitch = BoardCells::cellPitch;
    static constexpr int firstFilledRow = BoardCells::firstFilledRow;
    using Column = BoardCells::Column;

    explicit Board(BoardCanvas &surface);

    // board[column][row], both from 1; index 0 is unused. Writing through
    // these does not draw.
    Column &operator[](int column) { return values[column]; }
    const Column &operator[](int column) const { return values[column]; }
    // The cells as a value, to copy or search without touching the drawing.
    const BoardCells &cells() const { return values; }
    // Replaces every cell; draws nothing, like writing through operator[].
    void lay(const BoardCells &given) { values = given; }

    static bool contains(Cell cell) { return BoardCells::contains(cell); }
    static std::optional<Cell> cellAt(int x, int y) { return BoardCells::cellAt(x, y); }
    bool mayTake(Cell cell) const { return values.mayTake(cell); }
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
    BoardCells values;
};
