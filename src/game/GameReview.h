#pragma once
// A finished game looked back on: each word beside the best word its board
// allowed, scored with the same seconds left.

#include "BestWord.h"
#include "PlayedTurn.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ReviewedTurn {
    PlayedTurn played;
    std::optional<BestWord> best; // none when the board allowed no word of the list
    int bestScore = 0;            // best->score + the seconds left, at least the player's score
};

struct GameReview {
    std::optional<std::uint32_t> boardNumber;
    std::vector<ReviewedTurn> turns;
    int playerTotal = 0;
    int bestTotal = 0;
};

ReviewedTurn reviewTurn(const PlayedTurn &turn, const BestWordFinder &finder);
GameReview reviewGame(const std::vector<PlayedTurn> &turns, std::optional<std::uint32_t> boardNumber,
                      const BestWordFinder &finder);

// The cells that taking the top tile of each of `columns` in turn empties;
// stops early at a column with nothing to take.
std::vector<Cell> cellsTaken(BoardCells board, const std::vector<int> &columns);
