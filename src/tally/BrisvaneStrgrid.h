#pragma once

#include "TextGrid.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The grid text file: the column count, the row count, then one line per cell
// in column-major order, every line ending in CR LF. Cell texts are written
// byte for byte, so any grid whose cells hold no CR and no byte 26 is read
// back unchanged. See docs/formats/grid-text.md for the reading rules.

// The most cells a grid text may hold: the tally needs 9 x 12 = 108. A text
// that claims more is refused as unreadable before any cell is read, so a
// damaged file cannot make a save write billions of lines.
inline constexpr int MaxGridCells = 4096;

// Raised for every failure of the grid text: the file cannot be opened,
// created or written ("File not found" when it does not exist), or a count is
// no integer ("Invalid numeric input"), or the counts claim more than
// MaxGridCells cells ("Grid too large: C x R cells, at most 4096 in all").
class GridFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the grid to the file, creating it or replacing its contents.
void savegrid(const TextGrid &grid, const std::filesystem::path &file);
// The same text, returned instead of written.
std::string savegridText(const TextGrid &grid);

// Reads the file into the grid: the grid takes the counts found there (each at
// least 1) and every cell inside them is overwritten; cells with no line in
// the file become empty. A file that cannot be read fails before the grid is
// touched. A bad or too large column count fails with the grid unchanged; a
// bad or too large row count fails after the column count was set.
void loadgrid(TextGrid &grid, const std::filesystem::path &file);
// The same rules, reading the text from memory.
void loadgridText(TextGrid &grid, std::string_view text);
