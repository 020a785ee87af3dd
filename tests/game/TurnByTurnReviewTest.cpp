// The review put together turn by turn, with best words found on the
// reviewer's thread, must be the review of the whole game worked out at once;
// and results that come late, for another game or after the reviewer is
// gone, must land nowhere.

#include "BestWord.h"
#include "GameReview.h"
#include "RecordReplay.h"
#include "ReviewInProgress.h"
#include "Scoring.h"
#include "TurnReviewer.h"
#include "builtinwordlist.h"
#include "wordrecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How a test player picks each word: the board's best one, or one that
// leaves the best word's first column alone (so the best word beats it).
enum class Player { best, lesser };

struct GameCase {
    const char *name;
    std::uint32_t board;
    Player player;
    int firstSecondsLeft; // on the clock at the first word; one second less each word after
};

const GameCase games[] = {
    {"best words, every second used", 2026, Player::best, 0}, {"best words, quick", 1, Player::best, 25},
    {"lesser words, quick", 123456, Player::lesser, 24},      {"lesser words, slow", 4000000000U, Player::lesser, 9},
    {"lesser words on board 0", 0, Player::lesser, 20},
};

class TurnByTurnReviewTest : public ::testing::Test {
protected:
    std::vector<PlayedTurn> play(const GameCase &game) const
    {
        RecordReplay replay(game.board,
                            [this](const std::string &word) { return recordsHoldWord(records.bytes, capitals(word)); });
        for (int turn = 0; replay.game().playing(); ++turn) {
            BoardCells board = replay.game().board();
            const auto best = finder.find(board);
            if (!best)
                break;
            std::optional<BestWord> word = best;
            if (game.player == Player::lesser) {
                for (int row = 1; row <= BoardCells::rows; ++row)
                    board[best->columns.front()][row] = 0;
                if (auto lesser = finder.find(board))
                    word = lesser;
            }
            const int seconds = std::max(0, game.firstSecondsLeft - turn);
            if (replay.play(RecordedTurn{word->columns, seconds}))
                break;
        }
        return replay.game().playedTurns();
    }

    RecordList records = builtInWordList();
    BestWordFinder finder{records.bytes};
};

// What the reviewer hands back, gathered on the test's thread.
struct Results {
    struct One {
        std::uint64_t game;
        std::size_t index;
        ReviewedTurn turn;
    };
    std::mutex guard;
    std::condition_variable arrived;
    std::vector<One> got;

    void add(std::uint64_t game, std::size_t index, const ReviewedTurn &turn)
    {
        {
            const std::lock_guard<std::mutex> held(guard);
            got.push_back({game, index, turn});
        }
        arrived.notify_all();
    }
    // Waits, bounded, for `count` results; gives back those there are.
    std::vector<One> waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> held(guard);
        arrived.wait_for(held, 30s, [&] { return got.size() >= count; });
        return got;
    }
};

} // namespace

// Every game of the table reviewed turn by turn on the worker, the results
// taken in the reverse order, gives the same best words, scores and totals
// as the review of the whole game at once; so does a review half from the
// worker and finished where it is kept.
TEST_F(TurnByTurnReviewTest, SameReviewAsTheWholeGameAtOnce)
{
    for (const GameCase &game : games) {
        SCOPED_TRACE(game.name);
        const std::vector<PlayedTurn> turns = play(game);
        ASSERT_EQ(turns.size(), 10u);
        const GameReview atOnce = reviewGame(turns, game.board, finder);
        if (game.player == Player::lesser) {
            EXPECT_GT(atOnce.bestTotal, atOnce.playerTotal) << "the table's lesser words must leave room";
        }

        Results results;
        ReviewInProgress byTurns(7, game.board);
        ReviewInProgress halfHere(7, game.board);
        {
            TurnReviewer reviewer(finder, [&](std::uint64_t id, std::size_t index, const ReviewedTurn &turn) {
                results.add(id, index, turn);
            });
            for (const PlayedTurn &turn : turns) {
                const std::size_t index = byTurns.played(turn);
                EXPECT_EQ(halfHere.played(turn), index);
                reviewer.review(7, index, turn);
            }
            EXPECT_EQ(results.waitFor(turns.size()).size(), turns.size());
        }
        std::vector<Results::One> got = results.got;
        for (auto it = got.rbegin(); it != got.rend(); ++it) {
            EXPECT_FALSE(byTurns.whole());
            EXPECT_TRUE(byTurns.reviewed(it->game, it->index, it->turn)) << "turn " << it->index + 1;
        }
        ASSERT_TRUE(byTurns.whole());
        EXPECT_EQ(byTurns.review(), atOnce);

        for (const Results::One &one : got)
            if (one.index % 2 == 1)
                halfHere.reviewed(one.game, one.index, one.turn);
        EXPECT_FALSE(halfHere.whole());
        halfHere.finishWith(finder);
        ASSERT_TRUE(halfHere.whole());
        EXPECT_EQ(halfHere.review(), atOnce);
    }
}

// A result of another game, of a turn not played, or of another turn than
// the one played in its place is refused and leaves the review incomplete.
TEST_F(TurnByTurnReviewTest, ResultsOfOtherGamesAndTurnsAreRefused)
{
    const std::vector<PlayedTurn> first = play(games[0]);
    const std::vector<PlayedTurn> second = play(games[2]);
    ASSERT_GE(first.size(), 2u);
    ASSERT_GE(second.size(), 2u);
    ReviewInProgress review(2, games[0].board);
    review.played(first[0]);
    review.played(first[1]);
    const ReviewedTurn right0 = reviewTurn(first[0], finder);
    const ReviewedTurn right1 = reviewTurn(first[1], finder);

    EXPECT_FALSE(review.reviewed(1, 0, right0)) << "an earlier game";
    EXPECT_FALSE(review.reviewed(3, 0, right0)) << "a later game";
    EXPECT_FALSE(review.reviewed(2, 2, right0)) << "a turn not played";
    EXPECT_FALSE(review.reviewed(2, 1, right0)) << "another turn's result";
    EXPECT_FALSE(review.reviewed(2, 0, reviewTurn(second[0], finder))) << "the same place in another game";
    EXPECT_FALSE(review.whole());

    EXPECT_TRUE(review.reviewed(2, 1, right1));
    EXPECT_TRUE(review.reviewed(2, 0, right0));
    ASSERT_TRUE(review.whole());
    EXPECT_EQ(review.review(), reviewGame({first[0], first[1]}, games[0].board, finder));

    ReviewInProgress empty(4, std::nullopt);
    EXPECT_TRUE(empty.whole());
    EXPECT_EQ(empty.review(), reviewGame({}, std::nullopt, finder));
}

// A game given up while its turns wait: they are dropped (a chore among
// them is not), the turn under way is finished, and the next game's turns
// are all reviewed.
TEST_F(TurnByTurnReviewTest, ForgottenGameIsDroppedAndTheNextOneReviewed)
{
    const std::vector<PlayedTurn> turns = play(games[1]);
    ASSERT_EQ(turns.size(), 10u);
    Results results;
    std::mutex gate;
    std::condition_variable opened;
    bool started = false, open = false;
    TurnReviewer reviewer(finder, [&](std::uint64_t game, std::size_t index, const ReviewedTurn &turn) {
        {
            std::unique_lock<std::mutex> held(gate);
            started = true;
            opened.notify_all();
            opened.wait_for(held, 30s, [&] { return open; });
        }
        results.add(game, index, turn);
    });
    bool choreDone = false; // the worker's alone until it is joined
    for (std::size_t i = 0; i < 5; ++i) {
        reviewer.review(1, i, turns[i]);
        if (i == 2)
            reviewer.doChore([&choreDone] { choreDone = true; });
    }
    {
        std::unique_lock<std::mutex> held(gate);
        ASSERT_TRUE(opened.wait_for(held, 30s, [&] { return started; }));
    }
    // Game 1's first turn is under way, its four others wait.
    for (std::size_t i = 5; i < turns.size(); ++i)
        reviewer.review(2, i - 5, turns[i]);
    reviewer.forget(1);
    {
        const std::lock_guard<std::mutex> held(gate);
        open = true;
    }
    opened.notify_all();

    const std::vector<Results::One> got = results.waitFor(6);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].game, 1u);
    EXPECT_EQ(got[0].index, 0u);
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_EQ(got[i].game, 2u);
        EXPECT_EQ(got[i].index, i - 1) << "in the order asked";
        EXPECT_EQ(got[i].turn, reviewTurn(turns[i + 4], finder));
    }
    EXPECT_TRUE(choreDone) << "asked for before game 2's turns, whose results came after it";
}

// Closing with many turns waiting returns without reviewing them, but only
// once every chore is done, in the order asked; nothing is handed back once
// the reviewer is gone (the sanitizer tier would see a result written into
// the freed list).
TEST_F(TurnByTurnReviewTest, ClosingDropsWaitingTurnsButDoesEveryChore)
{
    const std::vector<PlayedTurn> turns = play(games[3]);
    ASSERT_FALSE(turns.empty());
    constexpr std::size_t asked = 300;
    auto results = std::make_unique<Results>();
    std::vector<std::size_t> chores; // the worker's alone until it is joined
    {
        TurnReviewer reviewer(finder,
                              [list = results.get()](std::uint64_t game, std::size_t index, const ReviewedTurn &turn) {
                                  list->add(game, index, turn);
                              });
        for (std::size_t i = 0; i < asked; ++i) {
            reviewer.review(1, i, turns[i % turns.size()]);
            if (i % 100 == 99)
                reviewer.doChore([&chores, i] { chores.push_back(i); });
        }
    }
    const std::size_t reviewed = results->got.size();
    EXPECT_LT(reviewed, asked) << "the waiting turns were dropped";
    EXPECT_EQ(chores, (std::vector<std::size_t>{99, 199, 299}));
    results.reset();

    // A reviewer never asked for anything closes without a call.
    const TurnReviewer idle(finder, [](std::uint64_t, std::size_t, const ReviewedTurn &) { FAIL(); });
}
