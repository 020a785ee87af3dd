#pragma once
// The board on screen: a game's cells (BoardCells, owned by its GameState) as
// the canvas shows them. It reads the cells and draws them; the rules change
// them, and the presenter then asks for the drawing the change needs.

#include "BoardCells.h"
#include "GameInterfaces.h"
#include "Tiles.h"

class Board {
public:
    static constexpr int columns = BoardCells::columns;
    static constexpr int rows = BoardCells::rows;
    static constexpr int cellPitch = BoardCells::cellPitch;
    static constexpr int firstFilledRow = BoardCells::firstFilledRow;
    using Column = BoardCells::Column;

    // `shown` must outlive the board; copy cells() to keep a position.
    Board(BoardCanvas &surface, const BoardCells &shown);
    Board(const Board &) = delete;
    Board &operator=(const Board &) = delete;

    // board[column][row], both from 1; index 0 is unused.
    const Column &operator[](int column) const { return values[column]; }
    // The cells as a value, to copy or search without touching the drawing.
    const BoardCells &cells() const { return values; }

    static bool contains(Cell cell) { return BoardCells::contains(cell); }
    static std::optional<Cell> cellAt(int x, int y) { return BoardCells::cellAt(x, y); }
    bool mayTake(Cell cell) const { return values.mayTake(cell); }
    std::optional<Cell> freeTop(int column) const { return values.freeTop(column); }

    // Erase one cell on screen (its background patch).
    void fillspace(int column, int row);
    // Draw one cell as it is: its tile, or the background when empty.
    void drawCell(int column, int row);
    // Draw tile `code` into `cell`, or its background for no tile; cells off
    // the board are ignored.
    void draw(Cell cell, int code);

    // Draw all 120 cells, column by column.
    void paintbox_boardPaint();
    // Erase every cell, column by column: the drawing of an emptied board.
    void eraseAll();
    // The drawing of a new deal: every cell erased, then rows 4..10 drawn
    // column by column.
    void drawDeal();
    // The drawing of a shift: rows 1..9 of each column redrawn, column by
    // column, then the new tile at the foot of every column.
    void drawShift();

private:
    BoardCanvas &canvas;
    const BoardCells &values;
};
