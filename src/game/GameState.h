#pragma once
// One game of Quarnel Solo as a value: the board, the word line, the word's
// clock, the score sheet and the words played, with the rules as its
// operations. Each operation gives back what it changed, for a presenter to
// draw, show and play (GameCore does so for the main window); the state
// itself draws, shows and plays nothing, so it can be copied, replayed on the
// server and raced without a window.

#include "BoardCells.h"
#include "GameClock.h"
#include "GameRecord.h"
#include "LetterDraw.h"
#include "PlayedTurn.h"
#include "Scoring.h"
#include "Sound.h"
#include "WordLine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The dictionary, as the rules ask it: is `word` (3..12 lower-case letters a..z) a word?
using WordCheck = std::function<bool(const std::string &word)>;

enum class TakeOutcome {
    refused,  // no game, or no tile free to take there: nothing happens, silently
    lineFull, // all twelve slots are filled
    taken,
};

struct TakeChange {
    TakeOutcome outcome = TakeOutcome::refused;
    int slot = 0; // taken: the slot the tile went to
    Cell cell;    // taken: the cell it left, now empty
    int code = 0; // taken: the tile
    std::optional<Sound> sound;
    friend bool operator==(const TakeChange &, const TakeChange &) = default;
};

struct GiveBackChange {
    std::vector<ReturnedTile> returned; // in the order they went back, last slot first
    std::optional<Sound> sound;
    friend bool operator==(const GiveBackChange &, const GiveBackChange &) = default;
};

enum class SubmitOutcome {
    ignored,     // no game
    tooShort,    // fewer than three tiles
    overfull,    // more tiles counted than slots exist; every tile went back
    holeInWord,  // an empty slot among the counted ones
    unknownWord, // not in the word list
    accepted,
};

struct SubmitChange {
    SubmitOutcome outcome = SubmitOutcome::ignored;
    std::vector<ReturnedTile> returned; // overfull: the tiles given back, last slot first
    // Accepted: the word in capitals, what it scored with the seconds left,
    // its length, and its place in the game's list (1..10).
    std::string word;
    int score = 0;
    int secondsLeft = 0;
    int letters = 0;
    int wordNumber = 0;
    // The tenth word ends the game; otherwise the board has moved up one row
    // with new tiles at its foot and the clock is wound to 25 seconds.
    bool gameOver = false;
    std::optional<Sound> sound;
    friend bool operator==(const SubmitChange &, const SubmitChange &) = default;
};

class GameState {
public:
    static constexpr int shortestWord = 3;

    // `draws` gives uniform letter-draw outcomes 0..97 (see LetterDraw.h) for
    // the games not dealt from a board number. Throws std::invalid_argument
    // when it is empty.
    explicit GameState(OutcomeSource draws);

    // A new game, from any state: an empty word line, a fresh deal, no words,
    // and 25 seconds on the clock. The first deals on from the draws; the
    // second deals the whole game from the draws of board number `board`.
    void start();
    void start(std::uint32_t board);
    // An empty board and word line; the score sheet and the clock stay.
    void clear();
    // An empty board, then rows 4..10 of every column dealt, column by column.
    void deal();
    // Every column up one row (row 1 is lost), then a new tile at row 10 of each.
    void shift();
    // The next tile of the draws.
    int drawLetter();
    // Sets the seconds left on the word's clock.
    void setSecondsLeft(int seconds) { clock.startWith(seconds); }

    // Takes the tile of `cell` onto the word line, when a game runs, the cell
    // is on the board, its tile has nothing above it and a slot is free.
    TakeChange take(Cell cell);
    // Gives the tile of `slot` back to its cell, during a game and only when
    // `slot` is the last filled one.
    GiveBackChange giveBack(int slot);
    // Gives every tile back, the last first, in a game or not. Plays nothing.
    GiveBackChange giveBackAll();
    // Puts the tile of slot n back into its cell, whatever the slot; callers
    // pass lettercount. Throws std::out_of_range for a slot outside 0..12.
    ReturnedTile putBack(int n);
    // Submits the word line during a game: a word of three letters or more
    // that `isWord` knows scores its letters, the seconds left and its length
    // bonus.
    SubmitChange submit(const WordCheck &isWord);
    // One second of the word's clock, in a game or not.
    ClockTick tick() { return clock.tick(); }

    bool playing() const { return isPlaying; }
    const BoardCells &board() const { return cells; }
    const WordLine &wordline() const { return line; }
    int lettercount() const { return line.lettercount; }
    int secondsLeft() const { return clock.secondsLeft(); }
    const Scoresheet &scores() const { return sheet; }
    // The words of the current or last game, with the boards they were found on.
    const std::vector<PlayedTurn> &playedTurns() const { return turns; }
    // The current or last game's board number, when it was dealt from one.
    std::optional<std::uint32_t> boardNumber() const { return dealtFrom; }
    // The record of the current or last game; present when it was dealt
    // from a board number, since only then can it be replayed.
    std::optional<GameRecord> record() const;

    // A known position, for tests and tools that start from one: the cells
    // and the slots are set as given, unchecked. Play never calls these.
    void layBoard(const BoardCells &given) { cells = given; }
    void layWordLine(const WordLine::Slots &given) { line.restore(given); }

private:
    void begin();
    void accept(const SpelledWord &spelled, SubmitChange &change);

    OutcomeSource draws;
    BoardCells cells;
    WordLine line;
    GameClock clock;
    Scoresheet sheet;
    bool isPlaying = false;
    std::optional<std::uint32_t> dealtFrom;
    BoardCells turnBoard; // the board as the current turn began
    std::vector<PlayedTurn> turns;
};
