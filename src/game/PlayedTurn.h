#pragma once
// What one accepted word of a game leaves for its review.

#include "BoardCells.h"

#include <string>
#include <vector>

struct PlayedTurn {
    BoardCells board;         // as it stood when the turn began
    std::string word;         // the player's word in capitals
    int score = 0;            // what it scored, clock seconds included
    int secondsLeft = 0;      // on the clock when it was accepted
    std::vector<int> columns; // 1..12, where its tiles were taken from, in order
    friend bool operator==(const PlayedTurn &, const PlayedTurn &) = default;
};
