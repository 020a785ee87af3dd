#include "WordLine.h"

#include "Tiles.h"

WordLine::WordLine(Board &cells, GameScreen &display, SoundPlayer &speaker)
    : board(cells), screen(display), sound(speaker)
{
}

void WordLine::addTile(Cell from)
{
    if (lettercount >= slotCount) {
        sound.playsounds(Sound::invalid);
        return;
    }
    const int n = ++lettercount;
    const auto index = static_cast<std::size_t>(n);
    slotsource[index] = from;
    slotTiles[index] = board[from.column][from.row];
    screen.showSlotTile(n, slotTiles[index]);
    board.emptyCell(from);
    sound.playsounds(Sound::puttile);
}

void WordLine::clearletter(int n)
{
    const auto index = static_cast<std::size_t>(n);
    const int code = slotTiles.at(index);
    slotTiles[index] = noTile;
    screen.clearSlot(n);
    board.putTile(slotsource[index], code);
    slotsource[index] = Cell{};
    --lettercount;
}

void WordLine::pressclear()
{
    while (lettercount != 0) {
        if (lettercount <= slotCount)
            clearletter(lettercount);
        else
            --lettercount; // more tiles counted than slotTiles exist: nothing to give back
    }
}

void WordLine::clickSlot(int n)
{
    if (n < 1 || n > slotCount || slotTiles[static_cast<std::size_t>(n)] == noTile)
        return;
    if (n != lettercount)
        return;
    clearletter(lettercount);
    sound.playsounds(Sound::clear);
}

void WordLine::emptySlots()
{
    for (int n = 1; n <= slotCount; ++n) {
        slotTiles[static_cast<std::size_t>(n)] = noTile;
        screen.clearSlot(n);
    }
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
