#pragma once
// What the game core asks of the world around it. The main window is the
// board canvas and the screen, the second timer (SecondTimer) the clock, the
// game sounds (GameSounds) the sound player, the dictionary guard
// (DictionaryGuard) the word checker and the tally list the tally; the tests
// implement all of them with recording fakes. Every call is made on the
// user-interface thread, from inside one of GameCore's operations.

#include "GameTexts.h"
#include "Sound.h"
#include "TallyStatistic.h"

#include <string>

// The board's drawing surface, in board pixels: (0, 0) is the board's top-left
// corner, the board is 481 x 401. Drawing happens at once; the core never asks
// for a repaint.
class BoardCanvas {
public:
    virtual ~BoardCanvas() = default;
    // Tile face `code` (0 blank, 1..26 the letters) with its 39 x 39 top-left at (x, y).
    virtual void drawTile(int code, int x, int y) = 0;
    // The 41 x 41 patch of the board background whose top-left is (x, y),
    // copied to the same place of the board: this erases one cell.
    virtual void copyBackground(int x, int y) = 0;
};

// The one-line texts the core writes, named after the window's labels.
enum class TextLabel {
    label_name,     // greeting above the board
    label_score,    // "TOTAL SCORE: n"
    label_timer,    // "Time: m:ss"
    Label1,         // game-over panel: title
    label_score1,   // game-over panel: total
    label_bestword, // game-over panel: best word and its score
};

// The panels the core shows or hides.
enum class Panel {
    panel_name,    // asks for the player's name
    panel_cleared, // game over
    panel_wait,    // posting wait display on the game-over panel
};

// Everything of the main window apart from the board surface.
class GameScreen {
public:
    virtual ~GameScreen() = default;
    // Word-line slot `slot` (1..12): clear its picture, then draw tile face `code` into it.
    virtual void showSlotTile(int slot, int code) = 0;
    // Word-line slot `slot` (1..12): clear its picture.
    virtual void clearSlot(int slot) = 0;
    // Text of `label_word` n, n in 1..10.
    virtual void setWordLabel(int n, const std::string &text) = 0;
    virtual void setText(TextLabel label, const std::string &text) = 0;
    // Width in pixels of the clock bar `image_timer` (0..250), left edge fixed.
    virtual void setTimerBarWidth(int pixels) = 0;
    // Show the panel and bring it to the front.
    virtual void showPanel(Panel panel) = 0;
    virtual void hidePanel(Panel panel) = 0;
    // Make `button_sendscore` visible.
    virtual void showSendScore() = 0;
    // Modal message box with an OK button; returns once the player closed it.
    virtual void showMessage(const std::string &text) = 0;
    // The player's name: the current text of `edit_name`.
    virtual std::string playerName() const = 0;
};

// The one-second periodic clock `Timer2`. While started it calls
// GameCore::Timer2Timer once a second; the core keeps the seconds left itself.
class SecondClock {
public:
    virtual ~SecondClock() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// The word list.
class WordChecker {
public:
    virtual ~WordChecker() = default;
    // `word` is 3..12 lower-case letters a..z.
    virtual bool IsWord(const std::string &word) = 0;
};

// The collaborators a GameCore works with; they must outlive the core. All but
// the tally and the texts are required; without texts the core speaks English. The tally list is created after the main
// window, so it may be connected later with GameCore::setTally; until then nothing is counted.
struct GameServices {
    BoardCanvas *canvas = nullptr;
    GameScreen *screen = nullptr;
    SecondClock *clock = nullptr;
    SoundPlayer *sound = nullptr;
    WordChecker *dictionary = nullptr;
    TallyRecorder *tally = nullptr;
    const GameTexts *texts = nullptr;
};
