#include "Board.h"

namespace {

int left(int column)
{
    return (column - 1) * Board::cellPitch;
}
int top(int row)
{
    return (row - 1) * Board::cellPitch;
}

} // namespace

Board::Board(BoardCanvas &surface, const BoardCells &shown) : canvas(surface), values(shown) {}

void Board::fillspace(int column, int row)
{
    canvas.copyBackground(left(column), top(row));
}

void Board::drawCell(int column, int row)
{
    draw({column, row}, (*this)[column][row]);
}

void Board::draw(Cell cell, int code)
{
    if (!contains(cell))
        return;
    if (code == noTile)
        fillspace(cell.column, cell.row);
    else
        canvas.drawTile(code, left(cell.column) + 1, top(cell.row) + 1);
}

void Board::paintbox_boardPaint()
{
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            drawCell(c, r);
}

void Board::eraseAll()
{
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            fillspace(c, r);
}

void Board::drawDeal()
{
    eraseAll();
    for (int c = 1; c <= columns; ++c)
        for (int r = firstFilledRow; r <= rows; ++r)
            drawCell(c, r);
}

void Board::drawShift()
{
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r < rows; ++r)
            drawCell(c, r);
    for (int c = 1; c <= columns; ++c)
        drawCell(c, rows);
}
