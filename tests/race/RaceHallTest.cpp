// The rooms of one server: fresh names and boards, the bound on rooms in
// play, the rematch that leads a finished room's racers to the next, and
// forgetting rooms once they have been kept a week.
#include "RaceFixture.h"
#include "RaceView.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using racetest::t0;
using racetest::TwoRacers;

const Ticket &ticketOf(const std::variant<Ticket, RaceError> &result)
{
    static const Ticket none;
    const auto *ticket = std::get_if<Ticket>(&result);
    EXPECT_TRUE(ticket) << std::get<RaceError>(result).message;
    return ticket ? *ticket : none;
}

TEST(RaceHall, OpensRoomsUnderFreshNamesWithTheirOwnTokens)
{
    RaceHall hall(racetest::repeatableRandom(), "https://www.example.com/");
    const Ticket first = ticketOf(hall.open(OpenForm{"Ann", std::nullopt}, t0));
    const Ticket second = ticketOf(hall.open(OpenForm{"Ann", std::nullopt}, t0));
    EXPECT_NE(first.room, second.room);
    EXPECT_NE(first.token, second.token);
    EXPECT_EQ(first.link, "quarnelsolo:race/" + first.room);
    EXPECT_EQ(first.page, "https://www.example.com/race/" + first.room);
    EXPECT_EQ(first.racer, 1);
    EXPECT_EQ(first.version, 1u);
    EXPECT_FALSE(hall.find(first.room, t0)->chosenBoard());
    EXPECT_NE(hall.find(first.room, t0)->board(), hall.find(second.room, t0)->board()) << "fresh random boards";

    std::string shouted = first.room;
    for (char &c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(hall.find(shouted, t0), hall.find(first.room, t0));
    EXPECT_EQ(hall.find("amber-otter-482913x", t0), nullptr);
    EXPECT_EQ(std::get<RaceError>(hall.join("amber-otter-100000", JoinForm{"Bo"}, t0)).code, ErrorCode::noRoom);
}

TEST(RaceHall, BoundsTheRoomsInPlayButNotTheFinishedOnes)
{
    RaceHall hall(racetest::repeatableRandom(), "https://www.example.com/");
    std::vector<Ticket> tickets;
    for (int n = 0; n < maxLiveRooms; ++n)
        tickets.push_back(ticketOf(hall.open(OpenForm{"Ann", 4242u}, t0)));
    const auto refused = hall.open(OpenForm{"Ann", 4242u}, t0);
    ASSERT_TRUE(std::holds_alternative<RaceError>(refused));
    EXPECT_EQ(std::get<RaceError>(refused).code, ErrorCode::serverFull);

    // One room closes: there is room for one more, and the closed one is still kept.
    RaceRoom &left = *hall.find(tickets.front().room, t0);
    EXPECT_EQ(left.leave(tickets.front().token, t0 + 1), std::nullopt);
    EXPECT_EQ(left.state(), RoomState::expired);
    EXPECT_TRUE(std::holds_alternative<Ticket>(hall.open(OpenForm{"Bo", 4242u}, t0 + 2)));
    EXPECT_EQ(hall.rooms(), static_cast<std::size_t>(maxLiveRooms) + 1);
}

TEST(RaceHall, ForgetsClosedRoomsAfterAWeek)
{
    RaceHall hall(racetest::repeatableRandom(), "https://www.example.com/");
    const Ticket ticket = ticketOf(hall.open(OpenForm{"Ann", 4242u}, t0));
    hall.sweep(t0 + openRoomLifeMillis);
    ASSERT_EQ(hall.find(ticket.room, t0 + openRoomLifeMillis)->state(), RoomState::expired);
    hall.sweep(t0 + openRoomLifeMillis + keptMillis - 1);
    EXPECT_NE(hall.find(ticket.room, t0 + openRoomLifeMillis + keptMillis - 1), nullptr);
    hall.sweep(t0 + openRoomLifeMillis + keptMillis);
    EXPECT_EQ(hall.find(ticket.room, t0 + openRoomLifeMillis + keptMillis), nullptr);
}

// However fast rooms are played, the server keeps a bounded number of closed
// ones: past the bound the ones closed longest ago go first.
TEST(RaceHall, KeepsAtMostTheBoundOfClosedRoomsForgettingTheOldestFirst)
{
    RaceHall hall(racetest::repeatableRandom(), "https://www.example.com/");
    const std::size_t surplus = 3;
    std::vector<std::string> names;
    for (std::size_t n = 0; n < maxKeptRooms + surplus; ++n) {
        const Millis at = t0 + static_cast<Millis>(n);
        const Ticket ticket = ticketOf(hall.open(OpenForm{"Ann", 4242u}, at));
        ASSERT_EQ(hall.find(ticket.room, at)->leave(ticket.token, at), std::nullopt);
        names.push_back(ticket.room);
    }
    const Millis later = t0 + static_cast<Millis>(names.size());
    hall.sweep(later);
    EXPECT_EQ(hall.rooms(), maxKeptRooms);
    for (std::size_t n = 0; n < surplus; ++n)
        EXPECT_EQ(hall.find(names[n], later), nullptr) << "room " << n << " closed among the first";
    EXPECT_NE(hall.find(names[surplus], later), nullptr);
    EXPECT_NE(hall.find(names.back(), later), nullptr);
}

TEST(RaceHall, ARematchOpensOneNextRoomThatTheOtherRacersJoin)
{
    TwoRacers race;
    const Millis startAt = race.start();
    const auto early = race.hall.rematch(race.ann.room, race.bo.token, startAt);
    EXPECT_EQ(std::get<RaceError>(early).code, ErrorCode::notFinished);
    const Millis end = startAt + raceLifeMillis;

    const auto first = race.hall.rematch(race.ann.room, race.bo.token, end);
    ASSERT_TRUE(std::holds_alternative<RaceHall::Rematch>(first));
    const RaceHall::Rematch opened = std::get<RaceHall::Rematch>(first);
    EXPECT_TRUE(opened.opened);
    EXPECT_NE(opened.ticket.room, race.ann.room);
    EXPECT_EQ(opened.ticket.racer, 1) << "the first to ask creates the next room";
    EXPECT_EQ(race.room().next(), opened.ticket.room);
    EXPECT_EQ(race.room().log().all().back().kind, EventKind::rematch);

    RaceRoom &next = *race.hall.find(opened.ticket.room, end);
    EXPECT_EQ(next.racer(1)->name, "Bo");
    EXPECT_FALSE(next.chosenBoard()) << "a new board, dealt at random";

    const auto second = race.hall.rematch(race.ann.room, race.ann.token, end + 1);
    ASSERT_TRUE(std::holds_alternative<RaceHall::Rematch>(second));
    EXPECT_FALSE(std::get<RaceHall::Rematch>(second).opened);
    EXPECT_EQ(std::get<RaceHall::Rematch>(second).ticket.room, opened.ticket.room);
    EXPECT_EQ(next.racer(2)->name, "Ann");

    const auto again = race.hall.rematch(race.ann.room, race.ann.token, end + 2);
    Ticket sameAgain = std::get<RaceHall::Rematch>(again).ticket;
    sameAgain.serverTime = std::get<RaceHall::Rematch>(second).ticket.serverTime;
    EXPECT_EQ(sameAgain, std::get<RaceHall::Rematch>(second).ticket) << "asking again gives the same ticket";
    EXPECT_EQ(next.racers().size(), 2u);

    EXPECT_EQ(std::get<RaceError>(race.hall.rematch(race.ann.room, std::string(32, '0'), end)).code,
              ErrorCode::tokenWrong);
}

TEST(RaceHall, ARematchRoomThatHasStartedTakesNoLateRacer)
{
    TwoRacers race;
    const Millis end = race.start() + raceLifeMillis;
    const auto opened = std::get<RaceHall::Rematch>(race.hall.rematch(race.ann.room, race.ann.token, end));
    RaceRoom &next = *race.hall.find(opened.ticket.room, end);
    next.ready(opened.ticket.token, end);
    EXPECT_EQ(next.start(opened.ticket.token, end + 1), std::nullopt);
    const auto late = race.hall.rematch(race.ann.room, race.bo.token, end + 2);
    ASSERT_TRUE(std::holds_alternative<RaceError>(late));
    EXPECT_EQ(std::get<RaceError>(late).code, ErrorCode::rematchClosed);
}

} // namespace
