#include "GameReview.h"

#include "Tiles.h"

#include <algorithm>
#include <utility>

ReviewedTurn reviewTurn(const PlayedTurn &turn, const BestWordFinder &finder)
{
    ReviewedTurn reviewed{turn, finder.find(turn.board), 0};
    // The player's own word was possible too, so the best is never below it,
    // even when the player's word list was not the finder's.
    reviewed.bestScore = std::max(turn.score, reviewed.best ? reviewed.best->score + turn.secondsLeft : 0);
    return reviewed;
}

GameReview reviewOf(std::vector<ReviewedTurn> turns, std::optional<std::uint32_t> boardNumber)
{
    GameReview review;
    review.boardNumber = boardNumber;
    review.turns = std::move(turns);
    for (const ReviewedTurn &turn : review.turns) {
        review.playerTotal += turn.played.score;
        review.bestTotal += turn.bestScore;
    }
    return review;
}

GameReview reviewGame(const std::vector<PlayedTurn> &turns, std::optional<std::uint32_t> boardNumber,
                      const BestWordFinder &finder)
{
    std::vector<ReviewedTurn> reviewed;
    reviewed.reserve(turns.size());
    for (const PlayedTurn &turn : turns)
        reviewed.push_back(reviewTurn(turn, finder));
    return reviewOf(std::move(reviewed), boardNumber);
}

std::vector<Cell> cellsTaken(BoardCells board, const std::vector<int> &columns)
{
    std::vector<Cell> cells;
    for (int column : columns) {
        const auto top = board.freeTop(column);
        if (!top)
            break;
        cells.push_back(*top);
        board[top->column][top->row] = noTile;
    }
    return cells;
}
