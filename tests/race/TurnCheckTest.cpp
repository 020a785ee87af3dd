// The turn check: each forged or mistimed word is refused with its code and
// reason and changes nothing; honest words count once, however often they
// are sent; a word claiming more seconds than the server saw pass counts
// with its clock marked unchecked.
#include "RaceFixture.h"
#include "RaceView.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using racetest::t0;
using racetest::TwoRacers;

RecordedTurn taking(std::vector<int> columns, int seconds)
{
    return RecordedTurn{std::move(columns), seconds};
}

const RaceError &refusalOf(const std::variant<TurnOutcome, RaceError> &result)
{
    static const RaceError none{ErrorCode::badForm, "the word was taken"};
    const auto *refusal = std::get_if<RaceError>(&result);
    return refusal ? *refusal : none;
}

struct ForgedTurn {
    const char *what;
    // Brings the room to the moment of the word and sends it.
    std::function<std::variant<TurnOutcome, RaceError>(TwoRacers &, Millis startAt)> send;
    ErrorCode code;
    std::string message;
};

TEST(TurnCheck, ForgedTurnsAreRefusedWithTheirReasonAndChangeNothing)
{
    const std::string otherToken(32, 'f');
    const std::vector<ForgedTurn> forged{
        {"no racer's token",
         [&](TwoRacers &race, Millis at) {
             return race.room().turn(otherToken, TurnForm{1, 1, race.words[0]}, at + 1000);
         },
         ErrorCode::tokenWrong, "the token is no racer's of this room"},
        {"another racer's word",
         [](TwoRacers &race, Millis at) {
             return race.room().turn(race.bo.token, TurnForm{1, 1, race.words[0]}, at + 1000);
         },
         ErrorCode::notYourRacer, "the token is not racer 1's"},
        {"during the countdown", [](TwoRacers &race, Millis at) { return race.send(race.ann, 1, at - 1); },
         ErrorCode::notStarted, "the race has not started"},
        {"a word ahead of its turn", [](TwoRacers &race, Millis at) { return race.send(race.ann, 2, at + 1000); },
         ErrorCode::outOfOrder, "word 2 before word 1"},
        {"after the race's time bound",
         [](TwoRacers &race, Millis at) { return race.send(race.ann, 1, at + raceLifeMillis); }, ErrorCode::raceOver,
         "the race is over"},
        {"from a racer who left",
         [](TwoRacers &race, Millis at) {
             EXPECT_EQ(race.room().leave(race.ann.token, at + 500), std::nullopt);
             return race.send(race.ann, 1, at + 1000);
         },
         ErrorCode::racerLeft, "this racer has left the race"},
        {"a column emptied",
         [](TwoRacers &race, Millis at) {
             return race.send(race.ann, 1, taking({1, 1, 1, 1, 1, 1, 1, 1}, 0), at + 1000);
         },
         ErrorCode::impossibleTurn, "turn 1: column 1 has no free top tile"},
        {"two letters",
         [](TwoRacers &race, Millis at) {
             return race.send(race.ann, 1, taking({1, 2}, 0), at + 1000);
         },
         ErrorCode::impossibleTurn, "turn 1: a word has three letters or more, this one 2"},
        {"more seconds than a clock has",
         [](TwoRacers &race, Millis at) {
             RecordedTurn word = race.words[0];
             word.secondsLeft = 26;
             return race.send(race.ann, 1, word, at + 1000);
         },
         ErrorCode::impossibleTurn, "turn 1: 26 seconds left, but a word's clock starts at 25"},
        {"no word",
         [](TwoRacers &race, Millis at) {
             return race.send(race.ann, 1, taking({2, 2, 2}, 0), at + 1000);
         },
         ErrorCode::impossibleTurn, "turn 1: JRI is not in the word list"},
    };
    for (const ForgedTurn &each : forged) {
        SCOPED_TRACE(each.what);
        TwoRacers race;
        const Millis startAt = race.start();
        const std::uint64_t version = race.room().log().latest();
        const auto result = each.send(race, startAt);
        EXPECT_EQ(refusalOf(result).code, each.code) << errorName(refusalOf(result).code);
        EXPECT_EQ(refusalOf(result).message, each.message);
        EXPECT_EQ(race.room().racer(1)->game.words(), 0);
        // A refusal adds nothing to the log; leaving and the time bound are events of their own.
        if (each.code != ErrorCode::racerLeft && each.code != ErrorCode::raceOver) {
            EXPECT_EQ(race.room().log().latest(), version);
        }
    }
}

TEST(TurnCheck, AWordRefusedForItsTakesLeavesTheBoardAsItWas)
{
    TwoRacers race;
    const Millis startAt = race.start();
    // Three tiles of column 2 are taken before the word list refuses them;
    // the honest word after it must still find them in place.
    EXPECT_EQ(refusalOf(race.send(race.ann, 1, taking({2, 2, 2}, 0), startAt + 1000)).code, ErrorCode::impossibleTurn);
    for (int seq = 1; seq <= 10; ++seq)
        ASSERT_TRUE(std::holds_alternative<TurnOutcome>(race.send(race.ann, seq, startAt + 1000 * seq))) << seq;
}

TEST(TurnCheck, OnlyTheRacersOwnNextWordsCountAndTheEleventhIsRefused)
{
    TwoRacers race;
    const Millis startAt = race.start();
    for (int seq = 1; seq <= 10; ++seq) {
        const auto result = race.send(race.ann, seq, startAt + 1000 * seq);
        ASSERT_TRUE(std::holds_alternative<TurnOutcome>(result)) << refusalOf(result).message;
        EXPECT_EQ(std::get<TurnOutcome>(result).done, seq == 10);
    }
    EXPECT_EQ(race.room().state(), RoomState::running) << "Bo has not finished";
    RecordedTurn eleventh = race.words[0];
    EXPECT_EQ(refusalOf(race.send(race.ann, 11, eleventh, startAt + 20'000)).code, ErrorCode::racerDone);
    EXPECT_EQ(race.room().turn(race.ann.token, TurnForm{2, 1, race.words[0]}, startAt + 20'000).index(), 1u)
        << "Ann's token does not send Bo's words";
}

TEST(TurnCheck, AResentWordIsStoredOnceAndAnAlteredOneIsAConflict)
{
    TwoRacers race;
    const Millis startAt = race.start();
    const auto first = std::get<TurnOutcome>(race.send(race.ann, 1, startAt + 3000));
    race.send(race.ann, 2, startAt + 9000);
    const std::uint64_t version = race.room().log().latest();

    const auto again = race.send(race.ann, 1, startAt + 60'000);
    ASSERT_TRUE(std::holds_alternative<TurnOutcome>(again));
    EXPECT_TRUE(std::get<TurnOutcome>(again).repeated);
    EXPECT_EQ(std::get<TurnOutcome>(again).stored, first.stored) << "the first arrival's time and mark stay";
    TurnReply firstReply = replyFor(first, startAt + 3000);
    firstReply.repeated = true;
    firstReply.serverTime = startAt + 60'000;
    EXPECT_EQ(replyFor(std::get<TurnOutcome>(again), startAt + 60'000), firstReply)
        << "the reply to a resend is the first reply's, marked repeated";
    EXPECT_EQ(race.room().log().latest(), version);
    EXPECT_EQ(race.room().racer(1)->game.words(), 2);

    RecordedTurn altered = race.words[0];
    altered.secondsLeft = 1;
    EXPECT_EQ(refusalOf(race.send(race.ann, 1, altered, startAt + 61'000)).code, ErrorCode::turnConflict);
    EXPECT_EQ(race.room().log().latest(), version);
}

TEST(TurnCheck, ALastWordResentAfterTheFinishIsStillAnsweredAsRepeated)
{
    TwoRacers race;
    const Millis startAt = race.start();
    for (int seq = 1; seq <= 10; ++seq) {
        race.send(race.ann, seq, startAt + 1000 * seq);
        race.send(race.bo, seq, startAt + 1000 * seq);
    }
    ASSERT_EQ(race.room().state(), RoomState::finished);
    const auto again = race.send(race.bo, 10, startAt + 30'000);
    ASSERT_TRUE(std::holds_alternative<TurnOutcome>(again));
    EXPECT_TRUE(std::get<TurnOutcome>(again).repeated);
}

struct ClockCase {
    int seconds;
    Millis afterPrevious;
    bool checked;
};

TEST(TurnCheck, ClaimedSecondsBeyondTheServersClockCountButAreUnchecked)
{
    // 25 - s seconds must have passed, less the 2 seconds allowed for the
    // network; a clock run out claims nothing beyond the allowance.
    const std::vector<ClockCase> cases{
        {25, 2000, true},  {25, 2001, false},  {20, 7000, true},    {20, 7001, false},
        {0, 27'000, true}, {0, 600'000, true}, {2, 600'000, true},  {3, 600'000, false},
        {10, 0, true},     {13, 14'000, true}, {13, 14'001, false},
    };
    for (const ClockCase &each : cases) {
        SCOPED_TRACE(std::to_string(each.seconds) + " s left after " + std::to_string(each.afterPrevious) + " ms");
        for (const int seq : {1, 2}) { // from the start, then from the previous word
            TwoRacers race;
            const Millis startAt = race.start();
            Millis previous = startAt;
            if (seq == 2) {
                previous = startAt + 4000;
                race.send(race.ann, 1, previous);
            }
            RecordedTurn word = race.words[static_cast<std::size_t>(seq - 1)];
            const auto zeroSeconds = race.room().racer(1)->game.total();
            word.secondsLeft = each.seconds;
            const auto result = race.send(race.ann, seq, word, previous + each.afterPrevious);
            ASSERT_TRUE(std::holds_alternative<TurnOutcome>(result)) << refusalOf(result).message;
            const StoredTurn &stored = std::get<TurnOutcome>(result).stored;
            EXPECT_EQ(stored.checked, each.checked);
            EXPECT_EQ(stored.turn.secondsLeft, each.seconds) << "the claim is kept as sent";
            EXPECT_GE(race.room().racer(1)->game.total() - zeroSeconds, each.seconds)
                << "the claimed seconds count, checked or not";
        }
    }
}

TEST(TurnCheck, TheRaceFinishesWhenEveryRacerIsDoneOrHasLeft)
{
    TwoRacers race;
    const Millis startAt = race.start();
    for (int seq = 1; seq <= 10; ++seq)
        race.send(race.ann, seq, startAt + 1000 * seq);
    EXPECT_EQ(race.room().leave(race.bo.token, startAt + 12'345), std::nullopt);
    EXPECT_EQ(race.room().state(), RoomState::finished);
    EXPECT_EQ(race.room().finishedAt(), startAt + 12'345);
    const LoggedEvent &last = race.room().log().all().back();
    EXPECT_EQ(last.kind, EventKind::finished);
    EXPECT_EQ(last.text, "all_done");
}

TEST(TurnCheck, TheFormsReasonsNameTheWordsPlaceInTheGame)
{
    const auto read = [](const FormFields &fields) { return readTurnForm(fields); };
    const auto refusal = [&](const FormFields &fields) {
        const auto result = read(fields);
        return std::holds_alternative<RaceError>(result) ? std::get<RaceError>(result) : RaceError{};
    };
    EXPECT_EQ(refusal({{"racer", "1"}, {"seq", "3"}, {"turn", "-5"}}),
              (RaceError{ErrorCode::badTurn, "turn 3 has no columns"}));
    EXPECT_EQ(refusal({{"racer", "1"}, {"seq", "4"}, {"turn", "35d-5"}}),
              (RaceError{ErrorCode::badTurn, "turn 4 has a column mark that is not 1 to 9 or a to c"}));
    EXPECT_EQ(refusal({{"racer", "1"}, {"seq", "2"}, {"turn", "35"}}),
              (RaceError{ErrorCode::badTurn, "turn 2 ends before its seconds"}));
    EXPECT_EQ(refusal({{"racer", "1"}, {"seq", "02"}, {"turn", "35-1"}}).code, ErrorCode::badTurn);
    EXPECT_EQ(refusal({{"racer", "0"}, {"seq", "2"}, {"turn", "35-1"}}).code, ErrorCode::badTurn);
    EXPECT_EQ(refusal({{"seq", "2"}, {"turn", "35-1"}}), (RaceError{ErrorCode::badTurn, "missing racer"}));
    EXPECT_EQ(refusal({{"racer", "1"}, {"seq", "2"}, {"seq", "2"}, {"turn", "35-1"}}).code, ErrorCode::badForm);
    const auto good = read({{"racer", "2"}, {"seq", "10"}, {"turn", "35c1-17"}, {"extra", "ignored"}});
    ASSERT_TRUE(std::holds_alternative<TurnForm>(good));
    EXPECT_EQ(std::get<TurnForm>(good), (TurnForm{2, 10, RecordedTurn{{3, 5, 12, 1}, 17}}));
}

} // namespace
