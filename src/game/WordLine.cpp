#include "WordLine.h"

#include "Tiles.h"

int WordLine::put(Cell from, int code)
{
    const int n = ++lettercount;
    const auto index = static_cast<std::size_t>(n);
    slotsource[index] = from;
    slotTiles[index] = code;
    return n;
}

ReturnedTile WordLine::takeBack(int n)
{
    const auto index = static_cast<std::size_t>(n);
    const ReturnedTile tile{n, slotsource.at(index), slotTiles.at(index)};
    slotTiles[index] = noTile;
    slotsource[index] = Cell{};
    --lettercount;
    return tile;
}

void WordLine::forgetUncounted()
{
    if (lettercount > slotCount)
        lettercount = slotCount;
}

bool WordLine::givesBack(int n) const
{
    return n >= 1 && n <= slotCount && slotTiles[static_cast<std::size_t>(n)] != noTile && n == lettercount;
}

void WordLine::emptySlots()
{
    for (int n = 1; n <= slotCount; ++n)
        slotTiles[static_cast<std::size_t>(n)] = noTile;
    lettercount = 0;
}

std::optional<SpelledWord> WordLine::spell() const
{
    SpelledWord spelled;
    for (int n = 1; n <= lettercount && n <= slotCount; ++n) {
        const int code = slotTiles[static_cast<std::size_t>(n)];
        if (code == noTile)
            return std::nullopt;
        spelled.word += convertoletter(code);
        spelled.letterSum += letterworth(code);
    }
    return spelled;
}

std::vector<int> WordLine::sourceColumns() const
{
    // A tile put back has already left the line, so these are exactly the
    // takes that made the word.
    std::vector<int> columns;
    for (int n = 1; n <= lettercount && n <= slotCount; ++n)
        columns.push_back(slotsource[static_cast<std::size_t>(n)].column);
    return columns;
}
