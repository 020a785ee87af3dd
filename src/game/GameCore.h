#pragma once
// One game of Quarnel Solo without any window: the board, the word line, the
// scoring and the clock, driven by the main window's events. The window owns
// one GameCore, forwards its events to the handlers below and implements the
// interfaces of GameInterfaces.h.

#include "Board.h"
#include "GameClock.h"
#include "GameInterfaces.h"
#include "BoardNumbers.h"
#include "GameRecord.h"
#include "LetterDraw.h"
#include "PlayedTurn.h"
#include "Scoring.h"
#include "WordLine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class MouseButton { left, middle, right };

class GameCore {
public:
    // `draws` gives uniform letter-draw outcomes 0..97 (see LetterDraw.h);
    // `supportAddress` ends the two internal error messages. Throws
    // std::invalid_argument when a required service is missing or `draws` is empty.
    GameCore(GameServices given, OutcomeSource draws, std::string supportAddress);
    GameCore(const GameCore &) = delete;
    GameCore &operator=(const GameCore &) = delete;

    // Connects the tally list, which may be created after the core.
    void setTally(TallyRecorder &tally);

    // From the next start on, every game deals from its own board number,
    // the next of `numbers`; until then the draws given at construction go on
    // from game to game.
    void dealBoardNumbers(BoardNumbers numbers);
    // File > Play Board Number: as File > Start Game, on board `number`.
    // Needs dealBoardNumbers first; does nothing otherwise.
    void playBoardNumber(std::uint32_t number);
    // The current or last game's board number, when board numbers are dealt.
    std::optional<std::uint32_t> boardNumber() const { return currentNumber; }
    // The record of the current or last game (its board number and, for every
    // accepted word, the columns taken and the seconds left); present when the
    // game was dealt from a board number, since only then can it be replayed.
    std::optional<GameRecord> record() const;

    // The words of the current or last game, with the boards they were found on.
    const std::vector<PlayedTurn> &playedTurns() const { return turns; }
    // Adds a handler called after each accepted word has been fully handled
    // (the board shifted or the game over).
    void onWordAccepted(std::function<void(const PlayedTurn &)> handler) { wordAccepted.push_back(std::move(handler)); }

    // Program start: clear the display and enable the clock with 0 seconds
    // left, so that its first tick shows "Time: 0:00" and stops it.
    void programStart();

    // Window events. All but the paint event and the clock's tick do nothing
    // outside a game.
    void paintbox_boardPaint();
    // Right: submit; left or middle: take the tile of the cell under the point.
    void paintbox_boardMouseUp(MouseButton button, int x, int y);
    void image_word12Click(int slot); // slot 1..12
    void button_clearClick();         // CLEAR ALL
    void button_doneClick();          // ENTER
    void button_startClick();         // START GAME, from any state
    void StartGame1Click();           // File > Start Game: start, then hide the game-over panel
    void Timer2Timer();               // one second of Timer2

    // Puts the tile of `cell` on the word line when it may be taken: a game
    // runs, the cell is on the board, its tile has nothing above it and a
    // slot is free. Otherwise nothing happens, silently. Mouse and keyboard
    // play both take tiles here.
    void takeTile(Cell cell);

    // Operations.
    int randomletter();
    void createboard();
    void movetilesup();
    void fillspace(int column, int row);
    void clearletter(int n);
    void pressclear();
    void clearall();
    void pressdone();

    // State.
    bool playing() const { return isPlaying; }
    int wordsdone() const { return sheet.wordsdone; }
    int totalscore() const { return sheet.totalscore; }
    int bestscore() const { return sheet.bestscore; }
    const std::string &bestword() const { return sheet.bestword; }
    int lettercount() const { return line.lettercount; }
    int secondsLeft() const { return clock.secondsLeft(); }
    // Read-only: the board and the word line change through the handlers
    // and takeTile only.
    const Board &board() const { return cells; }
    const WordLine &wordline() const { return line; }

    // A known position, for tests and tools that start from one: the cells
    // and the slots are set as given, unchecked, and nothing is drawn, shown
    // or played; the next handler works on them as on any position. Play
    // itself never calls these.
    void layBoard(const BoardCells &given) { cells.lay(given); }
    void layWordLine(const WordLine::Slots &given) { line.restore(given); }

private:
    void acceptWord(const SpelledWord &spelled);
    void endGame();
    template <class Call>
    void offerToTally(Call call);
    void reportTallyTrouble();
    std::string internalError(int number) const;

    GameServices services;
    OutcomeSource outcomes;
    std::string supportEmail;
    Board cells;
    WordLine line;
    GameClock clock;
    Scoresheet sheet;
    bool isPlaying = false;
    std::optional<BoardNumbers> numbers;
    std::optional<std::uint32_t> chosenNumber; // File > Play Board Number, for the next start
    std::optional<std::uint32_t> currentNumber;
    BoardCells turnBoard; // the board as the current turn began
    std::vector<PlayedTurn> turns;
    std::vector<std::function<void(const PlayedTurn &)>> wordAccepted;
    std::string tallyTrouble; // error text of a failed tally call, shown once the operation is complete
};
