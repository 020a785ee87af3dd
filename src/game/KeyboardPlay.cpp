#include "KeyboardPlay.h"

#include "Ascii.h"
#include "Tiles.h"

KeyboardPlay::KeyboardPlay(GameCore &game, SoundPlayer &sound) : core(game), speaker(sound) {}

// Through the core's own take, as a click on the cell does.
bool KeyboardPlay::take(int column)
{
    const auto cell = core.board().freeTop(column);
    if (!cell)
        return false;
    const int before = core.lettercount();
    const int code = core.board()[cell->column][cell->row];
    core.takeTile(*cell);
    if (core.lettercount() == before)
        return false; // the word line was full
    lastTyped = TypedTile{code, column, core.lettercount()};
    return true;
}

void KeyboardPlay::typeLetter(char letter)
{
    if (!core.playing())
        return;
    lastTyped.reset();
    const int code = ascii::letterCode(letter);
    if (code == 0)
        return;
    for (int column = 1; column <= Board::columns; ++column) {
        const auto cell = core.board().freeTop(column);
        if (cell && core.board()[column][cell->row] == code) {
            typing = take(column) || typing;
            return;
        }
    }
    speaker.playsounds(Sound::invalid);
}

bool KeyboardPlay::stillLast(const TypedTile &tile) const
{
    const WordLine &line = core.wordline();
    return core.lettercount() == tile.slot && line.slotTiles[static_cast<std::size_t>(tile.slot)] == tile.code
           && line.slotsource[static_cast<std::size_t>(tile.slot)].column == tile.column;
}

void KeyboardPlay::nextColumn()
{
    if (!core.playing() || !lastTyped || !stillLast(*lastTyped))
        return;
    const TypedTile typed = *lastTyped;
    for (int step = 1; step < Board::columns; ++step) {
        const int column = (typed.column - 1 + step) % Board::columns + 1;
        const auto cell = core.board().freeTop(column);
        if (!cell || core.board()[column][cell->row] != typed.code)
            continue;
        core.clearletter(typed.slot);
        take(column);
        return;
    }
}

void KeyboardPlay::backspace()
{
    lastTyped.reset();
    if (core.playing() && core.lettercount() > 0)
        core.image_word12Click(core.lettercount());
}

void KeyboardPlay::enter()
{
    lastTyped.reset();
    core.button_doneClick();
    typing = typing && core.lettercount() > 0; // a refused word stays in the line
}

void KeyboardPlay::escape()
{
    lastTyped.reset();
    typing = false;
    core.button_clearClick();
}

std::vector<int> KeyboardPlay::hintColumns() const
{
    std::vector<int> columns;
    if (!typing || !core.playing() || core.lettercount() == 0)
        return columns;
    for (int column = 1; column <= Board::columns; ++column)
        if (core.board().freeTop(column))
            columns.push_back(column);
    return columns;
}
