#include "BoardCells.h"

#include "Tiles.h"

bool BoardCells::contains(Cell cell)
{
    return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= rows;
}

std::optional<Cell> BoardCells::cellAt(int x, int y)
{
    // A release may lie outside the board after a press on it; C++ division
    // truncates toward zero, which is the rule the board follows.
    const Cell cell{x / cellPitch + 1, y / cellPitch + 1};
    if (!contains(cell))
        return std::nullopt;
    return cell;
}

bool BoardCells::mayTake(Cell cell) const
{
    if (!contains(cell) || (*this)[cell.column][cell.row] == noTile)
        return false;
    return cell.row == 1 || (*this)[cell.column][cell.row - 1] == noTile;
}

std::optional<Cell> BoardCells::freeTop(int column) const
{
    for (int row = 1; row <= rows; ++row)
        if (mayTake({column, row}))
            return Cell{column, row};
    return std::nullopt;
}

BoardCells BoardCells::dealt(const std::function<int()> &randomletter, int firstRow)
{
    BoardCells board;
    for (int c = 1; c <= columns; ++c)
        for (int r = firstRow; r <= rows; ++r)
            board[c][r] = randomletter();
    return board;
}
