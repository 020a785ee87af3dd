#pragma once
// A second honest game of a board, for tests that need two results on one
// board: a board holds each game once, whatever its seconds, so the second
// must take other tiles.

#include "GameRecord.h"
#include "RecordProof.h"

#include <gtest/gtest.h>

#include <variant>

// The game of `record` with its last word made of three other takes, the
// first such that replays.
inline GameRecord anotherGame(const GameRecord &record)
{
    GameRecord other = record;
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b)
            for (int c = 1; c <= 12; ++c) {
                other.turns.back().columns = {a, b, c};
                if (other.turns.back() != record.turns.back()
                    && std::holds_alternative<recordproof::ReplayedGame>(recordproof::replay(other)))
                    return other;
            }
    ADD_FAILURE() << "no other last word on board " << record.board;
    return record;
}
