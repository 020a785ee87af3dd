// The rooms' event streams on a loopback port: a snapshot first, then each
// change with its id; a cut stream resumed with Last-Event-ID loses and
// repeats nothing; each reader sees what it may; the wing's own clock moves
// rooms on and ends their streams; the bounds on streams.
#include "RaceServerFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

using namespace racewingtest;
using namespace std::chrono_literals;

race::RaceEvent eventOf(const race::StreamMessage &message)
{
    const auto event = race::eventFromJson(message.event, message.id.value_or(0), message.data);
    EXPECT_TRUE(event) << message.event << " " << message.data;
    return event.value_or(race::RaceEvent{});
}

TEST(RaceStreams, ACutStreamResumesAfterItsLastIdAndAnUnknownIdGetsASnapshot)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    std::uint64_t cutAt = 0;
    {
        RaceStream stream(server.daemon.port(), "/race/" + ann.room + "/events", bearerHeader(ann.token));
        const auto opening = stream.until(idLine(1));
        ASSERT_EQ(stream.status(), 200) << stream.text();
        EXPECT_NE(stream.text().find("Content-Type: text/event-stream"), std::string::npos);
        EXPECT_NE(stream.text().find("Cache-Control: no-store"), std::string::npos);
        EXPECT_NE(stream.text().find("\r\n\r\nretry: 3000\n\n"), std::string::npos) << "the preamble comes first";
        ASSERT_EQ(opening.size(), 1u);
        EXPECT_EQ(opening[0].event, "snapshot");
        EXPECT_EQ(eventOf(opening[0]).snapshot->you, 1);

        server.join(ann.room, "Bo");
        server.join(ann.room, "Cy");
        const auto events = stream.until(idLine(3));
        EXPECT_EQ(idsOf(events), (std::vector<std::uint64_t>{2, 3}));
        EXPECT_EQ(events[1].event, "joined");
        cutAt = 3;
    } // the connection is cut here
    const race::Ticket dee = server.join(ann.room, "Dee");
    ASSERT_EQ(server.post("/race/" + ann.room + "/ready", "", dee.token)->status, 200);
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    const std::uint64_t latest = server.state(ann.room).version;
    ASSERT_EQ(latest, 6u);

    RaceStream resumed(server.daemon.port(), "/race/" + ann.room + "/events",
                       bearerHeader(ann.token) + "Last-Event-ID: " + std::to_string(cutAt) + "\r\n");
    const auto missed = resumed.until(idLine(latest));
    EXPECT_EQ(idsOf(missed), (std::vector<std::uint64_t>{4, 5, 6})) << resumed.text();
    EXPECT_EQ(missed.back().event, "started");
    EXPECT_EQ(errorOf(server.post("/race/" + ann.room + "/join", "name=Eve")), "not_open") << "and nothing is sent";
    ASSERT_EQ(server.post("/race/" + ann.room + "/leave", "", dee.token)->status, 200);
    EXPECT_EQ(idsOf(resumed.until(idLine(7))), (std::vector<std::uint64_t>{7}));

    for (const std::string lastId : {"0", "99", "seven", "-3"}) {
        RaceStream fresh(server.daemon.port(), "/race/" + ann.room + "/events", "Last-Event-ID: " + lastId + "\r\n");
        const auto opening = fresh.until(idLine(7));
        ASSERT_EQ(opening.size(), 1u) << lastId << fresh.text();
        EXPECT_EQ(opening[0].event, "snapshot") << lastId;
        EXPECT_EQ(eventOf(opening[0]).snapshot->version, 7u);
    }
}

// Every word a stream showed, by racer, before and after the finish.
struct WordsShown {
    std::set<int> racersBeforeFinish;
    std::set<int> racersAfterFinish;
    bool finished = false;
    std::vector<std::pair<int, std::optional<int>>> turnSeqs; // (racer, seq shown) of each turn event

    void read(const std::vector<race::StreamMessage> &messages)
    {
        for (const race::StreamMessage &message : messages) {
            const race::RaceEvent event = eventOf(message);
            finished = finished || event.kind == race::EventKind::finished;
            std::set<int> &shown = finished ? racersAfterFinish : racersBeforeFinish;
            if (event.kind == race::EventKind::turn) {
                turnSeqs.emplace_back(event.racer, event.turn ? std::optional(event.turn->seq) : std::nullopt);
                if (event.turn && event.turn->word)
                    shown.insert(event.racer);
            }
            const auto racers = event.snapshot ? event.snapshot->racers : event.racers;
            for (const race::RacerShown &racer : racers)
                for (const race::TurnShown &turn : racer.turns)
                    if (turn.word || turn.score || turn.turn)
                        shown.insert(racer.racer);
        }
    }
};

TEST(RaceStreams, ASpectatorNeverSeesARivalsWordBeforeTheFinish)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    const race::Ticket bo = server.join(ann.room, "Bo");
    const std::string events = "/race/" + ann.room + "/events";
    RaceStream spectator(server.daemon.port(), events);
    RaceStream annReads(server.daemon.port(), events, bearerHeader(ann.token));
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    const Millis startAt = t0 + race::countdownMillis;
    const std::vector<std::string> words = honestWords();
    for (int seq = 1; seq <= 10; ++seq) {
        server.now = startAt + 1000 * seq;
        ASSERT_EQ(server.turn(ann, seq, words[static_cast<std::size_t>(seq - 1)])->status, 200);
        if (seq <= 4) {
            ASSERT_EQ(server.turn(bo, seq, words[static_cast<std::size_t>(seq - 1)])->status, 200);
        }
        if (seq == 2) {
            // A spectator who comes in mid-race gets the held-back snapshot.
            RaceStream late(server.daemon.port(), events);
            WordsShown shown;
            shown.read(late.until("event: snapshot"));
            EXPECT_TRUE(shown.racersBeforeFinish.empty());
        }
    }
    ASSERT_EQ(server.post("/race/" + ann.room + "/leave", "", bo.token)->status, 200);
    ASSERT_EQ(server.state(ann.room).state, race::RoomState::finished);

    WordsShown seenBySpectator;
    seenBySpectator.read(spectator.until("event: finished"));
    ASSERT_TRUE(seenBySpectator.finished) << spectator.text();
    EXPECT_TRUE(seenBySpectator.racersBeforeFinish.empty()) << spectator.text();
    EXPECT_EQ(seenBySpectator.racersAfterFinish, (std::set<int>{1, 2}));
    // Held back by one word: Ann's first turn event tells nothing of a word,
    // her second tells her first.
    const auto &seqs = seenBySpectator.turnSeqs;
    ASSERT_GE(seqs.size(), 3u);
    EXPECT_EQ(seqs[0], std::pair(1, std::optional<int>())) << "word 1 shows only when word 2 arrives";
    EXPECT_EQ(seqs[2], std::pair(1, std::optional<int>(1)));

    WordsShown seenByAnn;
    seenByAnn.read(annReads.until("event: finished"));
    EXPECT_EQ(seenByAnn.racersBeforeFinish, (std::set<int>{1})) << "a racer sees its own words, not its rival's";
}

TEST(RaceStreams, TheWingsClockEndsRacesExpiresRoomsAndClosesTheirStreams)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    server.join(ann.room, "Bo");
    const race::Ticket idle = server.open("Cy");
    RaceStream racing(server.daemon.port(), "/race/" + ann.room + "/events");
    RaceStream waiting(server.daemon.port(), "/race/" + idle.room + "/events");
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    const Millis endsBy = t0 + race::countdownMillis + race::raceLifeMillis;

    // Nobody asks anything: the wing's own thread sees the time has come.
    server.now = endsBy + 40;
    const auto ended = racing.until("event: finished");
    ASSERT_FALSE(ended.empty()) << racing.text();
    const race::RaceEvent finished = eventOf(ended.back());
    EXPECT_EQ(finished.why, "time_up");
    EXPECT_EQ(finished.at, endsBy) << "the bound itself, not when it was noticed";
    const auto expired = waiting.until("event: expired");
    ASSERT_FALSE(expired.empty()) << waiting.text();
    EXPECT_EQ(eventOf(expired.back()).at, t0 + race::openRoomLifeMillis);

    // One heartbeat after its last event, a closed room's stream ends.
    EXPECT_FALSE(racing.client.closedByServerWithin(600ms)) << "not before the heartbeat's time";
    server.now = endsBy + 40 + race::heartbeatMillis;
    EXPECT_TRUE(racing.client.closedByServerWithin(3s));

    // Seven days on, the rooms are forgotten.
    server.now = endsBy + race::keptMillis;
    server.wing.sweep();
    EXPECT_EQ(server.get("/race/" + ann.room + "/state")->status, 404);
}

// What every reader of the room heard of racer 2's line, in order.
std::vector<std::string> linesOf(const std::vector<race::StreamMessage> &messages)
{
    std::vector<std::string> heard;
    for (const race::StreamMessage &message : messages) {
        const race::RaceEvent event = eventOf(message);
        if ((event.kind == race::EventKind::away || event.kind == race::EventKind::back) && event.racer == 2)
            heard.push_back(message.event);
    }
    return heard;
}

bool awayInState(RaceServer &server, const std::string &room)
{
    return server.state(room).racers.at(1).away;
}

TEST(RaceStreams, ARacerWhoseStreamIsGoneAWhileIsAwayForEveryReaderUntilItReturns)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    const race::Ticket bo = server.join(ann.room, "Bo");
    const std::string events = "/race/" + ann.room + "/events";
    RaceStream annReads(server.daemon.port(), events, bearerHeader(ann.token));
    RaceStream spectator(server.daemon.port(), events);
    auto boReads = std::make_unique<RaceStream>(server.daemon.port(), events, bearerHeader(bo.token));
    ASSERT_EQ(boReads->status(), 200);
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    const Millis startAt = t0 + race::countdownMillis;
    server.now = startAt + 1000;
    boReads.reset(); // Bo's line drops

    // Within the wait, a stream that comes back goes unremarked; the wing's
    // clock is the test's, so the wait is the test's to turn.
    const auto endNoticed = [&](std::size_t streamsLeft) {
        for (int tick = 0; tick < 100 && server.wing.streams(ann.room) > streamsLeft; ++tick)
            std::this_thread::sleep_for(20ms);
        ASSERT_EQ(server.wing.streams(ann.room), streamsLeft) << "the wing saw the stream end";
    };
    endNoticed(2);
    server.now = startAt + 1000 + race::awayAfterMillis - 100;
    server.wing.sweep();
    EXPECT_FALSE(awayInState(server, ann.room)) << "not before the wait is out";

    server.now = startAt + 1000 + race::awayAfterMillis + 100;
    server.wing.sweep();
    EXPECT_TRUE(awayInState(server, ann.room));
    EXPECT_EQ(linesOf(annReads.until("event: away")), (std::vector<std::string>{"away"})) << annReads.text();
    EXPECT_EQ(linesOf(spectator.until("event: away")), (std::vector<std::string>{"away"})) << spectator.text();
    RaceStream late(server.daemon.port(), events);
    const auto opening = late.until("event: snapshot");
    ASSERT_FALSE(opening.empty());
    EXPECT_TRUE(eventOf(opening[0]).snapshot->racers.at(1).away) << "a fresh snapshot says so";

    // Bo's stream returns: back for everyone, once.
    RaceStream boAgain(server.daemon.port(), events,
                       bearerHeader(bo.token)
                           + "Last-Event-ID: " + std::to_string(eventOf(opening[0]).snapshot->version) + "\r\n");
    ASSERT_EQ(boAgain.status(), 200);
    server.wing.sweep();
    annReads.until("event: back");
    EXPECT_EQ(linesOf(annReads.all), (std::vector<std::string>{"away", "back"})) << "each once";
    EXPECT_FALSE(awayInState(server, ann.room));
    server.now = startAt + 1000 + 3 * race::awayAfterMillis;
    server.wing.sweep();
    EXPECT_FALSE(awayInState(server, ann.room)) << "a racer with a stream open is never away";

    // A word is Bo back too, and it starts the wait again.
    boAgain.client.close();
    endNoticed(3); // Ann's, the first spectator's and the late one's
    server.now += race::awayAfterMillis;
    server.wing.sweep();
    ASSERT_TRUE(awayInState(server, ann.room));
    ASSERT_EQ(server.turn(bo, 1, honestWords()[0])->status, 200);
    EXPECT_FALSE(awayInState(server, ann.room));
    server.now += race::awayAfterMillis - 100;
    server.wing.sweep();
    EXPECT_FALSE(awayInState(server, ann.room));
    server.now += 200;
    server.wing.sweep();
    EXPECT_TRUE(awayInState(server, ann.room));

    // A spectator's stream or a rival's gone is nobody away.
    EXPECT_FALSE(server.state(ann.room).racers.at(0).away);
}

TEST(RaceStreams, StreamsAreBoundedPerRacerAndPerRoomsSpectators)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    const std::string events = "/race/" + ann.room + "/events";
    std::vector<std::unique_ptr<RaceStream>> open;
    for (int n = 0; n < race::streamsPerRacer; ++n) {
        open.push_back(std::make_unique<RaceStream>(server.daemon.port(), events, bearerHeader(ann.token)));
        ASSERT_EQ(open.back()->status(), 200);
    }
    const auto third = server.get(events, ann.token);
    EXPECT_EQ(third->status, 409);
    EXPECT_EQ(errorOf(third), "stream_open");

    for (int n = 0; n < race::spectatorStreamsPerRoom; ++n) {
        open.push_back(std::make_unique<RaceStream>(server.daemon.port(), events));
        ASSERT_EQ(open.back()->status(), 200) << n;
    }
    const auto oneMore = server.get(events);
    EXPECT_EQ(oneMore->status, 503);
    EXPECT_EQ(errorOf(oneMore), "spectators_full");
    EXPECT_EQ(oneMore->get_header_value("Retry-After"), "10");

    // A stream that ends gives its seat back.
    open.pop_back();
    bool seated = false;
    for (int attempt = 0; attempt < 30 && !seated; ++attempt) {
        RaceStream again(server.daemon.port(), events);
        seated = again.status() == 200;
        if (!seated)
            std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(seated);
}

} // namespace
