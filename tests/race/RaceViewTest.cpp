// What each reader sees of a room and how a stream resumes: rivals see no
// words while the race runs, spectators are held back by a word, everyone
// sees everything at the finish; a known Last-Event-ID resumes exactly after
// itself, anything else gets a fresh snapshot.
#include "RaceFixture.h"
#include "RaceView.h"
#include "Standings.h"

#include <gtest/gtest.h>

namespace {

using namespace race;
using racetest::t0;
using racetest::TwoRacers;

const Viewer spectator{};
const Viewer ann{1};
const Viewer bo{2};

// Ann three words in, Bo one, both running.
struct MidRace : TwoRacers {
    Millis startAt = start();
    MidRace()
    {
        for (int seq = 1; seq <= 3; ++seq)
            send(this->ann, seq, startAt + 1000 * seq);
        send(this->bo, 1, startAt + 3500);
    }
};

TEST(RaceView, WhileRunningARacerSeesItsOwnWordsAndOnlyCountsOfItsRivals)
{
    MidRace race;
    const RoomSnapshot seenByBo = snapshotFor(race.room(), bo, race.startAt + 4000);
    EXPECT_EQ(seenByBo.you, 2);
    ASSERT_EQ(seenByBo.racers.size(), 2u);
    const RacerShown &annSeen = seenByBo.racers[0];
    EXPECT_EQ(annSeen.words, 3);
    EXPECT_EQ(annSeen.total, race.room().racer(1)->game.total());
    ASSERT_EQ(annSeen.turns.size(), 3u);
    for (const TurnShown &turn : annSeen.turns) {
        EXPECT_EQ(turn.word, std::nullopt);
        EXPECT_EQ(turn.score, std::nullopt);
        EXPECT_EQ(turn.turn, std::nullopt);
    }
    const RacerShown &own = seenByBo.racers[1];
    ASSERT_EQ(own.turns.size(), 1u);
    EXPECT_EQ(own.turns[0].word, race.room().racer(2)->game.turns()[0].word);
    EXPECT_EQ(own.turns[0].turn, writeRecordedTurn(race.words[0]));
    EXPECT_EQ(seenByBo.board, racetest::testBoard);
}

TEST(RaceView, ASpectatorIsHeldBackByEachRacersLatestWord)
{
    MidRace race;
    const RoomSnapshot seen = snapshotFor(race.room(), spectator, race.startAt + 4000);
    EXPECT_EQ(seen.you, std::nullopt);
    EXPECT_EQ(seen.racers[0].words, 2);
    EXPECT_EQ(seen.racers[0].total, race.room().racer(1)->game.turns()[1].totalAfter);
    EXPECT_EQ(seen.racers[1].words, 0);
    EXPECT_EQ(seen.racers[1].total, 0);
    EXPECT_EQ(seen.racers[0].place, 1);
    EXPECT_EQ(seen.racers[1].place, 2);

    // The stream tells the same: Ann's third word's event shows her second.
    const auto events = eventsAfter(race.room(), spectator, race.room().log().latest() - 4, race.startAt + 4000);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].kind, EventKind::turn);
    EXPECT_EQ(events[2].racer, 1);
    ASSERT_TRUE(events[2].turn);
    EXPECT_EQ(events[2].turn->seq, 2);
    EXPECT_EQ(events[2].words, 2);
    EXPECT_EQ(events[2].turn->word, std::nullopt);
    // Bo's first word: nothing yet.
    EXPECT_EQ(events[3].racer, 2);
    EXPECT_EQ(events[3].turn, std::nullopt);
    EXPECT_EQ(events[3].words, 0);
}

TEST(RaceView, EverythingShowsOnceTheRaceIsFinished)
{
    MidRace race;
    race.room().advance(race.startAt + raceLifeMillis);
    ASSERT_EQ(race.room().state(), RoomState::finished);
    for (const Viewer viewer : {spectator, bo}) {
        const RoomSnapshot seen = snapshotFor(race.room(), viewer, race.startAt + raceLifeMillis);
        EXPECT_EQ(seen.racers[0].words, 3);
        for (const RacerShown &racer : seen.racers)
            for (const TurnShown &turn : racer.turns) {
                EXPECT_TRUE(turn.word && turn.score && turn.turn);
            }
    }
    const RaceEvent finished = eventFor(race.room(), race.room().log().all().back(), spectator, race.startAt);
    EXPECT_EQ(finished.kind, EventKind::finished);
    EXPECT_EQ(finished.why, "time_up");
    EXPECT_EQ(finished.racers[0].turns.size(), 3u);
    EXPECT_TRUE(finished.racers[0].turns[2].word);
}

TEST(RaceView, TheBoardStaysHiddenUntilTheCountdown)
{
    TwoRacers race;
    EXPECT_EQ(snapshotFor(race.room(), ann, t0).board, std::nullopt);
    EXPECT_EQ(snapshotFor(race.room(), spectator, t0).expiresAt, t0 + openRoomLifeMillis);
    race.start();
    EXPECT_EQ(snapshotFor(race.room(), spectator, t0 + 1001).board, racetest::testBoard);
}

TEST(RaceView, AStreamResumesExactlyAfterAKnownIdAndOtherwiseStartsWithASnapshot)
{
    MidRace race;
    const std::uint64_t latest = race.room().log().latest();
    const Millis now = race.startAt + 4000;
    for (std::uint64_t known = 1; known <= latest; ++known) {
        const auto resumed = streamOpening(race.room(), ann, known, now);
        ASSERT_EQ(resumed.size(), latest - known) << known;
        for (std::size_t k = 0; k < resumed.size(); ++k)
            EXPECT_EQ(resumed[k].id, known + 1 + k);
    }
    for (const std::optional<std::uint64_t> unknown :
         {std::optional<std::uint64_t>(), std::optional<std::uint64_t>(0), std::optional<std::uint64_t>(latest + 1)}) {
        const auto fresh = streamOpening(race.room(), ann, unknown, now);
        ASSERT_EQ(fresh.size(), 1u);
        EXPECT_EQ(fresh[0].kind, EventKind::snapshot);
        EXPECT_EQ(fresh[0].id, latest);
        ASSERT_TRUE(fresh[0].snapshot);
        EXPECT_EQ(fresh[0].snapshot->version, latest);
    }
}

TEST(RaceView, EveryReaderSharesTheLogsIds)
{
    MidRace race;
    const auto forAnn = eventsAfter(race.room(), ann, 1, race.startAt);
    const auto forSpectator = eventsAfter(race.room(), spectator, 1, race.startAt);
    ASSERT_EQ(forAnn.size(), forSpectator.size());
    for (std::size_t k = 0; k < forAnn.size(); ++k) {
        EXPECT_EQ(forAnn[k].id, forSpectator[k].id);
        EXPECT_EQ(forAnn[k].kind, forSpectator[k].kind);
    }
    EXPECT_EQ(forAnn[0].kind, EventKind::joined);
    EXPECT_EQ(forAnn[0].name, "Bo");
    EXPECT_EQ(forAnn[1].kind, EventKind::started);
    EXPECT_EQ(forAnn[1].startAt, race.startAt);
}

} // namespace

namespace {

TEST(Standings, EqualTotalsSharePlacesAndTheNextPlaceSkips)
{
    std::vector<race::RacerShown> racers(4);
    const int totals[] = {10, 30, 30, 5};
    for (std::size_t k = 0; k < racers.size(); ++k)
        racers[k].total = totals[k];
    race::placeRacers(racers);
    std::vector<int> places;
    for (const race::RacerShown &racer : racers)
        places.push_back(racer.place);
    EXPECT_EQ(places, (std::vector<int>{3, 1, 1, 4}));
}

} // namespace
