/*
 * Keeps two lists in step, the turns played and their results, so one index means the same turn in
 * both. A turn starts with an empty result, which reviewed or finishWith fills before review reads
 * it.
 */
#include "ReviewInProgress.h"

#include <algorithm>
#include <cassert>

std::size_t ReviewInProgress::played(const PlayedTurn &turn)
{
    turns.push_back(turn);
    found.emplace_back();
    return turns.size() - 1;
}

bool ReviewInProgress::reviewed(std::uint64_t game, std::size_t index, const ReviewedTurn &turn)
{
    // The index is checked before it is used to read turns.
    if (game != id || index >= turns.size() || turn.played != turns[index])
        return false;
    found[index] = turn;
    return true;
}

bool ReviewInProgress::whole() const
{
    // True for a game with no turns yet.
    return std::all_of(found.begin(), found.end(), [](const auto &turn) { return turn.has_value(); });
}

void ReviewInProgress::finishWith(const BestWordFinder &finder)
{
    for (std::size_t i = 0; i < turns.size(); ++i)
        if (!found[i])
            found[i] = reviewTurn(turns[i], finder);
}

GameReview ReviewInProgress::review() const
{
    assert(whole());
    std::vector<ReviewedTurn> reviewed;
    reviewed.reserve(found.size());
    for (const auto &turn : found)
        reviewed.push_back(*turn);
    return reviewOf(std::move(reviewed), board);
}
