// A racer's whole game as the score service keeps it: only once ten words
// are in, with the record, total and best word the replay of a proved post
// would find, dated by the tenth word's day.
#include "FinishedGame.h"
#include "RaceFixture.h"
#include "RecordProof.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using racetest::t0;
using racetest::testBoard;
using racetest::TwoRacers;

TEST(FinishedGame, IsTheProvedGameOfTenWordsAndNothingBefore)
{
    TwoRacers race;
    const Millis startAt = race.start();
    for (int seq = 1; seq <= 10; ++seq) {
        EXPECT_FALSE(finishedGame(race.room(), race.ann.racer)) << "after " << seq - 1 << " words";
        ASSERT_TRUE(std::holds_alternative<TurnOutcome>(race.send(race.ann, seq, startAt + 2000 * seq)));
        if (seq <= 3) {
            ASSERT_TRUE(std::holds_alternative<TurnOutcome>(race.send(race.bo, seq, startAt + 2000 * seq + 1)));
        }
    }
    ASSERT_FALSE(race.room().leave(race.bo.token, startAt + 30'000));

    const auto game = finishedGame(race.room(), race.ann.racer);
    ASSERT_TRUE(game);
    const GameRecord record{testBoard, race.words};
    const auto replayed = std::get<recordproof::ReplayedGame>(recordproof::replay(record));
    EXPECT_EQ(game->room, race.room().name());
    EXPECT_EQ(game->racer, race.ann.racer);
    EXPECT_EQ(game->name, "Ann");
    EXPECT_EQ(game->board, testBoard);
    EXPECT_EQ(game->record, writeGameRecord(record));
    EXPECT_EQ(game->total, replayed.totalscore);
    EXPECT_EQ(game->bestWord, replayed.bestword) << "the best word as a proved post names it";
    EXPECT_EQ(game->bestScore, replayed.bestscore);
    EXPECT_EQ(game->finishedAt, startAt + 20'000);
    EXPECT_EQ(game->date, "1/1/27");

    EXPECT_FALSE(finishedGame(race.room(), race.bo.racer)) << "a racer who left has no whole game";
    EXPECT_FALSE(finishedGame(race.room(), 9)) << "no such racer";
}

TEST(FinishedGame, IsDatedAsTheGameDatesAPostInUtc)
{
    constexpr Millis day = 86'400'000;
    constexpr Millis newYear = 1'798'761'600'000; // 2027-01-01 00:00 UTC
    const struct {
        Millis at;
        const char *date;
    } cases[] = {
        {newYear, "1/1/27"},
        {newYear - 1, "12/31/26"},
        {newYear + 45 * day + day - 1, "2/15/27"},
        {1'194'220'800'000, "11/5/07"}, // a year written with its leading zero
        {946'684'800'000, "1/1/00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(postDate(c.at), c.date) << c.at;
}

} // namespace
