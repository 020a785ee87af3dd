#include "TextGrid.h"

#include <stdexcept>

namespace {

int checkedCount(int count)
{
    if (count < 0)
        throw std::invalid_argument("a grid count cannot be negative");
    return count;
}

const std::string emptyText;

} // namespace

TextGrid::TextGrid(int colCount, int rowCount) : columns(checkedCount(colCount)), rows(checkedCount(rowCount)) {}

void TextGrid::setColCount(int count)
{
    columns = checkedCount(count);
    dropOutside();
}

void TextGrid::setRowCount(int count)
{
    rows = checkedCount(count);
    dropOutside();
}

const std::string &TextGrid::cell(int col, int row) const
{
    check(col, row);
    const auto found = cells.find({col, row});
    return found == cells.end() ? emptyText : found->second;
}

void TextGrid::setCell(int col, int row, std::string text)
{
    check(col, row);
    if (text.empty())
        cells.erase({col, row});
    else
        cells.insert_or_assign({col, row}, std::move(text));
}

void TextGrid::check(int col, int row) const
{
    if (col < 0 || col >= columns || row < 0 || row >= rows)
        throw std::out_of_range("grid cell (" + std::to_string(col) + ", " + std::to_string(row)
                                + ") is outside the grid");
}

void TextGrid::dropOutside()
{
    std::erase_if(cells,
                  [this](const auto &entry) { return entry.first.first >= columns || entry.first.second >= rows; });
}
