#pragma once
// Boards written as text, one string a column: the column's tiles from its top
// tile down, letters a..z in either case, "-" for an empty column. Columns
// fill from column 1; each column's tiles end at row 10, as in play.

#include "BoardCells.h"

#include <stdexcept>
#include <string>
#include <vector>

class BoardTextError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws BoardTextError naming the column for more than 12 columns, more than
// 10 tiles in a column, or anything but letters in one.
BoardCells boardFromColumns(const std::vector<std::string> &columns);
