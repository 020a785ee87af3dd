// The race routes on a loopback port, on a clock the test turns: a whole
// race of three racers, every forged turn refused with its code, the time
// check on what the server saw pass, and the refusals of the routes' edges.
#include "RaceServerFixture.h"

#include "LoopbackServer.h"
#include "RawClient.h"
#include "TempFolder.h"
#include "TestStores.h"

#include <gtest/gtest.h>

namespace {

using namespace racewingtest;

// The test follows one room from opening through lobby, countdown, play and finish to its rematch,
// setting the clock before each stage. The tickets from opening and joining carry the room name
// and the tokens that all later calls use, and the snapshots read in between show what each viewer
// may see at that moment.
TEST(RaceRoutes, ThreeRacersRaceToTheFinishAndAskForARematch)
{
    RaceServer server;
    const auto opened = server.post("/race", "name=Ann&board=4242");
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->status, 201) << opened->body;
    const race::Ticket ann = *race::ticketFromJson(opened->body);
    EXPECT_EQ(opened->get_header_value("Location"), "/race/" + ann.room);
    EXPECT_EQ(opened->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(opened->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(ann.racer, 1);
    EXPECT_EQ(ann.version, 1u);
    // The page's link is built on a public address, not on the loopback address the request came
    // to.
    EXPECT_EQ(ann.page, "https://www.example.com/race/" + ann.room);
    EXPECT_EQ(ann.serverTime, t0);

    // A name is read in any case.
    std::string shouted = ann.room;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold.
    for (char &c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const race::Ticket bo = server.join(shouted, "Bo");
    const race::Ticket cy = server.join(ann.room, "Cy");
    EXPECT_EQ(bo.racer, 2);
    EXPECT_EQ(cy.racer, 3);
    EXPECT_EQ(server.state(ann.room).board, std::nullopt) << "the board is withheld until the countdown";

    const auto ready = server.post("/race/" + ann.room + "/ready", "", bo.token);
    ASSERT_EQ(ready->status, 200) << ready->body;
    // The reply is the room as the asker sees it: the token alone told the server that this is
    // racer 2.
    EXPECT_EQ(race::snapshotFromJson(ready->body)->you, 2);

    server.now = t0 + 1000;
    const auto started = server.post("/race/" + ann.room + "/start", "", ann.token);
    ASSERT_EQ(started->status, 200) << started->body;
    const race::RoomSnapshot counting = *race::snapshotFromJson(started->body);
    EXPECT_EQ(counting.state, race::RoomState::countdown);
    EXPECT_EQ(counting.board, testBoard);
    // The start was asked for at t0 + 1000 and the countdown takes 5000 ms, so play begins at t0 +
    // 6000, counted from the request and not from the opening of the room.
    const Millis startAt = t0 + 6000;
    EXPECT_EQ(counting.startAt, startAt);
    EXPECT_EQ(counting.endsBy, startAt + race::raceLifeMillis);

    const std::vector<std::string> words = honestWords();
    server.now = startAt;
    // The start instant itself already belongs to the race: no time past startAt is needed for the
    // room to be running.
    EXPECT_EQ(server.state(ann.room).state, race::RoomState::running);
    // Ann and Bo play whole games; Cy leaves after three words.
    for (int seq = 1; seq <= 10; ++seq) {
        // Each racer's words arrive one second apart. By the rule of 25 seconds a word with 2 to
        // spare, that allows a claim of up to 26, more than a word may carry, so every turn must
        // come back checked.
        server.now = startAt + 1000 * seq;
        for (const race::Ticket *racer : {&ann, &bo, &cy}) {
            if (racer == &cy && seq > 3)
                continue;
            const auto reply = server.turn(*racer, seq, words[static_cast<std::size_t>(seq - 1)]);
            ASSERT_EQ(reply->status, 200) << reply->body;
            const race::TurnReply turn = *race::turnReplyFromJson(reply->body);
            EXPECT_EQ(turn.seq, seq);
            EXPECT_EQ(turn.words, seq);
            EXPECT_TRUE(turn.checked);
            EXPECT_EQ(turn.done, seq == 10);
        }
        if (seq == 3) {
            // Mid-race: a racer sees its rivals' seconds but not their words;
            // a spectator sees each racer one word behind.
            const race::RoomSnapshot seenByBo = server.state(ann.room, bo.token);
            EXPECT_EQ(seenByBo.racers[0].words, 3);
            EXPECT_FALSE(seenByBo.racers[0].turns[0].word.has_value());
            EXPECT_TRUE(seenByBo.racers[1].turns[0].word.has_value());
            const race::RoomSnapshot seenBySpectator = server.state(ann.room);
            EXPECT_EQ(seenBySpectator.racers[0].words, 2);
            EXPECT_FALSE(seenBySpectator.racers[0].turns[0].word.has_value());
            EXPECT_EQ(server.post("/race/" + ann.room + "/leave", "", cy.token)->status, 200);
        }
    }
    const race::RoomSnapshot final = server.state(ann.room);
    EXPECT_EQ(final.state, race::RoomState::finished);
    // The race ends with the last word of the last racer still in it, here at the tenth second;
    // Cy, who left at the third, does not hold it open.
    EXPECT_EQ(final.finishedAt, startAt + 10'000);
    ASSERT_EQ(final.racers.size(), 3u);
    EXPECT_EQ(final.racers[0].total, final.racers[1].total);
    // Equal totals share a place and use up the next one: Ann and Bo are both 1, so Cy is 3 and
    // not 2.
    EXPECT_EQ(final.racers[0].place, 1);
    EXPECT_EQ(final.racers[1].place, 1);
    EXPECT_EQ(final.racers[2].place, 3);
    EXPECT_TRUE(final.racers[2].left);
    EXPECT_EQ(final.racers[2].words, 3);
    for (const race::RacerShown &racer : final.racers)
        for (const race::TurnShown &turn : racer.turns)
            EXPECT_TRUE(turn.word && turn.turn) << "every word is shown once the race is over";

    // A resent word, after the finish, learns its fate unchanged.
    const auto resent = server.turn(ann, 10, words[9]);
    ASSERT_EQ(resent->status, 200) << resent->body;
    EXPECT_TRUE(race::turnReplyFromJson(resent->body)->repeated);

    // The first to ask opens the new room and gets 201 as its racer 1; whoever asks next joins
    // that room and gets 200. Bo asks first here, so the two racers' numbers are swapped from the
    // old room.
    const auto first = server.post("/race/" + ann.room + "/rematch", "", bo.token);
    ASSERT_EQ(first->status, 201) << first->body;
    const race::Ticket boNext = *race::ticketFromJson(first->body);
    EXPECT_NE(boNext.room, ann.room);
    EXPECT_EQ(boNext.racer, 1);
    const auto second = server.post("/race/" + ann.room + "/rematch", "", ann.token);
    ASSERT_EQ(second->status, 200) << second->body;
    const race::Ticket annNext = *race::ticketFromJson(second->body);
    EXPECT_EQ(annNext.room, boNext.room);
    EXPECT_EQ(annNext.racer, 2);
    const auto again = server.post("/race/" + ann.room + "/rematch", "", ann.token);
    EXPECT_EQ(race::ticketFromJson(again->body)->token, annNext.token) << "asking again gives the same ticket";
    // The finished room points to its rematch, so those still looking at it can find the new one.
    EXPECT_EQ(server.state(ann.room).next, boNext.room);
    const race::RoomSnapshot next = server.state(boNext.room);
    EXPECT_EQ(next.racers[0].name, "Bo");
    EXPECT_EQ(next.racers[1].name, "Ann");
}

// Each refusal is checked for both status and code, and none may change the room: after all the
// refused first turns Ann still has to play seq 1 successfully. The cases run from the lobby to
// the finish, so their order is part of the test.
TEST(RaceRoutes, EveryForgedTurnIsRefusedWithItsCode)
{
    struct Forged {
        const char *what;
        int status;
        const char *code;
    };
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    const race::Ticket bo = server.join(ann.room, "Bo");
    const std::vector<std::string> words = honestWords();
    const std::string target = "/race/" + ann.room + "/turn";
    const std::string first = "racer=1&seq=1&turn=" + words[0];
    // ASSERT_TRUE returns from the lambda only, so a missing reply ends that one check and the
    // later cases still run; the trace names the case that failed.
    const auto expect = [&](const httplib::Result &reply, const Forged &forged) {
        SCOPED_TRACE(forged.what);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, forged.status) << reply->body;
        EXPECT_EQ(errorOf(reply), forged.code) << reply->body;
    };

    expect(server.post(target, first, ann.token), {"before the start", 409, "not_started"});
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    // One millisecond before the start is still too early, the other side of the boundary at which
    // the room turns to running.
    server.now = t0 + race::countdownMillis - 1;
    expect(server.post(target, first, ann.token), {"in the countdown", 409, "not_started"});
    server.now = t0 + race::countdownMillis + 1000;

    const auto noToken = server.post(target, first);
    expect(noToken, {"no token", 401, "token_missing"});
    EXPECT_EQ(noToken->get_header_value("WWW-Authenticate"), "Bearer realm=\"race\"");
    // The token itself is right here and only the scheme is wrong, which counts as sending no
    // token.
    httplib::Headers basic{{"Authorization", "Basic " + ann.token}};
    expect(server.client.Post(target, basic, first, "application/x-www-form-urlencoded"),
           {"not a bearer token", 401, "token_missing"});
    // A token is 32 lower-case hexadecimal digits. One of another form is answered 401, as if none
    // had been sent, while a well-formed one that belongs to nobody, as on the next line, gets
    // 403.
    expect(server.post(target, first, "0123456789abcdef0123456789ABCDEF"), {"capital digits", 401, "token_missing"});
    expect(server.post(target, first, std::string(32, 'f')), {"no racer's token", 403, "token_wrong"});
    // Bo's token is valid in this room, but the form names racer 1, so the token and the racer
    // number have to agree.
    expect(server.post(target, first, bo.token), {"another racer's turn", 403, "not_your_racer"});
    expect(server.post(target, "racer=1&seq=1", ann.token), {"no turn", 400, "bad_turn"});
    // The second seq has the same value as the first and is refused all the same: a repeated key
    // is an error, not a matter of which one wins.
    expect(server.post(target, "racer=1&seq=1&turn=" + words[0] + "&seq=1", ann.token),
           {"a key twice", 400, "bad_form"});
    expect(server.post(target, "racer=1&seq=1&turn=%zz", ann.token), {"a bad escape", 400, "bad_form"});
    expect(server.client.Post(target, {{"Authorization", "Bearer " + ann.token}}, first, "text/plain"),
           {"not a form", 400, "bad_form"});

    // A turn is a column digit for each letter, a hyphen and the seconds left. So "12-0" is a word
    // of two letters, and "222-0" takes three tiles from column 2, which spell JRI on this board.
    const std::vector<std::pair<std::string, std::string>> impossible = {
        {"11111111-0", "turn 1: column 1 has no free top tile"},
        {"12-0", "turn 1: a word has three letters or more, this one 2"},
        {"222-0", "turn 1: JRI is not in the word list"},
    };
    for (const auto &[turn, message] : impossible) {
        const auto reply = server.turn(ann, 1, turn);
        expect(reply, {turn.c_str(), 400, "impossible_turn"});
        EXPECT_EQ(race::errorReplyFromJson(reply->body)->error.message, message);
    }
    std::string tooManySeconds = words[0];
    tooManySeconds.replace(tooManySeconds.find('-'), std::string::npos, "-26");
    expect(server.turn(ann, 1, tooManySeconds), {"26 seconds", 400, "impossible_turn"});
    // Nothing has been stored for Ann yet, so the server expects seq 1 and refuses seq 2, though
    // the word is a good one.
    expect(server.turn(ann, 2, words[1]), {"ahead of its turn", 409, "out_of_order"});

    for (int seq = 1; seq <= 10; ++seq)
        ASSERT_EQ(server.turn(ann, seq, words[static_cast<std::size_t>(seq - 1)])->status, 200) << seq;
    expect(server.turn(ann, 11, words[0]), {"an eleventh word", 409, "racer_done"});
    // Turn 3 was stored with words[2], so sending words[4] under the same number is a conflict;
    // the same word again would be answered as repeated.
    expect(server.turn(ann, 3, words[4]), {"a resent word changed", 409, "turn_conflict"});

    // Ann has played her ten words, so Bo's leaving ends the race.
    ASSERT_EQ(server.post("/race/" + ann.room + "/leave", "", bo.token)->status, 200);
    EXPECT_EQ(server.state(ann.room).state, race::RoomState::finished);
    expect(server.turn(bo, 1, words[0]), {"after the finish", 409, "race_over"});
    EXPECT_EQ(server.state(ann.room).racers[1].words, 0) << "no refused word was stored";
}

TEST(RaceRoutes, AWordClaimingMoreSecondsThanPassedCountsUnchecked)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    // The second racer never plays but is needed, since a room with one racer cannot be started.
    server.join(ann.room, "Bo");
    ASSERT_EQ(server.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
    const Millis startAt = t0 + race::countdownMillis;
    const std::vector<std::string> words = honestWords();
    // The word is taken by value and edited in place. The lambda's return type is deduced as a
    // plain std::string, so the caller gets a copy and not a reference to the dead parameter.
    const auto claiming = [](std::string word, int seconds) {
        return word.replace(word.find('-'), std::string::npos, "-" + std::to_string(seconds));
    };
    // 10 s after the start a word may claim at most 15 + 2 seconds left.
    server.now = startAt + 10'000;
    const auto honest = server.turn(ann, 1, claiming(words[0], 17));
    ASSERT_EQ(honest->status, 200) << honest->body;
    EXPECT_TRUE(race::turnReplyFromJson(honest->body)->checked);
    // 10 s after that, 18 seconds left is one too many: counted, unchecked.
    server.now = startAt + 20'000;
    const auto shaved = server.turn(ann, 2, claiming(words[1], 18));
    ASSERT_EQ(shaved->status, 200) << shaved->body;
    const race::TurnReply reply = *race::turnReplyFromJson(shaved->body);
    EXPECT_FALSE(reply.checked);
    // The claim is kept as sent, 18, and not cut down to the 17 that would have passed; only the
    // checked mark tells the two words apart.
    EXPECT_EQ(reply.seconds, 18);
    EXPECT_EQ(reply.words, 2);
    const race::RoomSnapshot seen = server.state(ann.room, ann.token);
    EXPECT_FALSE(seen.racers[0].turns[1].checked) << "the mark shows wherever the word does";
    EXPECT_EQ(seen.racers[0].total, reply.total);
}

TEST(RaceRoutes, TheRoutesEdgesAreRefusedInTheDocumentsTerms)
{
    RaceServer server;
    const race::Ticket ann = server.open("Ann");
    const auto getToPost = server.get("/race/" + ann.room + "/join");
    EXPECT_EQ(getToPost->status, 405);
    EXPECT_EQ(errorOf(getToPost), "method_not_allowed");
    EXPECT_EQ(getToPost->get_header_value("Allow"), "POST");
    const auto postToGet = server.post("/race/" + ann.room + "/state");
    EXPECT_EQ(postToGet->status, 405);
    EXPECT_EQ(postToGet->get_header_value("Allow"), "GET, HEAD");
    EXPECT_EQ(postToGet->get_header_value("Cache-Control"), "no-store");

    // These are faults in the path's shape or its action, and they answer not_found. The last one
    // also names a room nobody opened, yet the unknown action decides the code.
    for (const char *path : {"/race/", "/race/x/y/z", "/race/amber-otter-100000/dance"}) {
        const auto reply = server.post(path);
        EXPECT_EQ(reply->status, 404) << path;
        EXPECT_EQ(errorOf(reply), "not_found") << path;
    }
    // A number one digit short, a name of the wrong form and a well-formed name nobody opened all
    // get the same code, so the answer does not tell them apart.
    for (const char *room : {"amber-otter-99999", "not-a-room", "amber-otter-100000"}) {
        const auto reply = server.get(std::string("/race/") + room + "/state");
        EXPECT_EQ(reply->status, 404) << room;
        EXPECT_EQ(errorOf(reply), "no_room") << room;
    }
    EXPECT_EQ(server.get("/race/" + ann.room + "/state", std::string(32, 'e'))->status, 403)
        << "a wrong token is refused, never served as a spectator";
    EXPECT_EQ(server.get("/race/" + ann.room + "/state", "0f3a")->status, 401) << "a malformed token is no spectator";
    // A GET of this route would hold the connection open as a stream, so HEAD has to end after the
    // headers; the state request below shows that the server still answers afterwards.
    const auto head = server.client.Head("/race/" + ann.room + "/events");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Type"), "text/event-stream");
    EXPECT_EQ(server.get("/race/" + ann.room + "/state")->status, 200);

    // The padding alone is as long as the limit, and the 13 bytes of "name=Ann&pad=" before it
    // take the body over.
    const auto oversized = server.post("/race", "name=Ann&pad=" + std::string(race::maxBodyBytes, 'x'));
    ASSERT_TRUE(oversized);
    EXPECT_EQ(oversized->status, 413);
    EXPECT_EQ(errorOf(oversized), "too_large");
    EXPECT_EQ(errorOf(server.post("/race", "name=")), "bad_name");
    // A leading zero is refused outright, so 042 is never read as board 42.
    EXPECT_EQ(errorOf(server.post("/race", "name=Bo&board=042")), "bad_board");
    // Names are compared without regard to case, so ANN clashes with Ann. The refused join leaves
    // Ann alone in the room, which is why the start below has too few racers.
    EXPECT_EQ(errorOf(server.post("/race/" + ann.room + "/join", "name=ANN")), "name_taken");
    EXPECT_EQ(errorOf(server.post("/race/" + ann.room + "/start", "", ann.token)), "too_few_racers");
    EXPECT_EQ(errorOf(server.post("/race/" + ann.room + "/rematch", "", ann.token)), "not_finished");
}

TEST(RaceRoutes, ClientsAreBoundedPerMinuteAndInNamesOfNoRoom)
{
    // Two bounds are set low: 60 requests a minute in all, and 6 that name a room which does not
    // exist. The second is much the smaller, so guessing at names runs out first.
    RaceServer server([](RaceWingConfig &config) {
        config.perMinute = 60;
        config.noRoomPerMinute = 6;
    });
    const race::Ticket ann = server.open("Ann");
    for (int guess = 0; guess < 6; ++guess)
        EXPECT_EQ(server.get("/race/amber-otter-" + std::to_string(100000 + guess) + "/state")->status, 404);
    const auto guessed = server.get("/race/amber-otter-100006/state");
    EXPECT_EQ(guessed->status, 429);
    EXPECT_EQ(errorOf(guessed), "rate_limited");
    // The clock still stands at t0, so the whole minute is left to wait.
    EXPECT_EQ(guessed->get_header_value("Retry-After"), "60");
    EXPECT_EQ(server.get("/race/" + ann.room + "/state")->status, 429)
        << "past the bound even a real name says nothing, so guessing on tells nothing";
    EXPECT_EQ(server.post("/race", "name=Bo")->status, 201) << "opening names no room";

    server.now = t0 + 60'000; // the next minute
    EXPECT_EQ(server.get("/race/" + ann.room + "/state")->status, 200);
    int answered = 1; // this minute's so far
    // The count starts at 1 for the request just above, so 59 more are answered and the
    // sixty-first ends the loop. The six misses of the minute before no longer weigh.
    while (server.get("/race/" + ann.room + "/state")->status == 200)
        ++answered;
    EXPECT_EQ(answered, 60);
}

TEST(RaceRoutes, AnOversizedBodyIsRefusedUnreadAndItsConnectionClosed)
{
    RaceServer server;
    RawClient client(server.daemon.port());
    // The header announces 1025 bytes and none are sent, so a server that waited for the body
    // would not answer within the three seconds below.
    ASSERT_TRUE(client.send("POST /race HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1025\r\n\r\n"));
    const std::string reply = client.readUntilClosed(std::chrono::seconds(3));
    EXPECT_EQ(statusOf(reply), 413) << reply;
    EXPECT_NE(reply.find("\"error\":\"too_large\""), std::string::npos) << reply;
    // The connection has to close, because on one kept open the body's bytes, if they came, would
    // be taken for the start of the next request.
    EXPECT_NE(reply.find("Connection: close"), std::string::npos) << reply;
}

// The program's server mounts the wing: races beside the score routes.
TEST(RaceRoutes, TheScoreServerServesTheRacesBesideItsOwnRoutes)
{
    // The order of declaration matters: locals are destroyed in reverse, so the server goes before
    // the store it refers to, and the folder is removed last.
    testsupport::TempFolder folder;
    FreshDatabase database(Engine::sqlite, folder);
    const std::unique_ptr<ScoreStore> store = database.open();
    ScoreServerConfig config = LoopbackServer::defaults();
    config.races.perMinute = 0;
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    const auto opened = client.Post("/race", "name=Ann", "application/x-www-form-urlencoded");
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->status, 201) << opened->body;
    const race::Ticket ticket = *race::ticketFromJson(opened->body);
    EXPECT_EQ(client.Get("/race/" + ticket.room + "/state")->status, 200);
    // The 405 with its Allow header comes from the race routes, which shows that their refusals
    // are mounted as well as their answers.
    EXPECT_EQ(client.Get("/race/" + ticket.room + "/join")->get_header_value("Allow"), "POST");
    EXPECT_EQ(client.Get("/healthz")->status, 200);
    EXPECT_EQ(client.Post("/healthz", "x", "text/plain")->status, 405) << "the score routes still take no POST";
}

} // namespace
