#pragma once
// One game of Quarnel Solo in the main window: the presenter of a GameState.
// The window owns one GameCore, forwards its events to the handlers below and
// implements the interfaces of GameInterfaces.h; the core hands each event to
// the game's rules and turns what they changed into the window's drawing,
// texts, sounds, clock and tally reports.

#include "Board.h"
#include "BoardNumbers.h"
#include "GameInterfaces.h"
#include "GameRecord.h"
#include "GameState.h"
#include "LetterDraw.h"
#include "PlayedTurn.h"
#include "Subscription.h"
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
    // The next start, however it is asked for, deals board `number`; nothing
    // starts now. Needs dealBoardNumbers first; does nothing otherwise.
    void chooseBoardNumber(std::uint32_t number);
    // The board the next start deals, when one was chosen.
    std::optional<std::uint32_t> chosenBoardNumber() const { return chosenNumber; }
    // The name of the finished game's player changed (the game-over panel's
    // name box): the tally's entry of that game takes it. Nothing during a
    // game or before the first one ends.
    void renameFinishedGame(const std::string &name);
    // The current or last game's board number, when board numbers are dealt.
    std::optional<std::uint32_t> boardNumber() const { return rules.boardNumber(); }
    // The record of the current or last game (its board number and, for every
    // accepted word, the columns taken and the seconds left); present when the
    // game was dealt from a board number, since only then can it be replayed.
    std::optional<GameRecord> record() const { return rules.record(); }

    // The words of the current or last game, with the boards they were found on.
    const std::vector<PlayedTurn> &playedTurns() const { return rules.playedTurns(); }
    // Adds a handler called after each accepted word has been fully handled
    // (the board shifted or the game over), for as long as the token lives.
    Subscription onWordAccepted(std::function<void(const PlayedTurn &)> handler)
    {
        return wordAccepted.add(std::move(handler));
    }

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
    // slot is free (a full word line plays "invalid"). Otherwise nothing
    // happens, silently. Mouse and keyboard play both take tiles here.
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
    const GameState &state() const { return rules; }
    bool playing() const { return rules.playing(); }
    int wordsdone() const { return rules.scores().wordsdone; }
    int totalscore() const { return rules.scores().totalscore; }
    int bestscore() const { return rules.scores().bestscore; }
    const std::string &bestword() const { return rules.scores().bestword; }
    int lettercount() const { return rules.lettercount(); }
    int secondsLeft() const { return rules.secondsLeft(); }
    // Read-only: the board and the word line change through the handlers
    // and takeTile only.
    const Board &board() const { return picture; }
    const WordLine &wordline() const { return rules.wordline(); }

    // A known position, for tests and tools that start from one: the cells
    // and the slots are set as given, unchecked, and nothing is drawn, shown
    // or played; the next handler works on them as on any position. Play
    // itself never calls these.
    void layBoard(const BoardCells &given) { rules.layBoard(given); }
    void layWordLine(const WordLine::Slots &given) { rules.layWordLine(given); }

private:
    void showTake(const TakeChange &change);
    void showGiveBack(const GiveBackChange &change);
    void showAccepted(const SubmitChange &change);
    void play(const std::optional<Sound> &sound);
    void endGame();
    template <class Call>
    void offerToTally(Call call);
    void reportTallyTrouble();
    std::string internalError(int number) const;
    // The services' texts, or the English ones when none were given.
    const GameTexts &texts() const;

    GameServices services;
    std::string supportEmail;
    GameState rules;
    Board picture{*services.canvas, rules.board()}; // the rules' board as drawn
    std::optional<BoardNumbers> numbers;
    std::optional<std::uint32_t> chosenNumber; // File > Play Board Number, for the next start
    HandlerList<const PlayedTurn &> wordAccepted;
    std::string tallyTrouble; // error text of a failed tally call, shown once the operation is complete
};
