// A racer whose line is down is shown away, not out: only while the race
// counts down or runs, for a racer still in it, a bounded number of times
// so that the log keeps its bound, and a word or the finish clears it.
#include "RaceFixture.h"
#include "RaceView.h"
#include "RoomRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace race;
using racetest::t0;
using racetest::TwoRacers;

bool awayIn(const RaceRoom &room, int racer, Viewer viewer, Millis now)
{
    for (const RacerShown &shown : snapshotFor(room, viewer, now).racers)
        if (shown.racer == racer)
            return shown.away;
    ADD_FAILURE() << "no racer " << racer;
    return false;
}

TEST(AwayMarks, OnlyARacerStillInARaceUnderWayIsMarked)
{
    struct Case {
        const char *what;
        std::function<Millis(TwoRacers &)> setUp; // gives the time to mark at
        bool marked;
    };
    const Case cases[] = {
        {"in an open room", [](TwoRacers &) { return t0 + 1000; }, false},
        {"counting down", [](TwoRacers &race) { return race.start() - 1000; }, true},
        {"running", [](TwoRacers &race) { return race.start() + 1000; }, true},
        {"after leaving",
         [](TwoRacers &race) {
             const Millis go = race.start();
             race.room().leave(race.bo.token, go + 1000);
             return go + 2000;
         },
         false},
        {"after the tenth word",
         [](TwoRacers &race) {
             const Millis go = race.start();
             for (int seq = 1; seq <= wordsPerRacer; ++seq)
                 race.send(race.bo, seq, go + seq * 1000);
             return go + 20'000;
         },
         false},
        {"once the race is over",
         [](TwoRacers &race) {
             const Millis go = race.start();
             return go + raceLifeMillis;
         },
         false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        TwoRacers race;
        const Millis when = each.setUp(race);
        EXPECT_EQ(race.room().markAway(2, when), each.marked);
        EXPECT_EQ(race.room().log().all().back().kind == EventKind::away, each.marked);
        EXPECT_EQ(awayIn(race.room(), 2, Viewer{1}, when), each.marked);
    }
    TwoRacers race;
    EXPECT_FALSE(race.room().markAway(9, race.start())) << "no such racer";
}

TEST(AwayMarks, BackByEventOrByAWordAndEveryReaderSeesTheSame)
{
    TwoRacers race;
    const Millis go = race.start();
    ASSERT_TRUE(race.room().markAway(2, go + 1000));
    EXPECT_FALSE(race.room().markAway(2, go + 1500)) << "away once until back";
    for (const Viewer viewer : {Viewer{}, Viewer{1}, Viewer{2}})
        EXPECT_TRUE(awayIn(race.room(), 2, viewer, go + 1500));
    EXPECT_FALSE(awayIn(race.room(), 1, Viewer{}, go + 1500));

    ASSERT_TRUE(race.room().markBack(2, go + 2000));
    EXPECT_EQ(race.room().log().all().back().kind, EventKind::back);
    EXPECT_FALSE(awayIn(race.room(), 2, Viewer{}, go + 2000));
    EXPECT_FALSE(race.room().markBack(2, go + 2500)) << "back only from away";

    // A word of an away racer brings them back without an event of its own.
    ASSERT_TRUE(race.room().markAway(2, go + 3000));
    ASSERT_TRUE(std::holds_alternative<TurnOutcome>(race.send(race.bo, 1, go + 4000)));
    EXPECT_EQ(race.room().log().all().back().kind, EventKind::turn);
    EXPECT_FALSE(awayIn(race.room(), 2, Viewer{}, go + 4000));

    // The finish clears a mark still standing.
    ASSERT_TRUE(race.room().markAway(2, go + 5000));
    race.room().advance(go + raceLifeMillis);
    EXPECT_EQ(race.room().state(), RoomState::finished);
    EXPECT_FALSE(awayIn(race.room(), 2, Viewer{}, go + raceLifeMillis));
}

TEST(AwayMarks, AMarkReadBackFromTheRecordsIsTheLogs)
{
    TwoRacers race;
    const Millis go = race.start();
    race.room().markAway(1, go + 1000);
    race.room().markAway(2, go + 1000);
    race.room().markBack(2, go + 2000);
    std::vector<LoggedEvent> events;
    for (const LoggedEvent &event : race.room().log().all())
        events.push_back(*readEventRecord(event.id, eventRecord(event)));
    std::optional<RaceRoom> back = readRoom(roomRecord(race.room()), events);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(snapshotFor(*back, Viewer{}, go + 3000), snapshotFor(race.room(), Viewer{}, go + 3000));
    EXPECT_TRUE(awayIn(*back, 1, Viewer{}, go + 3000));
    EXPECT_FALSE(awayIn(*back, 2, Viewer{}, go + 3000));
    // The marks used are counted too: the bound holds across servers.
    for (int mark = 2; mark <= awayMarksPerRacer; ++mark) {
        EXPECT_TRUE(back->markAway(2, go + 4000 + mark * 10)) << mark;
        EXPECT_TRUE(back->markBack(2, go + 4005 + mark * 10)) << mark;
    }
    EXPECT_FALSE(back->markAway(2, go + 5000)) << "racer 2 has used every mark";
}

TEST(AwayMarks, EightRacersDroppingAsOftenAsTheyMayKeepTheLogInItsBound)
{
    // The busiest room the rules allow: every join and leave before the
    // start, eight racers, every away and back, every word, a rematch.
    RaceHall hall(racetest::repeatableRandom(), "https://www.example.com/");
    const Ticket first = std::get<Ticket>(hall.open(OpenForm{"R1", racetest::testBoard}, t0));
    RaceRoom &room = *hall.find(first.room, t0);
    std::vector<std::string> tokens{first.token};
    for (int k = 2; room.racers().size() < static_cast<std::size_t>(maxRacers); ++k) {
        const auto joined = hall.join(first.room, JoinForm{"R" + std::to_string(k)}, t0);
        ASSERT_TRUE(std::holds_alternative<Ticket>(joined));
        const Ticket ticket = std::get<Ticket>(joined);
        // The ones who join and leave use up the joins, with readies.
        if (k <= maxJoins - (maxRacers - 1)) {
            room.ready(ticket.token, t0);
            room.leave(ticket.token, t0);
        } else {
            tokens.push_back(ticket.token);
        }
    }
    for (const std::string &token : tokens)
        room.ready(token, t0 + 1); // every ready; the last starts the countdown
    ASSERT_EQ(room.state(), RoomState::countdown);
    const Millis go = *room.startAt();
    const std::vector<RecordedTurn> words = racetest::honestTurns(racetest::testBoard);
    Millis now = go;
    for (int round = 0; round < 3 * awayMarksPerRacer; ++round) // past the bound on marks
        for (const Racer &racer : std::vector<Racer>(room.racers())) {
            room.markAway(racer.number, ++now);
            room.markBack(racer.number, ++now);
        }
    for (int seq = 1; seq <= wordsPerRacer; ++seq)
        for (std::size_t seat = 0; seat < tokens.size(); ++seat) {
            const int number = room.racers()[seat].number;
            const auto played = room.turn(tokens[seat], TurnForm{number, seq, words[seq - 1]}, now += 10);
            ASSERT_TRUE(std::holds_alternative<TurnOutcome>(played)) << std::get<RaceError>(played).message;
        }
    ASSERT_EQ(room.state(), RoomState::finished) << "every word found room in the log";
    ASSERT_TRUE(std::holds_alternative<RaceHall::Rematch>(hall.rematch(first.room, tokens[0], now + 1)));
    EXPECT_EQ(room.log().all().back().kind, EventKind::rematch);
    EXPECT_LE(room.log().all().size(), maxEvents);
}

} // namespace
