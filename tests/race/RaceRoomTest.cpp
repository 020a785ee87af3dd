// The room's states and bounds: who may join, ready, start and leave, and
// when the clock alone opens the race, ends it or closes an unraced room.
#include "RaceFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using racetest::t0;
using racetest::testBoard;
using racetest::TwoRacers;

std::string tokenNumber(int n)
{
    std::string token = std::to_string(n);
    return std::string(32 - token.size(), 'a') + token;
}

RaceRoom openedByAnn()
{
    return RaceRoom("amber-otter-482913", testBoard, true, "Ann", tokenNumber(1), t0);
}

std::optional<ErrorCode> codeOf(const std::variant<int, RaceError> &joined)
{
    if (const auto *refusal = std::get_if<RaceError>(&joined))
        return refusal->code;
    return std::nullopt;
}

TEST(RoomRules, OpeningIsTheFirstEventAndTheCreatorIsRacerOne)
{
    const RaceRoom room = openedByAnn();
    EXPECT_EQ(room.state(), RoomState::open);
    EXPECT_EQ(room.log().latest(), 1u);
    EXPECT_EQ(room.log().all().front().kind, EventKind::joined);
    EXPECT_EQ(room.creator(), 1);
    EXPECT_EQ(room.racerOf(tokenNumber(1))->name, "Ann");
}

TEST(RoomRules, JoiningIsBoundedAndNamesAreComparedFolded)
{
    RaceRoom room = openedByAnn();
    EXPECT_EQ(codeOf(room.join("ANN", tokenNumber(2), t0)), ErrorCode::nameTaken);
    EXPECT_EQ(codeOf(room.join("ann", tokenNumber(2), t0)), ErrorCode::nameTaken);
    EXPECT_EQ(codeOf(room.join("Ölaf", tokenNumber(2), t0)), std::nullopt);
    EXPECT_EQ(codeOf(room.join("öLAF", tokenNumber(3), t0)), ErrorCode::nameTaken);
    for (int n = 3; n <= maxRacers; ++n)
        ASSERT_EQ(codeOf(room.join("Racer" + std::to_string(n), tokenNumber(n), t0)), std::nullopt) << n;
    EXPECT_EQ(codeOf(room.join("Ninth", tokenNumber(9), t0)), ErrorCode::roomFull);
    EXPECT_EQ(room.racers().size(), 8u);
}

TEST(RoomRules, ARoomTakesThirtyTwoJoinsInItsLife)
{
    RaceRoom room = openedByAnn();
    for (int n = 2; n <= maxJoins; ++n) {
        ASSERT_EQ(codeOf(room.join("R" + std::to_string(n), tokenNumber(n), t0)), std::nullopt) << n;
        ASSERT_EQ(room.leave(tokenNumber(n), t0), std::nullopt);
    }
    EXPECT_EQ(codeOf(room.join("Late", tokenNumber(99), t0)), ErrorCode::tooManyJoins);
    EXPECT_LE(room.log().all().size(), maxEvents);
}

TEST(RoomRules, OnlyTheCreatorStartsAndOnlyWithTwoRacersOrAllReady)
{
    RaceRoom room = openedByAnn();
    EXPECT_EQ(room.start(tokenNumber(1), t0)->code, ErrorCode::tooFewRacers);
    ASSERT_EQ(codeOf(room.join("Bo", tokenNumber(2), t0)), std::nullopt);
    EXPECT_EQ(room.start(tokenNumber(2), t0)->code, ErrorCode::notCreator);
    EXPECT_EQ(room.start(tokenNumber(9), t0)->code, ErrorCode::tokenWrong);
    EXPECT_EQ(room.start(tokenNumber(1), t0 + 10'000), std::nullopt);
    EXPECT_EQ(room.state(), RoomState::countdown);
    EXPECT_EQ(room.startAt(), t0 + 10'000 + countdownMillis);
    EXPECT_EQ(room.endsBy(), t0 + 10'000 + countdownMillis + raceLifeMillis);
    EXPECT_EQ(codeOf(room.join("Cy", tokenNumber(3), t0 + 11'000)), ErrorCode::notOpen);
    EXPECT_EQ(room.ready(tokenNumber(2), t0 + 11'000)->code, ErrorCode::notOpen);
    room.advance(t0 + 10'000 + countdownMillis - 1);
    EXPECT_EQ(room.state(), RoomState::countdown);
    room.advance(t0 + 10'000 + countdownMillis);
    EXPECT_EQ(room.state(), RoomState::running);
}

TEST(RoomRules, ACreatorAloneAndReadyMayRaceAlone)
{
    RaceRoom room = openedByAnn();
    EXPECT_EQ(room.ready(tokenNumber(1), t0), std::nullopt);
    EXPECT_EQ(room.state(), RoomState::open) << "one ready racer does not start a room by itself";
    EXPECT_EQ(room.start(tokenNumber(1), t0), std::nullopt);
    EXPECT_EQ(room.state(), RoomState::countdown);
}

TEST(RoomRules, TheRoomStartsItselfWhenEveryRacerIsReady)
{
    RaceRoom room = openedByAnn();
    room.join("Bo", tokenNumber(2), t0);
    room.join("Cy", tokenNumber(3), t0);
    room.ready(tokenNumber(1), t0 + 1);
    room.ready(tokenNumber(2), t0 + 2);
    const std::uint64_t version = room.log().latest();
    EXPECT_EQ(room.ready(tokenNumber(2), t0 + 3), std::nullopt);
    EXPECT_EQ(room.log().latest(), version) << "being ready twice is no change";
    EXPECT_EQ(room.state(), RoomState::open);
    room.ready(tokenNumber(3), t0 + 4);
    EXPECT_EQ(room.state(), RoomState::countdown);
    EXPECT_EQ(room.startAt(), t0 + 4 + countdownMillis);
}

TEST(RoomRules, LeavingAnOpenRoomFreesTheNameAndPassesTheCreatorOn)
{
    RaceRoom room = openedByAnn();
    room.join("Bo", tokenNumber(2), t0);
    room.join("Cy", tokenNumber(3), t0);
    EXPECT_EQ(room.leave(tokenNumber(1), t0 + 1), std::nullopt);
    EXPECT_EQ(room.creator(), 2);
    EXPECT_EQ(room.racerOf(tokenNumber(1)), nullptr);
    EXPECT_EQ(room.log().all().back().creator, 2);
    EXPECT_EQ(codeOf(room.join("Ann", tokenNumber(4), t0 + 2)), std::nullopt) << "the name is free again";
    EXPECT_EQ(room.racerOf(tokenNumber(4))->number, 4) << "numbers are never reused";
    room.leave(tokenNumber(2), t0 + 3);
    room.leave(tokenNumber(3), t0 + 3);
    room.leave(tokenNumber(4), t0 + 5);
    EXPECT_EQ(room.state(), RoomState::expired);
    EXPECT_EQ(room.log().all().back().text, "empty");
    EXPECT_EQ(room.finishedAt(), t0 + 5);
}

TEST(RoomRules, AnOpenRoomExpiresThirtyMinutesAfterOpeningAtTheBound)
{
    RaceRoom room = openedByAnn();
    room.advance(t0 + openRoomLifeMillis - 1);
    EXPECT_EQ(room.state(), RoomState::open);
    // Noticed late, it still closed at its bound.
    room.advance(t0 + openRoomLifeMillis + 90'000);
    EXPECT_EQ(room.state(), RoomState::expired);
    EXPECT_EQ(room.finishedAt(), t0 + openRoomLifeMillis);
    EXPECT_EQ(room.log().all().back().at, t0 + openRoomLifeMillis);
    EXPECT_EQ(room.log().all().back().text, "time_up");
    EXPECT_EQ(codeOf(room.join("Bo", tokenNumber(2), t0 + openRoomLifeMillis + 90'000)), ErrorCode::notOpen);
}

TEST(RoomRules, ARaceEndsThirtyMinutesAfterItsStartWhateverIsLeft)
{
    TwoRacers race;
    const Millis startAt = race.start();
    race.send(race.ann, 1, startAt + 5000);
    race.room().advance(startAt + raceLifeMillis - 1);
    EXPECT_EQ(race.room().state(), RoomState::running);
    race.room().advance(startAt + raceLifeMillis + 5);
    EXPECT_EQ(race.room().state(), RoomState::finished);
    EXPECT_EQ(race.room().finishedAt(), startAt + raceLifeMillis);
    EXPECT_EQ(race.room().log().all().back().text, "time_up");
}

TEST(RoomRules, LeavingARunningRaceKeepsTheRacerListedWithTheirWords)
{
    TwoRacers race;
    const Millis startAt = race.start();
    race.send(race.bo, 1, startAt + 5000);
    EXPECT_EQ(race.room().leave(race.bo.token, startAt + 6000), std::nullopt);
    const Racer *bo = race.room().racer(2);
    ASSERT_NE(bo, nullptr);
    EXPECT_TRUE(bo->left);
    EXPECT_EQ(bo->game.words(), 1);
    const std::uint64_t version = race.room().log().latest();
    EXPECT_EQ(race.room().leave(race.bo.token, startAt + 7000), std::nullopt);
    EXPECT_EQ(race.room().log().latest(), version) << "leaving twice is no change";
}

TEST(RoomRules, TheJoinBoundKeepsTheLogShortOfItsOwn)
{
    RaceRoom room = openedByAnn();
    room.join("Bo", tokenNumber(2), t0);
    // Joins and leaves of one racer, until the log refuses more.
    int n = 3;
    std::optional<ErrorCode> refused;
    while (!refused && n < 1000) {
        refused = codeOf(room.join("R", tokenNumber(n), t0));
        if (!refused)
            room.leave(tokenNumber(n), t0);
        ++n;
    }
    EXPECT_EQ(refused, ErrorCode::tooManyJoins) << "joins run out first";
    room.advance(t0 + openRoomLifeMillis);
    EXPECT_EQ(room.log().all().back().kind, EventKind::expired);
    EXPECT_LE(room.log().all().size(), maxEvents);
}

} // namespace
