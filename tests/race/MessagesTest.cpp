// The wire: form bodies, the requests' forms, every JSON message written and
// read back, the error table, and the event stream's text read in pieces.
#include "EventStream.h"
#include "RaceFixture.h"
#include "RaceForms.h"
#include "RaceJson.h"
#include "RaceView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace race;
using racetest::t0;

TEST(FormBody, DecodesAsThePostsQueryAndRefusesBadEscapes)
{
    // A plus decodes to a space and %26 to an ampersand that does not split the field. The empty
    // piece between the two ampersands is dropped, flag without an equals sign gets an empty
    // value, and the second name is kept in its order, so repeats are left for the form readers to
    // judge.
    const auto fields = readFormBody("name=A+%26+B&board=4242&&flag&name=%C3%96laf");
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields, (FormFields{{"name", "A & B"}, {"board", "4242"}, {"flag", ""}, {"name", "Ölaf"}}));
    // An empty body is a valid form with no fields, not a failure: nullopt is kept for bad
    // escapes.
    EXPECT_EQ(readFormBody(""), FormFields{});
    // A percent sign needs two hex digits after it, in a field's name as much as in its value.
    for (const char *bad : {"name=%", "name=%4", "name=%G1", "na%zme=1"})
        EXPECT_EQ(readFormBody(bad), std::nullopt) << bad;
    const std::string written = writeFormBody({{"name", "Ölaf & Bo+"}, {"turn", "35c1-17"}});
    // The writer turns a space into a plus, so a literal plus has to go out as %2B or it would
    // read back as a space.
    EXPECT_EQ(written, "name=%C3%96laf+%26+Bo%2B&turn=35c1-17");
    EXPECT_EQ(readFormBody(written), (FormFields{{"name", "Ölaf & Bo+"}, {"turn", "35c1-17"}}));
}

TEST(RaceForms, WrittenFormsReadBack)
{
    // A missing board and board 0 must stay distinct through the round trip; 4294967295 is the
    // largest value 32 unsigned bits hold.
    for (const OpenForm &form : {OpenForm{"Ann", std::nullopt}, OpenForm{"A & B", 4294967295u}, OpenForm{"Ö", 0u}}) {
        const auto read = readOpenForm(*readFormBody(writeForm(form)));
        ASSERT_TRUE(std::holds_alternative<OpenForm>(read));
        EXPECT_EQ(std::get<OpenForm>(read), form);
    }
    const TurnForm turn{3, 7, RecordedTurn{{10, 11, 12, 1}, 25}};
    // Each number of the turn becomes one character, 10, 11 and 12 as a, b and c, and the 25
    // follows the dash in decimal.
    EXPECT_EQ(writeForm(turn), "racer=3&seq=7&turn=abc1-25");
    EXPECT_EQ(std::get<TurnForm>(readTurnForm(*readFormBody(writeForm(turn)))), turn);
}

TEST(RaceForms, NamesAndBoardsKeepThePostsRules)
{
    // An accepted form gives a default RaceError here, so that std::get does not throw and the
    // comparison below reports the case.
    const auto refusal = [](const FormFields &fields) {
        const auto read = readOpenForm(fields);
        return std::holds_alternative<RaceError>(read) ? std::get<RaceError>(read) : RaceError{};
    };
    EXPECT_EQ(refusal({}), (RaceError{ErrorCode::badName, "missing name"}));
    EXPECT_EQ(refusal({{"name", ""}}), (RaceError{ErrorCode::badName, "name must be 1 to 10 characters"}));
    EXPECT_EQ(refusal({{"name", "ElevenChars"}}).code, ErrorCode::badName);
    EXPECT_EQ(refusal({{"name", "A\x01"}}), (RaceError{ErrorCode::badName, "name must not hold control characters"}));
    // These three bytes are well-formed UTF-8 for U+200B, so the refusal rests on the character
    // itself and not on the encoding.
    EXPECT_EQ(refusal({{"name", "A\xE2\x80\x8B"}}).code, ErrorCode::badName) << "a zero-width space";
    // C3 opens a two-byte sequence whose second byte is absent.
    EXPECT_EQ(refusal({{"name", "\xC3"}}), (RaceError{ErrorCode::badName, "name is not valid UTF-8"}));
    EXPECT_EQ(refusal({{"name", "Ann"}, {"name", "Bo"}}).code, ErrorCode::badForm);
    // One spelling per board: no leading zero, sign or trailing text. 4294967296 is one past the
    // top, and an empty value is refused although leaving the field out is allowed.
    for (const char *board : {"", "04242", "-1", "+5", "4294967296", "42x"})
        EXPECT_EQ(refusal({{"name", "Ann"}, {"board", board}}),
                  (RaceError{ErrorCode::badBoard, "board must be a number from 0 to 4294967295"}))
            << board;
}

TEST(RaceError, EveryCodeHasItsOwnNameAndAFittingStatus)
{
    std::set<std::string_view> names;
    // The walk relies on the codes running from 0 without gaps and on unavailable being the last:
    // a code placed after it would go unchecked.
    for (int n = 0; n <= static_cast<int>(ErrorCode::unavailable); ++n) {
        const auto code = static_cast<ErrorCode>(n);
        const std::string_view name = errorName(code);
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(errorFromName(name), code) << name;
        const int status = httpStatus(code);
        EXPECT_TRUE(status == 400 || status == 401 || status == 403 || status == 404 || status == 405 || status == 409
                    || status == 413 || status == 429 || status == 503)
            << name;
        EXPECT_EQ(retryAfterSeconds(code).has_value(), status == 429 || status == 503) << name;
    }
    EXPECT_EQ(httpStatus(ErrorCode::tokenMissing), 401);
    EXPECT_EQ(httpStatus(ErrorCode::tooLarge), 413);
    EXPECT_EQ(errorFromName("no_such_code"), std::nullopt);
}

TEST(RaceJson, RepliesReadBackAsWritten)
{
    const Ticket ticket{"amber-otter-482913",
                        "quarnelsolo:race/amber-otter-482913",
                        "https://www.example.com/race/amber-otter-482913",
                        1,
                        "0f3a9c21d4e8b7a65c1f0e2d3b4a5968",
                        RoomState::open,
                        1,
                        t0};
    // rfind from position 0 can match only at the start, so this pins room and link as the first
    // two fields.
    EXPECT_EQ(toJson(ticket).rfind("{\"room\":\"amber-otter-482913\",\"link\":", 0), 0u) << toJson(ticket);
    EXPECT_EQ(ticketFromJson(toJson(ticket)), ticket);

    const TurnReply reply{2, 4, "QUIZ", 39, 17, true, 160, 4, false, false, 31, t0 + 32'113};
    EXPECT_EQ(turnReplyFromJson(toJson(reply)), reply);

    // The quotes around the name make the writer escape them and the reader undo it.
    const ErrorReply error{RaceError{ErrorCode::nameTaken, "a racer of this room is already called \"Ann\""}, t0};
    EXPECT_EQ(toJson(error), "{\"error\":\"name_taken\",\"message\":\"a racer of this room is already called "
                             "\\\"Ann\\\"\",\"serverTime\":1798790400000}");
    EXPECT_EQ(errorReplyFromJson(toJson(error)), error);
    // A name outside the error table fails the whole reply, even though its other fields are well
    // formed.
    EXPECT_EQ(errorReplyFromJson("{\"error\":\"from_the_future\",\"message\":\"x\",\"serverTime\":1}"), std::nullopt);
}

TEST(RaceJson, ReadersRefuseWhatIsNotTheMessage)
{
    for (const char *text : {"", "[]", "{", "null", "{\"room\":1}",
                             "{\"room\":\"a\",\"link\":\"l\",\"page\":\"p\",\"racer\":\"1\",\"token\":\"t\","
                             "\"state\":\"open\",\"version\":1,\"serverTime\":1}",
                             "{\"room\":\"a\",\"link\":\"l\",\"page\":\"p\",\"racer\":1,\"token\":\"t\","
                             "\"state\":\"closed\",\"version\":1,\"serverTime\":1}"})
        EXPECT_EQ(ticketFromJson(text), std::nullopt) << text;
    // The racer comes last and is left open, so that each case below only appends its value and
    // the closing brace.
    const std::string ticketWithRacer = "{\"room\":\"a\",\"link\":\"l\",\"page\":\"p\",\"token\":\"t\","
                                        "\"state\":\"open\",\"version\":1,\"serverTime\":1,\"racer\":";
    // A number must be whole and fit an int: 4294967296 cut to 32 bits would pass as 0, and
    // -2147483649 is one below the lowest int.
    for (const char *racer : {"1.5", "1e300", "4294967296", "-2147483649", "true", "\"1\""})
        EXPECT_EQ(ticketFromJson(ticketWithRacer + racer + "}"), std::nullopt) << racer;
    EXPECT_TRUE(ticketFromJson(ticketWithRacer + "-2147483648}"));
    EXPECT_TRUE(ticketFromJson("{\"later\":[1,2],\"room\":\"a\",\"link\":\"l\",\"page\":\"p\",\"racer\":1,"
                               "\"token\":\"t\",\"state\":\"open\",\"version\":1,\"serverTime\":1}"))
        << "unknown fields are skipped";
}

TEST(RaceJson, SnapshotsAndEveryEventReadBackAsWritten)
{
    // The race is played so that each kind in the set expected below is logged. Order matters:
    // marks need a race under way, and the rematch is asked for once advance has ended it.
    racetest::TwoRacers race;
    const Millis startAt = race.start();
    race.send(race.ann, 1, startAt + 4000);
    race.room().markAway(2, startAt + 4500);
    race.room().markBack(2, startAt + 4600);
    race.room().markAway(1, startAt + 4700);
    // Taken while racer 1 is still away, since the finish clears the mark and a later snapshot
    // could not show it.
    const RoomSnapshot running = snapshotFor(race.room(), Viewer{2}, startAt + 4800);
    EXPECT_EQ(snapshotFromJson(toJson(running)), running) << "an away mark reads back";
    race.room().leave(race.bo.token, startAt + 5000);
    race.room().advance(startAt + raceLifeMillis);
    RaceHall::Rematch rematch =
        std::get<RaceHall::Rematch>(race.hall.rematch(race.ann.room, race.ann.token, startAt + raceLifeMillis));
    EXPECT_TRUE(rematch.opened);

    const Viewer viewers[] = {Viewer{}, Viewer{1}};
    for (const Viewer viewer : viewers) {
        const RoomSnapshot snapshot = snapshotFor(race.room(), viewer, startAt + raceLifeMillis);
        EXPECT_EQ(snapshotFromJson(toJson(snapshot)), snapshot);
        std::set<EventKind> kinds;
        for (const RaceEvent &event : eventsAfter(race.room(), viewer, 1, startAt + raceLifeMillis)) {
            kinds.insert(event.kind);
            EXPECT_EQ(eventFromJson(eventName(event.kind), event.id, eventDataJson(event)), event)
                << eventDataJson(event);
        }
        // With no last event id the stream opens with a snapshot, which is not among the kinds
        // gathered above and so gets its own round trip.
        const RaceEvent opening = streamOpening(race.room(), viewer, std::nullopt, startAt)[0];
        EXPECT_EQ(eventFromJson("snapshot", opening.id, eventDataJson(opening)), opening);
        // The sets must be equal, so a kind that drops out of the log or an extra one fails for
        // either viewer.
        EXPECT_EQ(kinds,
                  (std::set<EventKind>{EventKind::joined, EventKind::started, EventKind::turn, EventKind::left,
                                       EventKind::finished, EventKind::rematch, EventKind::away, EventKind::back}));
    }
    EXPECT_EQ(eventFromJson("gossip", 1, "{}"), std::nullopt);
}

TEST(RaceJson, ATokenAppearsInItsTicketAndNowhereElse)
{
    racetest::TwoRacers race;
    const Millis startAt = race.start();
    race.send(race.ann, 1, startAt + 4000);
    std::string everything;
    // Both racers are among the viewers: even a racer's own view must leave out that racer's
    // token.
    for (const Viewer viewer : {Viewer{}, Viewer{1}, Viewer{2}}) {
        everything += toJson(snapshotFor(race.room(), viewer, startAt + 5000));
        for (const RaceEvent &event : streamOpening(race.room(), viewer, 1, startAt + 5000))
            everything += streamFrame(event);
    }
    EXPECT_EQ(everything.find(race.ann.token), std::string::npos);
    EXPECT_EQ(everything.find(race.bo.token), std::string::npos);
}

TEST(EventStream, FramesReadBackWhereverTheBytesAreCut)
{
    RaceEvent joined;
    joined.id = 2;
    joined.kind = EventKind::joined;
    joined.racer = 2;
    joined.name = "Bo";
    joined.serverTime = t0;
    const std::string frame = streamFrame(joined);
    EXPECT_EQ(frame, "id: 2\nevent: joined\ndata: {\"racer\":2,\"name\":\"Bo\",\"serverTime\":1798790400000}\n\n");
    // The preamble and heartbeats must yield no messages, so just the two copies of the frame are
    // counted below.
    const std::string stream = streamPreamble() + heartbeatFrame() + frame + heartbeatFrame() + frame;
    // Pieces of 1, 3, 9 bytes and so on cut through field names, JSON and line ends, so the reader
    // has to keep unfinished lines between feeds.
    for (std::size_t piece = 1; piece <= stream.size(); piece *= 3) {
        EventStreamReader reader;
        std::vector<StreamMessage> messages;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            for (StreamMessage &each : reader.feed(std::string_view(stream).substr(at, piece)))
                messages.push_back(std::move(each));
        // An assert, not an expect, because the lines below index into messages.
        ASSERT_EQ(messages.size(), 2u) << piece;
        EXPECT_EQ(messages[0], (StreamMessage{2, "joined", eventDataJson(joined)}));
        EXPECT_EQ(eventFromJson(messages[0].event, *messages[0].id, messages[0].data), joined);
        EXPECT_EQ(reader.lastEventId(), 2u);
    }
}

TEST(EventStream, ReadsOtherLineEndsAndJoinsDataLines)
{
    EventStreamReader reader;
    const auto messages =
        reader.feed("id: 9\r\ndata:one\r\ndata: two\r\revent:x\rdata:2\rid: nine\n\n: note\n\nevent:y\n\ndata\n\n");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], (StreamMessage{9, "message", "one\ntwo"}));
    EXPECT_EQ(messages[1].event, "x");
    EXPECT_EQ(messages[1].id, 9u) << "an id that is not a number is ignored";
    // The id 9 carries over from the first message, as no later line sets a valid one.
    EXPECT_EQ(messages[2], (StreamMessage{9, "message", ""})) << "an event without data is not one";
}

} // namespace
