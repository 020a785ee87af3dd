#pragma once
// One game's review put together while the game goes on: each turn is added
// as it is played, and its best word comes later, from wherever it was
// worked out (TurnReviewer's thread, or here). A best word meant for another
// game, or for a turn this game has not played, is refused, so a result that
// arrives late never lands in the wrong review.

#include "BestWord.h"
#include "GameReview.h"
#include "PlayedTurn.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ReviewInProgress {
public:
    // `game` tells this game's results from any other's.
    ReviewInProgress(std::uint64_t game, std::optional<std::uint32_t> boardNumber) : id(game), board(boardNumber) {}

    std::uint64_t game() const { return id; }

    // The turn just played; gives back its place, counted from 0.
    std::size_t played(const PlayedTurn &turn);
    // The best word of turn `index` of `game`. False, and nothing kept, when
    // it is of another game, of a turn not played, or for another turn than
    // the one played there.
    bool reviewed(std::uint64_t game, std::size_t index, const ReviewedTurn &turn);

    // Whether every turn played has its best word.
    bool whole() const;
    // Works out here every best word still to come.
    void finishWith(const BestWordFinder &finder);
    // The review of the turns played so far; only once whole().
    GameReview review() const;

private:
    std::uint64_t id;
    std::optional<std::uint32_t> board;
    std::vector<PlayedTurn> turns;
    std::vector<std::optional<ReviewedTurn>> found;
};
