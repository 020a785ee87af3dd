#pragma once
// What a screen reader says for tiles: the board and the word line are drawn,
// so their letters and values reach a reader only as text.

#include "BoardCells.h"

#include <string>

// "E, 1 point" or "Q, 10 points"; "empty" for no tile.
std::string spokenTile(int code);

// The tile a player may take from each column, left to right:
// "Column 1: E, 1 point. Column 2: empty. ..."
std::string spokenTopTiles(const BoardCells &cells);
