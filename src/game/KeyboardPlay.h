#pragma once
// Playing with the keyboard: a typed letter takes a free top tile showing
// that letter, Tab moves the tile just typed to the next column showing the
// same letter, Backspace gives the last tile back, Enter submits and Escape
// clears the word line. Every move goes through the same handlers as the
// mouse, so it sounds and scores exactly like a click.

#include "GameCore.h"

#include <optional>
#include <vector>

class KeyboardPlay {
public:
    KeyboardPlay(GameCore &game, SoundPlayer &sound);

    // Letters a..z in either case. The leftmost column whose top tile shows
    // the letter gives it; with none, "invalid" plays and nothing changes.
    void typeLetter(char letter);
    // Right after a typed letter (or another Tab): give that tile back and
    // take the same letter from the next column to the right that shows it,
    // coming round from column 1. Otherwise, or with no other such column, nothing.
    void nextColumn();
    void backspace(); // as a click on the last filled slot
    void enter();     // as ENTER
    void escape();    // as CLEAR ALL

    // The columns the next typed letter could come from (those with a tile
    // free to take), while the player is typing a word; empty otherwise.
    std::vector<int> hintColumns() const;

private:
    struct TypedTile {
        int code = 0;
        int column = 0;
        int slot = 0; // the word-line slot it went to
    };

    bool take(int column);
    bool stillLast(const TypedTile &tile) const;

    GameCore &core;
    SoundPlayer &speaker;
    std::optional<TypedTile> lastTyped;
    bool typing = false;
};
