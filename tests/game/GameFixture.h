#pragma once
// A GameCore wired to recording fakes, with helpers that play the way a
// player does: through the core's handlers, in board pixels.

#include "GameCore.h"
#include "RecordingFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr const char *testSupportEmail = "help@example.org";

// Tile code of a lower-case letter.
inline int code(char letter)
{
    return letter - 'a' + 1;
}

class GameTest : public ::testing::Test {
protected:
    GameTest();

    // Start a game and forget what the start drew and said.
    void startGame();
    // Release the given button over the middle of cell (c, r).
    void click(int column, int row, MouseButton button = MouseButton::left);
    // Put `letters` on top of columns 1, 2, ... (row 4, where a new board's
    // columns end) and take them into the word line in that order.
    void spell(const std::string &letters);
    // Lay tile `tileCode` (0: none) into cell (column, row) without drawing
    // it, the way a test sets up a known position.
    void setTile(int column, int row, int tileCode);
    // Change the word line's slots the same way.
    template <class Change>
    void changeSlots(Change change)
    {
        WordLine::Slots slots = core.wordline().slotState();
        change(slots);
        core.layWordLine(slots);
    }
    // Let the clock tick `seconds` times.
    void tick(int seconds);
    // Spell a word the dictionary accepts and submit it with ENTER.
    void playWord(const std::string &letters, int secondsUsed = 0);
    // Words shown in label_word1..10, empty labels left out.
    std::vector<std::string> shownWords() const;

    EventLog log;
    FakeWindow window{log};
    FakeDictionary dictionary{log};
    FakeTally tally{log};
    std::vector<int> scriptedOutcomes; // letter draws used first, in order
    std::size_t nextOutcome = 0;
    OutcomeSource seeded = seededOutcomes(1234);
    GameCore core;
};
