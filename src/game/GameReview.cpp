#include "GameReview.h"

#include "Tiles.h"

#include <algorithm>

ReviewedTurn reviewTurn(const PlayedTurn &turn, const BestWordFinder &finder)
{
    ReviewedTurn reviewed{turn, finder.find(turn.board), 0};
    // The player's own word was possible too, so the best is never below it,
    // even when the player's word list was not the finder's.
    reviewed.bestScore = std::max(turn.score, reviewed.best ? reviewed.best->score + turn.secondsLeft : 0);
    return reviewed;
}

GameReview reviewGame(const std::vector<PlayedTurn> &turns, std::optional<std::uint32_t> boardNumber,
                      const BestWordFinder &finder)
{
    GameReview review;
    review.boardNumber = boardNumber;
    for (const PlayedTurn &turn : turns) {
        review.turns.push_back(reviewTurn(turn, finder));
        review.playerTotal += turn.score;
        review.bestTotal += review.turns.back().bestScore;
    }
    return review;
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
