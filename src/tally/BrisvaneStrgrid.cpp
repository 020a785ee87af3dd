#include "BrisvaneStrgrid.h"

#include "Decimal.h"
#include "DurableFile.h"

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr char EndOfText = 26;
constexpr std::size_t MaxCountLength = 32;
constexpr std::string_view LineEnd = "\r\n";

std::string systemMessage(int error)
{
    if (error == ENOENT)
        return "File not found";
    if (error == EACCES || error == EPERM)
        return "Access denied";
    return std::strerror(error);
}

// MaxGridCells lines of any sensible length.
constexpr std::size_t LargestGridText = 16 << 20;

// Reads the text one count or one line at a time. Only CR ends a line; one LF
// right after it belongs to the line end, any other LF is text.
class GridTextReader {
public:
    explicit GridTextReader(std::string_view bytes) : text(bytes.substr(0, bytes.find(EndOfText))) {}

    bool atEnd() const { return position == text.size(); }

    std::string_view readLine()
    {
        const std::size_t cr = text.find('\r', position);
        const std::size_t stop = cr == std::string_view::npos ? text.size() : cr;
        const std::string_view line = text.substr(position, stop - position);
        position = stop;
        if (position < text.size()) {
            ++position;
            if (position < text.size() && text[position] == '\n')
                ++position;
        }
        return line;
    }

    // Blanks and control bytes (whole empty lines too) come before a count;
    // with nothing else left the count is 0. The rest of its line is skipped.
    int readCount()
    {
        while (position < text.size() && static_cast<unsigned char>(text[position]) <= ' ')
            ++position;
        if (atEnd())
            return 0;
        const std::size_t start = position;
        while (position < text.size()
               && position - start<MaxCountLength &&static_cast<unsigned char>(text[position])> ' ')
            ++position;
        const int value = toInteger(text.substr(start, position - start));
        readLine();
        return value;
    }

private:
    static int toInteger(std::string_view word)
    {
        const auto value = decimal::parse<std::int32_t>(word);
        if (!value)
            throw GridFileError("Invalid numeric input");
        return *value;
    }

    std::string_view text;
    std::size_t position = 0;
};

std::string tooLarge(int columns, int rows)
{
    return "Grid too large: " + std::to_string(columns) + " x " + std::to_string(rows) + " cells, at most "
           + std::to_string(MaxGridCells) + " in all";
}

} // namespace

std::string savegridText(const TextGrid &grid)
{
    std::string text;
    text += std::to_string(grid.colCount());
    text += LineEnd;
    text += std::to_string(grid.rowCount());
    text += LineEnd;
    for (int col = 0; col < grid.colCount(); ++col) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            text += grid.cell(col, row);
            text += LineEnd;
        }
    }
    return text;
}

void savegrid(const TextGrid &grid, const std::filesystem::path &file)
{
    try {
        durable::replaceFile(file, savegridText(grid), 0644);
    } catch (const durable::FileError &error) {
        throw GridFileError(systemMessage(error.code().value()));
    }
}

void loadgridText(TextGrid &grid, std::string_view text)
{
    GridTextReader reader(text);
    const int columns = std::max(reader.readCount(), 1);
    if (columns > MaxGridCells)
        throw GridFileError(tooLarge(columns, 1));
    grid.setColCount(columns);
    const int rows = std::max(reader.readCount(), 1);
    if (std::int64_t{columns} * rows > MaxGridCells)
        throw GridFileError(tooLarge(columns, rows));
    grid.setRowCount(rows);
    grid.clear();
    const int cellCount = columns * rows;
    // Past the end of the text every line reads as empty, and the cleared
    // cells already are.
    for (int index = 0; index < cellCount && !reader.atEnd(); ++index)
        grid.setCell(index / rows, index % rows, std::string(reader.readLine()));
}

void loadgrid(TextGrid &grid, const std::filesystem::path &file)
{
    std::string text;
    try {
        text = durable::readRegularFile(file, LargestGridText);
    } catch (const durable::FileError &error) {
        throw GridFileError(systemMessage(error.code().value()));
    }
    loadgridText(grid, text);
}
