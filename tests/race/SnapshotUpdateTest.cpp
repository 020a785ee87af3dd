// A reader that follows a room by its events keeps the snapshot the server
// would send it now: checked for a racer, a rival and a spectator after
// every change of a whole race, from the opening to the rematch.
#include "RaceFixture.h"
#include "RaceJson.h"
#include "RaceView.h"
#include "SnapshotUpdate.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace race;
using racetest::t0;
using racetest::TwoRacers;

struct Follower {
    Viewer viewer;
    RoomSnapshot known;
    std::uint64_t lastId = 0;
};

TEST(SnapshotUpdate, FollowingTheEventsGivesTheSnapshotOfNow)
{
    TwoRacers race;
    Millis now = t0 + 1000;
    std::vector<Follower> followers{{Viewer{1}, {}, 0}, {Viewer{2}, {}, 0}, {Viewer{}, {}, 0}};
    for (Follower &each : followers)
        for (const RaceEvent &event : streamOpening(race.room(), each.viewer, std::nullopt, now)) {
            applyEvent(each.known, event);
            each.lastId = event.id;
        }

    std::string cyToken;
    Millis startAt = 0;
    const std::vector<std::pair<const char *, std::function<void()>>> steps{
        {"Cy joins", [&] { cyToken = std::get<Ticket>(race.hall.join(race.ann.room, JoinForm{"Cy"}, now)).token; }},
        {"Ann is ready", [&] { race.room().ready(race.ann.token, now); }},
        {"Ann, the creator, leaves", [&] { race.room().leave(race.ann.token, now); }},
        {"Ann joins again", [&] { race.ann = std::get<Ticket>(race.hall.join(race.ann.room, JoinForm{"Ann"}, now)); }},
        {"Bo starts",
         [&] {
             race.room().start(race.bo.token, now);
             startAt = now + countdownMillis;
         }},
        {"the race runs", [&] { now = startAt + 1; }},
        {"Bo's first word", [&] { race.send(race.bo, 1, now); }},
        {"Bo's line drops", [&] { race.room().markAway(2, now); }},
        {"Bo is back", [&] { race.room().markBack(2, now); }},
        {"Ann's line drops", [&] { race.room().markAway(race.ann.racer, now); }},
        {"Ann's first word", [&] { race.send(race.ann, 1, now); }},
        {"Bo's second word", [&] { race.send(race.bo, 2, now); }},
        {"Cy leaves", [&] { race.room().leave(cyToken, now); }},
        {"Ann's second word, unchecked",
         [&] {
             RecordedTurn word = race.words[1];
             word.secondsLeft = 25;
             race.send(race.ann, 2, word, now);
         }},
        {"Bo's last eight",
         [&] {
             for (int seq = 3; seq <= 10; ++seq)
                 race.send(race.bo, seq, now + seq);
         }},
        {"Ann's last eight",
         [&] {
             for (int seq = 3; seq <= 10; ++seq)
                 race.send(race.ann, seq, now + seq);
         }},
        {"Bo asks for a rematch", [&] { race.hall.rematch(race.ann.room, race.bo.token, now + 20); }},
    };
    for (const auto &[what, step] : steps) {
        SCOPED_TRACE(what);
        now += 1000;
        step();
        race.room().advance(now); // as the server's lookup of the room does
        for (Follower &each : followers) {
            // Ann rejoined as racer 4: her follower reads as her new self.
            if (each.viewer.racer == 1 && race.room().racer(1) == nullptr)
                each.viewer.racer = race.ann.racer;
            for (const RaceEvent &event : eventsAfter(race.room(), each.viewer, each.lastId, now)) {
                applyEvent(each.known, event);
                each.lastId = event.id;
            }
            RoomSnapshot expected = snapshotFor(race.room(), each.viewer, now);
            RoomSnapshot followed = each.known;
            followed.state = stateAt(followed, now);
            followed.serverTime = expected.serverTime;
            followed.you = expected.you; // a stream's reader knows who it is; the events do not say
            EXPECT_EQ(toJson(followed), toJson(expected)) << "viewer " << each.viewer.racer;
        }
    }
    EXPECT_EQ(race.room().state(), RoomState::finished);
}

} // namespace
