// Two race wings on one throwaway PostgreSQL database, as two servers behind
// a balancer: a room opened on one is carried on by the other; a stream on
// one hears what racers posted on the other, every id once and in order; a
// reader resuming on either server gets exactly the events after its last;
// the same name drawn on both makes two rooms; the clock's changes are made
// once whichever server sees the time first.
#include "RaceServerFixture.h"
#include "TempFolder.h"
#include "TestStores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <span>
#include <thread>

namespace {

using namespace racewingtest;

std::vector<std::uint64_t> idsFrom(std::uint64_t first, std::uint64_t last)
{
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The room as `server` tells it once it has heard of event `version`: a
// server learns of another's commit from its notice, a moment later.
race::RoomSnapshot stateAt(RaceServer &server, const std::string &room, std::uint64_t version)
{
    race::RoomSnapshot seen = server.state(room);
    for (int tries = 0; tries < 300 && seen.version < version; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = server.state(room);
    }
    EXPECT_EQ(seen.version, version);
    return seen;
}

// What the stream carries up to event `last`, that event whole.
std::vector<race::StreamMessage> untilId(RaceStream &stream, std::uint64_t last)
{
    std::vector<race::StreamMessage> got;
    for (int tries = 0; tries < 300 && (got.empty() || got.back().id.value_or(0) < last); ++tries) {
        auto more = stream.until(idLine(last), std::chrono::milliseconds(10));
        if (more.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the event's rest is on its way
        got.insert(got.end(), more.begin(), more.end());
    }
    return got;
}

// A fresh stream's opening, up to event `last`: a snapshot, then every
// event after it (none when the server already held them all).
void expectOpening(const std::vector<race::StreamMessage> &opening, std::uint64_t last)
{
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.front().event, "snapshot");
    const std::uint64_t first = opening.front().id.value_or(0);
    EXPECT_EQ(idsOf(opening), idsFrom(first, last));
}

// The real ledger, whose commits fail while `failing` is set.
class FailingLedger : public RoomLedger {
public:
    explicit FailingLedger(RoomLedger &inner) : inner(inner) {}
    std::optional<LedgerRoom> loadRoom(const std::string &name, std::uint64_t after) override
    {
        return inner.loadRoom(name, after);
    }
    bool commitRooms(std::span<const LedgerWrite> writes) override
    {
        if (failing)
            throw StoreError("the test's ledger refuses commits");
        return inner.commitRooms(writes);
    }
    std::int64_t forgetRooms(std::int64_t nowMillis) override { return inner.forgetRooms(nowMillis); }
    std::unique_ptr<RoomNotices> listen() override { return inner.listen(); }
    std::atomic<bool> failing{false};

private:
    RoomLedger &inner;
};

// Two servers, each with its own store (its own connections) on one database.
struct TwoServers {
    testsupport::TempFolder folder;
    FreshDatabase database{Engine::postgres, folder};
    std::unique_ptr<ScoreStore> storeA = database.open();
    std::unique_ptr<ScoreStore> storeB = database.open();
    RaceServer a{[this](RaceWingConfig &config) { config.ledger = storeA->roomLedger(); }};
    RaceServer b{[this](RaceWingConfig &config) {
        config.ledger = storeB->roomLedger();
        auto engine = std::make_shared<std::mt19937>(11);
        config.random = [engine] { return static_cast<std::uint32_t>((*engine)()); };
    }};

    void at(Millis when)
    {
        a.now = when;
        b.now = when;
    }
};

TEST(SharedRooms, ARaceMovesBetweenServersAndEveryStreamHearsEachEventOnce)
{
    TwoServers servers;
    const race::Ticket ann = servers.a.open("Ann");
    const race::Ticket bo = servers.b.join(ann.room, "Bo"); // taken over from the database
    ASSERT_EQ(bo.racer, 2);
    EXPECT_EQ(bo.version, 2u);

    RaceStream onA(servers.a.daemon.port(), "/race/" + ann.room + "/events");
    RaceStream onB(servers.b.daemon.port(), "/race/" + ann.room + "/events", bearerHeader(bo.token));
    expectOpening(untilId(onA, 2), 2);
    expectOpening(untilId(onB, 2), 2);

    // Ready on A, which now lags B by nothing; start on B.
    ASSERT_EQ(servers.a.post("/race/" + ann.room + "/ready", "", ann.token)->status, 200);
    ASSERT_EQ(servers.b.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    servers.at(t0 + race::countdownMillis + 1000);
    const std::vector<std::string> words = honestWords();
    // The racers' words alternate between the servers, as a balancer that
    // lost a server would send them.
    for (int seq = 1; seq <= race::wordsPerRacer; ++seq) {
        RaceServer &first = seq % 2 ? servers.a : servers.b;
        RaceServer &second = seq % 2 ? servers.b : servers.a;
        ASSERT_EQ(first.turn(ann, seq, words[static_cast<std::size_t>(seq - 1)])->status, 200) << seq;
        ASSERT_EQ(second.turn(bo, seq, words[static_cast<std::size_t>(seq - 1)])->status, 200) << seq;
    }
    // join 1, join 2, ready 3, start 4, twenty words 5..24, finished 25.
    constexpr std::uint64_t last = 25;
    const auto heardOnA = untilId(onA, last);
    const auto heardOnB = untilId(onB, last);
    EXPECT_EQ(idsOf(heardOnA), idsFrom(3, last));
    EXPECT_EQ(idsOf(heardOnB), idsFrom(3, last));
    ASSERT_FALSE(heardOnA.empty());
    EXPECT_EQ(heardOnA.back().event, "finished");
    EXPECT_EQ(servers.a.state(ann.room), servers.b.state(ann.room)) << "both servers tell one room";

    // A resent word on the other server is the stored one, repeated.
    const auto resent = servers.b.turn(ann, 1, words[0]);
    ASSERT_EQ(resent->status, 200);
    EXPECT_NE(resent->body.find("\"repeated\":true"), std::string::npos);

    // A reader resuming on either server gets exactly what it missed.
    for (RaceServer *server : {&servers.a, &servers.b}) {
        RaceStream resumed(server->daemon.port(), "/race/" + ann.room + "/events", "Last-Event-ID: 20\r\n");
        EXPECT_EQ(idsOf(untilId(resumed, last)), idsFrom(21, last));
    }
}

// A racer's line is watched where their stream was: the server that lost
// it logs them away, every server's streams hear it, and the server their
// stream comes back to logs them back.
TEST(SharedRooms, AnAwayRacerIsAwayOnEveryServerAndBackWhereverTheirStreamReturns)
{
    TwoServers servers;
    const race::Ticket ann = servers.a.open("Ann");
    const race::Ticket bo = servers.a.join(ann.room, "Bo");
    const std::string events = "/race/" + ann.room + "/events";
    auto boOnA = std::make_unique<RaceStream>(servers.a.daemon.port(), events, bearerHeader(bo.token));
    RaceStream watchOnB(servers.b.daemon.port(), events);
    expectOpening(untilId(watchOnB, 2), 2);
    ASSERT_EQ(servers.a.post("/race/" + ann.room + "/start", "", ann.token)->status, 200); // event 3
    const Millis go = t0 + race::countdownMillis;
    servers.at(go + 1000);
    boOnA.reset();
    for (int tick = 0; tick < 100 && servers.a.wing.streams(ann.room) > 0; ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(servers.a.wing.streams(ann.room), 0u);

    servers.at(go + 1000 + race::awayAfterMillis);
    servers.a.wing.sweep();
    servers.b.wing.sweep();
    const auto away = untilId(watchOnB, 4);
    ASSERT_FALSE(away.empty()) << watchOnB.text();
    EXPECT_EQ(away.back().event, "away") << "B never held Bo's stream and still hears A's word on it";
    EXPECT_TRUE(servers.b.state(ann.room).racers.at(1).away);

    RaceStream boOnB(servers.b.daemon.port(), events, bearerHeader(bo.token) + "Last-Event-ID: 4\r\n");
    ASSERT_EQ(boOnB.status(), 200);
    servers.b.wing.sweep();
    const auto back = untilId(watchOnB, 5);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back().event, "back");
    // A hears of B's commit by its notice, a few milliseconds on.
    for (int tick = 0; tick < 100 && servers.a.state(ann.room).version < 5; ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(servers.a.state(ann.room).racers.at(1).away);
    // A, which lost Bo's stream, does not mark Bo away again: its watch
    // ended with the mark, and Bo's stream is B's now.
    servers.at(go + 1000 + 3 * race::awayAfterMillis);
    servers.a.wing.sweep();
    servers.b.wing.sweep();
    EXPECT_EQ(servers.a.state(ann.room).version, 5u);
}

// Eight racers of one room post all their words at once, half through each
// server: the servers keep beating each other to the room, and each word is
// still stored once, in one log that both servers' streams carry whole.
TEST(SharedRooms, RacersOfOneRoomPostingAtOnceOnBothServersAreEachStoredOnce)
{
    TwoServers servers;
    std::vector<race::Ticket> racers{servers.a.open("R1")};
    for (int n = 2; n <= race::maxRacers; ++n)
        racers.push_back((n % 2 ? servers.a : servers.b).join(racers[0].room, "R" + std::to_string(n)));
    const std::string room = racers[0].room;
    ASSERT_EQ(servers.b.post("/race/" + room + "/start", "", racers[0].token)->status, 200);
    servers.at(t0 + race::countdownMillis + 1000);
    RaceStream onA(servers.a.daemon.port(), "/race/" + room + "/events");
    RaceStream onB(servers.b.daemon.port(), "/race/" + room + "/events");
    expectOpening(untilId(onA, 9), 9);
    expectOpening(untilId(onB, 9), 9);

    const std::vector<std::string> words = honestWords();
    std::vector<std::thread> posting;
    std::vector<int> resends(racers.size(), 0);
    std::vector<std::vector<int>> statuses(racers.size());
    for (std::size_t r = 0; r < racers.size(); ++r)
        posting.emplace_back([&, r] {
            RaceCalls calls(r % 2 ? servers.b.daemon.port() : servers.a.daemon.port());
            for (int seq = 1; seq <= race::wordsPerRacer; ++seq) {
                // As a racer's program does: a 5xx is sent again.
                auto reply = calls.turn(racers[r], seq, words[static_cast<std::size_t>(seq - 1)]);
                for (int again = 0; again < 20 && reply && reply->status == 503; ++again, ++resends[r])
                    reply = calls.turn(racers[r], seq, words[static_cast<std::size_t>(seq - 1)]);
                statuses[r].push_back(reply ? reply->status : 0);
            }
        });
    for (std::thread &thread : posting)
        thread.join();
    for (std::size_t r = 0; r < racers.size(); ++r)
        EXPECT_EQ(statuses[r], std::vector<int>(race::wordsPerRacer, 200)) << "racer " << r + 1;

    // joins 1..8, started 9, eighty words 10..89, finished 90.
    constexpr std::uint64_t last = 90;
    EXPECT_EQ(idsOf(untilId(onA, last)), idsFrom(10, last));
    EXPECT_EQ(idsOf(untilId(onB, last)), idsFrom(10, last));
    const race::RoomSnapshot seen = servers.a.state(room);
    EXPECT_EQ(seen.state, race::RoomState::finished);
    EXPECT_EQ(seen.version, last);
    for (const race::RacerShown &racer : seen.racers)
        EXPECT_EQ(racer.turns.size(), 10u) << racer.name;
    EXPECT_EQ(servers.b.state(room), seen);
}

TEST(SharedRooms, AStaleServerLosesItsChangeAndMakesItOnTheRoomAsItNowIs)
{
    TwoServers servers;
    const race::Ticket ann = servers.a.open("Ann");
    // B joins two racers while A's copy stays at version 1 unless a notice
    // has caught it up; either way A's change must follow B's.
    const race::Ticket bo = servers.b.join(ann.room, "Bo");
    const race::Ticket cy = servers.b.join(ann.room, "Cy");
    const auto ready = servers.a.post("/race/" + ann.room + "/ready", "", cy.token);
    ASSERT_EQ(ready->status, 200) << ready->body;
    const race::RoomSnapshot onA = servers.a.state(ann.room, bo.token);
    EXPECT_EQ(onA.version, 4u);
    ASSERT_EQ(onA.racers.size(), 3u);
    EXPECT_TRUE(onA.racers[2].ready);
    EXPECT_EQ(stateAt(servers.b, ann.room, 4u).racers, servers.a.state(ann.room).racers);
}

// A change the database did not take is answered 503 and is nowhere: not in
// the reply, the room or any stream, on this server or another; sent again
// once the database takes it, it is made once.
TEST(SharedRooms, AChangeTheDatabaseDidNotTakeIsAnswered503AndNowhereElse)
{
    testsupport::TempFolder folder;
    FreshDatabase database{Engine::postgres, folder};
    std::unique_ptr<ScoreStore> store = database.open();
    FailingLedger ledger(*store->roomLedger());
    RaceServer server{[&](RaceWingConfig &config) { config.ledger = &ledger; }};
    std::unique_ptr<ScoreStore> otherStore = database.open();
    RaceServer other{[&](RaceWingConfig &config) { config.ledger = otherStore->roomLedger(); }};

    const race::Ticket ann = server.open("Ann");
    RaceStream stream(server.daemon.port(), "/race/" + ann.room + "/events");
    expectOpening(untilId(stream, 1), 1);

    ledger.failing = true;
    const auto join = server.post("/race/" + ann.room + "/join", race::writeForm(race::JoinForm{"Bo"}));
    EXPECT_EQ(join->status, 503);
    EXPECT_EQ(errorOf(join), "unavailable");
    EXPECT_EQ(join->get_header_value("Retry-After"), "10");
    const auto opened = server.post("/race", race::writeForm(race::OpenForm{"Cy", testBoard}));
    EXPECT_EQ(opened->status, 503) << "a room the database has not is no room";
    ledger.failing = false;

    EXPECT_EQ(server.state(ann.room).racers.size(), 1u);
    EXPECT_EQ(other.state(ann.room).racers.size(), 1u);
    const race::Ticket bo = server.join(ann.room, "Bo");
    EXPECT_EQ(bo.racer, 2);
    EXPECT_EQ(bo.version, 2u) << "the refused join left no event behind";
    const auto heard = untilId(stream, 2);
    EXPECT_EQ(idsOf(heard), std::vector<std::uint64_t>{2}) << "the stream heard of the join once";
    EXPECT_EQ(stateAt(other, ann.room, 2).racers.size(), 2u);
}

TEST(SharedRooms, TheSameNameDrawnOnTwoServersOpensTwoRooms)
{
    testsupport::TempFolder folder;
    FreshDatabase database{Engine::postgres, folder};
    std::unique_ptr<ScoreStore> storeA = database.open();
    std::unique_ptr<ScoreStore> storeB = database.open();
    // Both draw the same names, in the same order.
    RaceServer a{[&](RaceWingConfig &config) { config.ledger = storeA->roomLedger(); }};
    RaceServer b{[&](RaceWingConfig &config) { config.ledger = storeB->roomLedger(); }};
    const race::Ticket first = a.open("Ann");
    const race::Ticket second = b.open("Bo");
    EXPECT_NE(first.room, second.room);
    EXPECT_EQ(a.state(second.room).racers.at(0).name, "Bo");
    EXPECT_EQ(b.state(first.room).racers.at(0).name, "Ann");
}

TEST(SharedRooms, TheClocksChangesAreMadeOnceWhicheverServerSeesTheTimeFirst)
{
    TwoServers servers;
    const race::Ticket ann = servers.a.open("Ann");
    servers.b.join(ann.room, "Bo");
    ASSERT_EQ(servers.a.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    // B may not have heard of the start yet: its sweep then closes a stale
    // copy, loses to the database, and closes the room as it now is.

    servers.at(t0 + race::countdownMillis + race::raceLifeMillis + 1000);
    servers.b.wing.sweep();
    servers.a.wing.sweep();
    for (RaceServer *server : {&servers.a, &servers.b}) {
        const race::RoomSnapshot seen = server->state(ann.room);
        EXPECT_EQ(seen.state, race::RoomState::finished);
        EXPECT_EQ(seen.version, 4u) << "one finished event, whoever wrote it";
    }

    // An open room expires once too.
    const race::Ticket cy = servers.b.open("Cy");
    servers.a.state(cy.room); // both hold it
    servers.at(t0 + 2 * race::openRoomLifeMillis + race::raceLifeMillis);
    servers.a.wing.sweep();
    servers.b.wing.sweep();
    EXPECT_EQ(servers.b.state(cy.room).state, race::RoomState::expired);
    EXPECT_EQ(servers.b.state(cy.room).version, 2u);
    EXPECT_EQ(servers.a.state(cy.room).version, 2u);
}

} // namespace
