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
    friend bool operator==(const ReviewedTurn &, const ReviewedTurn &) = default;
};

struct GameReview {
    std::optional<std::uint32_t> boardNumber;
    std::vector<ReviewedTurn> turns;
    int playerTotal = 0;
    int bestTotal = 0;
    friend bool operator==(const GameReview &, const GameReview &) = default;
};

ReviewedTurn reviewTurn(const PlayedTurn &turn, const BestWordFinder &finder);
// The review of turns already reviewed one by one, in the order played.
GameReview reviewOf(std::vector<ReviewedTurn> turns, std::optional<std::uint32_t> boardNumber);
GameReview reviewGame(const std::vector<PlayedTurn> &turns, std::optional<std::uint32_t> boardNumber,
                      const BestWordFinder &finder);

// The cells that taking the top tile of each of `columns` in turn empties;
// stops early at a column with nothing to take.
std::vector<Cell> cellsTaken(BoardCells board, const std::vector<int> &columns);
