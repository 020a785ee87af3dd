#pragma once
// A game record replayed one turn at a time: the board is dealt from the
// record's number and each turn is played with the game's own rules, so that
// a whole record (a proved post) and a turn that arrives on its own (a race)
// are judged by the same steps and refused in the same words.

#include "GameRecord.h"
#include "GameState.h"

#include <cstdint>
#include <optional>
#include <string>

class RecordReplay {
public:
    // The game started on `board`; `isWord` is the word list the words must be in.
    RecordReplay(std::uint32_t board, WordCheck isWord);

    // Plays `turn` as the next one, or says why it cannot be played, in
    // words ("turn 4: column 7 has no free top tile"), counting turns from 1.
    // After a refusal the game may hold tiles the refused turn took; a
    // caller that goes on after one plays on a copy.
    std::optional<std::string> play(const RecordedTurn &turn);

    // Why the game is not complete, when it is not ("the record ends after 9
    // words; a game has 10").
    std::optional<std::string> unfinished() const;

    const GameState &game() const { return state; }
    int turnsPlayed() const { return played; }

private:
    GameState state;
    WordCheck isWord;
    int played = 0;
};
