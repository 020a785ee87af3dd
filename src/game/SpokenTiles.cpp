#include "SpokenTiles.h"

#include "Ascii.h"
#include "Tiles.h"

std::string spokenTile(int code)
{
    if (code < 1 || code > letterCodes)
        return "empty";
    const int worth = letterworth(code);
    std::string letter = convertoletter(code);
    letter[0] = ascii::toUpper(letter[0]);
    return letter + ", " + std::to_string(worth) + (worth == 1 ? " point" : " points");
}

std::string spokenTopTiles(const BoardCells &cells)
{
    std::string text;
    for (int column = 1; column <= BoardCells::columns; ++column) {
        const auto cell = cells.freeTop(column);
        const int top = cell ? cells[column][cell->row] : noTile;
        if (!text.empty())
            text += ' ';
        text += "Column " + std::to_string(column) + ": " + spokenTile(top) + '.';
    }
    return text;
}
