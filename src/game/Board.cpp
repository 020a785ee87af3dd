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

Board::Board(BoardCanvas &surface) : canvas(surface) {}

void Board::fillspace(int column, int row)
{
    canvas.copyBackground(left(column), top(row));
}

void Board::drawCell(int column, int row)
{
    const int code = (*this)[column][row];
    if (code == noTile)
        fillspace(column, row);
    else
        canvas.drawTile(code, left(column) + 1, top(row) + 1);
}

void Board::emptyCell(Cell cell)
{
    if (!contains(cell))
        return;
    (*this)[cell.column][cell.row] = noTile;
    fillspace(cell.column, cell.row);
}

void Board::putTile(Cell cell, int code)
{
    if (!contains(cell))
        return;
    (*this)[cell.column][cell.row] = code;
    drawCell(cell.column, cell.row);
}

void Board::paintbox_boardPaint()
{
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            drawCell(c, r);
}

void Board::clear()
{
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            emptyCell({c, r});
}

void Board::createboard(const std::function<int()> &randomletter)
{
    clear();
    for (int c = 1; c <= columns; ++c)
        for (int r = firstFilledRow; r <= rows; ++r)
            putTile({c, r}, randomletter());
}

void Board::movetilesup(const std::function<int()> &randomletter)
{
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r < rows; ++r) {
            (*this)[c][r] = (*this)[c][r + 1];
            drawCell(c, r);
        }
    }
    for (int c = 1; c <= columns; ++c)
        putTile({c, rows}, randomletter());
}
