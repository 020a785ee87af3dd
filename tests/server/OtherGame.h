#pragma once
// Proved results for tests that store them: the finder's game of a board,
// and a second honest game of it for tests that need two results on one
// board (a board holds each game once, whatever its seconds, so the second
// must take other tiles).

#include "GameRecord.h"
#include "RecordProof.h"
#include "ScoreEntry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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

// A proved result of the finder's game on `board`, as a post leaves it in the store.
// With `other`, the board's other game (anotherGame above).
inline ScoreEntry provedOn(std::uint32_t board, std::string name, std::string daily = {}, bool other = false)
{
    const GameRecord finders = recordproof::finderGame(board);
    const GameRecord record = other ? anotherGame(finders) : finders;
    const auto game = std::get<recordproof::ReplayedGame>(recordproof::replay(record));
    ScoreEntry entry{std::move(name), "12/16/26", game.totalscore, game.bestword, game.bestscore};
    entry.board = board;
    entry.record = writeGameRecord(record);
    entry.daily = std::move(daily);
    return entry;
}
