#pragma once

#include <map>
#include <string>
#include <utility>

// A table of text cells addressed by (column, row), like the hidden grid the
// tally keeps its data in. Cell texts are 8-bit byte strings, stored as they
// are. Cells are kept only while they hold text, so a grid may be given large
// counts (a damaged file can ask for them) without taking memory for them.
class TextGrid {
public:
    TextGrid(int colCount = 1, int rowCount = 1);

    int colCount() const { return columns; }
    int rowCount() const { return rows; }
    // Cells outside the new counts are dropped. Throws std::invalid_argument
    // for a negative count.
    void setColCount(int count);
    void setRowCount(int count);

    // Empty for a cell never set. Throws std::out_of_range outside the counts.
    const std::string &cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    // Empties every cell; the counts stay.
    void clear() { cells.clear(); }

    bool operator==(const TextGrid &other) const = default;

private:
    void check(int col, int row) const;
    void dropOutside();

    int columns;
    int rows;
    std::map<std::pair<int, int>, std::string> cells; // column-major order
};
