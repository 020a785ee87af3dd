// Every refusal of the score service names its reason by code, through the
// real server on a loopback port: the code travels in its header field with
// the status the table gives it, the English line stays as it was, and a
// reply that refuses nothing carries no code.
#include "DailyBoard.h"
#include "DelegatingStore.h"
#include "LoopbackServer.h"
#include "OpenScoreStore.h"
#include "ReasonCodes.h"
#include "RecordProof.h"
#include "TempFolder.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono;
using reasoncodes::Code;

// The expected lines below spell this number out, along with its neighbour 4243, so changing it
// means changing them too.
constexpr std::uint32_t testBoard = 4242;
// The day the servers believe it is. The posts' default date, 12/16/26, and the days in the
// expected lines are counted from it.
constexpr year_month_day today = 2026y / December / 16;

// Seconds since 1970 for 12:00 UTC of that day. The value never moves on, so the result does not
// depend on when the test is run.
std::int64_t noonOfToday()
{
    return sys_seconds(sys_days(today)).time_since_epoch().count() + 12 * 3600;
}

// A post's keys in the order the game sends them; a key given an empty
// value is left out.
struct Post {
    // Every value is text, so a case can send one that no game could produce.
    std::string name = "Ann";
    std::string date = "12/16/26";
    std::string score;
    std::string word;
    std::string wordscore;
    std::string board{};
    std::string record{};
    std::string daily{};
    std::string extra{}; // appended as it is: "&score=1"

    // The first key written follows the question mark directly and later ones get an ampersand,
    // also when the name is the one left out. Values are not percent-encoded, so they must hold
    // only characters that may stand in a target.
    std::string target() const
    {
        std::string text = "/cgi-bin/quarnelsolo.cgi?";
        const std::pair<const char *, const std::string *> keys[] = {
            {"name", &name},           {"date", &date},   {"score", &score},   {"word", &word},
            {"wordscore", &wordscore}, {"board", &board}, {"record", &record}, {"daily", &daily}};
        for (const auto &[key, value] : keys)
            if (!value->empty())
                text += (text.ends_with('?') ? "" : "&") + std::string(key) + "=" + *value;
        return text + extra;
    }
};

// The finder's game of `board`, posted as the game would post it.
Post honestPost(std::uint32_t board, recordproof::ReplayedGame *replayedGame = nullptr)
{
    // Score, best word and its score are all read from the replay of the record, so the post
    // agrees with its own proof. If the replay fails, the test is marked as failed and an empty
    // post comes back; replayedGame is then left untouched.
    const GameRecord record = recordproof::finderGame(board);
    auto replayed = recordproof::replay(record);
    const auto *game = std::get_if<recordproof::ReplayedGame>(&replayed);
    if (!game) {
        ADD_FAILURE() << "the finder's game does not replay";
        return {};
    }
    // Hands the replay to a caller that needs the true figures to build posts that are just off
    // them.
    if (replayedGame)
        *replayedGame = *game;
    Post post;
    post.score = std::to_string(game->totalscore);
    post.word = game->bestword;
    post.wordscore = std::to_string(game->bestscore);
    post.board = std::to_string(board);
    post.record = writeGameRecord(record);
    return post;
}

// A store whose database has gone: every read and write fails.
class BrokenStore : public DelegatingStore {
public:
    using DelegatingStore::DelegatingStore;
    // The overrides cover what the four requests at the end of the long test run into: a post, the
    // list, a board page and the health check.
    Added add(const ScoreEntry &, std::int64_t) override { throw StoreError("the disk is gone"); }
    std::vector<ScoreEntry> best(int) override { throw StoreError("the disk is gone"); }
    std::vector<StoredResult> boardResults(std::uint32_t, int) override { throw StoreError("the disk is gone"); }
    std::optional<int> keptPar(std::uint32_t) override { throw StoreError("the disk is gone"); }
    void checkWritable() override { throw StoreError("the disk is gone"); }
};

// One request and the refusal it must get. The last three fields have defaults, so an ordinary GET
// row ends after its body.
struct Case {
    const char *what;
    std::string target;
    Code code;
    std::string body; // the whole English reply; empty: only its first words are checked
    httplib::Headers headers{};
    std::string method = "GET";
    std::string requestBody{};
};

class ReasonCodesTest : public ::testing::Test {
protected:
    // Checks each case against `server` and notes the codes it met.
    void expectRefusals(const LoopbackServer &server, const std::vector<Case> &cases)
    {
        // One client sends all cases in order, so a case may rely on what an earlier one left on
        // the server.
        httplib::Client client("127.0.0.1", server.port());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            httplib::Request request;
            request.method = c.method;
            request.path = c.target;
            request.headers = c.headers;
            request.body = c.requestBody;
            const auto reply = client.send(request);
            // Leaves only this helper, not the calling test, which goes on with its next step.
            ASSERT_TRUE(reply);
            // The status is looked up from the code, so a row need not state it and cannot
            // disagree with the table.
            EXPECT_EQ(reply->status, reasoncodes::statusOf(c.code));
            EXPECT_EQ(reply->get_header_value(reasoncodes::header), reasoncodes::nameOf(c.code));
            EXPECT_EQ(reply->get_header_value_count(reasoncodes::header), 1u);
            // Replies whose wording carries details of the game are checked by their opening only;
            // all others must match to the byte.
            if (!c.body.empty())
                EXPECT_EQ(reply->body, c.body);
            else
                EXPECT_TRUE(reply->body.starts_with("Score not accepted: ")) << reply->body;
            // The first line break must be the last byte: in "Not found.\n" it stands at 10 of 11
            // bytes.
            EXPECT_EQ(reply->body.find('\n'), reply->body.size() - 1) << "still one line";
            met.insert(c.code);
        }
    }

    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder goes.
    testsupport::TempFolder folder;
    std::unique_ptr<ScoreStore> store = openScoreStore((folder / "scores.sqlite").string(), 1);
    // Gathers the codes over all calls of expectRefusals in one test, for the check that the table
    // has no code left unsent.
    std::set<Code> met;
};

// Works in an order that matters. First come the refusals, which must leave the store empty; then
// the requests that succeed, one of which stores the honest game; then the refusal that needs that
// stored game. Two more servers on the same store give the codes the first cannot: one with a
// limit of a single post, one over a store that fails. Last, every row of the table must have been
// met.
TEST_F(ReasonCodesTest, EveryRefusalNamesItsReasonBesideTheSameEnglishLine)
{
    const std::filesystem::path releases = folder / "releases";
    std::filesystem::create_directory(releases);
    // Five characters, so a range from byte 10 lies outside the file, while 0-1 and 3-4 both lie
    // inside it and only their number is refused.
    folder.write("releases/latest.txt", "1.2.3");
    ScoreServerConfig config = LoopbackServer::defaults();
    config.clock = noonOfToday;
    config.releaseDir = releases.string();
    config.metricsFrom = netaddress::AddressSet(); // from nowhere, so this test's own asking is refused
    // Room for 65 header fields, so the service counts them rather than the
    // HTTP layer running out of memory first.
    config.connectionMemory = 16 * 1024;
    LoopbackServer server(*store, config);
    // Must be in place before the cases run; one of them posts the name as cHEAT to show that
    // capitals make no difference.
    ASSERT_TRUE(store->refuseName("Cheat", 0));

    recordproof::ReplayedGame game;
    // The replayed game is kept beside the post for the rows that are wrong by one point or name
    // another word.
    const Post honest = honestPost(testBoard, &game);
    // Works on a copy, so honest stays as it is and each row differs from a valid proved post only
    // by its own change.
    const auto changed = [&honest](auto change) {
        Post post = honest;
        change(post);
        return post.target();
    };
    // A word of the game other than its best, with its own score.
    PlayedTurn other;
    // Ends with the highest-scoring turn whose word is not the best one: of 80 for the best, 55
    // and 62 it keeps 62. Word and score then belong together, and the only thing wrong with the
    // post is the claim that this word was the best.
    for (const PlayedTurn &turn : game.turns)
        if (turn.word != game.bestword && turn.score > other.score)
            other = turn;
    // The record loses its last turn while the post keeps the figures of all ten. The row expects
    // impossibleGame, so the record's length must be judged before its figures are compared.
    Post shortOfATurn = honest;
    {
        GameRecord record = recordproof::finderGame(testBoard);
        record.turns.pop_back();
        shortOfATurn.record = writeGameRecord(record);
    }
    // Built on the board that belongs to this day, so board and day agree; the rows that use it
    // change only the day.
    Post todays = honestPost(dailyBoardNumber(today));
    todays.daily = isoDate(today);
    // The five plain keys without board or record. By the rules for totals, a best word of 50
    // allows 50 + 27 = 77 to 500, so 300 is accepted as it stands and a row's change alone causes
    // the refusal.
    const Post unproved{"Ann", "12/16/26", "300", "QUARTZ", "50"};
    const auto unprovedWith = [&unproved](auto change) {
        Post post = unproved;
        change(post);
        return post.target();
    };

    // Most rows spoil one thing in a post that would pass. Where a row breaks two rules, the
    // expected code fixes which is judged first: the POST with a body must be refused for its
    // method, not for its body. The row with "/%6detrics" spells /metrics with an encoded m and
    // must be refused for the disguise, not as an unknown path or as metrics.
    const std::vector<Case> cases = {
        {"a key left out", unprovedWith([](Post &p) { p.wordscore.clear(); }), Code::missingKey,
         "Score not accepted: missing wordscore.\n"},
        {"a key twice", unprovedWith([](Post &p) { p.extra = "&score=301"; }), Code::repeatedKey,
         "Score not accepted: score given more than once.\n"},
        {"a proof key twice", changed([](Post &p) { p.extra = "&board=1"; }), Code::repeatedKey,
         "Score not accepted: board given more than once.\n"},
        {"a name too long", unprovedWith([](Post &p) { p.name = "ABCDEFGHIJK"; }), Code::badName,
         "Score not accepted: name must be 1 to 10 characters.\n"},
        {"a date of another form", unprovedWith([](Post &p) { p.date = "13/1/26"; }), Code::badDate,
         "Score not accepted: date must be month, day and two-digit year, as 12/14/26.\n"},
        {"30 February", unprovedWith([](Post &p) { p.date = "2/30/26"; }), Code::noSuchDay,
         "Score not accepted: date is not a day of the calendar.\n"},
        {"a word of two letters", unprovedWith([](Post &p) { p.word = "AT"; }), Code::badWord,
         "Score not accepted: word must be 3 to 12 letters A to Z.\n"},
        {"a word not in the list", unprovedWith([](Post &p) { p.word = "QUARTX"; }), Code::unknownWord,
         "Score not accepted: word is not in the word list.\n"},
        {"a word score that is no number", unprovedWith([](Post &p) { p.wordscore = "5x"; }), Code::badWordscore,
         "Score not accepted: wordscore must be a whole number.\n"},
        {"a score with a sign", unprovedWith([](Post &p) { p.score = "-5"; }), Code::badScore,
         "Score not accepted: score must be a whole number.\n"},
        {"a word score the word cannot earn", unprovedWith([](Post &p) { p.wordscore = "99"; }),
         Code::impossibleWordscore, "Score not accepted: wordscore is not one this word can earn.\n"},
        {"a total ten words cannot reach", unprovedWith([](Post &p) { p.score = "30"; }), Code::impossibleScore, ""},
        {"a board without its record", changed([](Post &p) { p.record.clear(); }), Code::proofKeysApart,
         "Score not accepted: board and record go together.\n"},
        {"a day without board and record", unprovedWith([](Post &p) { p.daily = "2026-12-16"; }),
         Code::dailyWithoutProof, "Score not accepted: daily needs the game's board and record.\n"},
        {"a board past the numbers", changed([](Post &p) { p.board = "4294967296"; }), Code::badBoard,
         "Score not accepted: board must be a number from 0 to 4294967295.\n"},
        {"a record that does not read", changed([](Post &p) { p.record = "x"; }), Code::badRecord, ""},
        {"another board's record", changed([](Post &p) { p.board = "4243"; }), Code::recordOfOtherBoard,
         "Score not accepted: the record is of board 4242, not board 4243.\n"},
        {"a record of nine words", shortOfATurn.target(), Code::impossibleGame,
         "Score not accepted: the record ends after 9 words; a game has 10.\n"},
        {"a best word that is not the best", changed([&other](Post &p) {
             // Word and word score change together; with the word alone changed, the score might
             // be refused as one the word cannot earn.
             p.word = other.word;
             p.wordscore = std::to_string(other.score);
         }),
         Code::bestWordDiffers, ""},
        {"a best word's score off by one", changed([&game](Post &p) {
             // The total is raised along with the word score, so both differ from the record. The
             // code expected is the word score's, which must therefore be compared before the
             // total.
             p.wordscore = std::to_string(game.bestscore + 1);
             p.score = std::to_string(game.totalscore + 1);
         }),
         Code::wordscoreDiffers, ""},
        {"a total off by one", changed([&game](Post &p) { p.score = std::to_string(game.totalscore - 1); }),
         Code::totalDiffers,
         "Score not accepted: score: the game's words add up to " + std::to_string(game.totalscore) + ", not "
             + std::to_string(game.totalscore - 1) + ".\n"},
        {"a day that is none",
         [&] {
             // Well formed but not in the calendar, so the form alone must not be enough for a day
             // to pass.
             Post p = todays;
             p.daily = "2026-02-30";
             return p.target();
         }(),
         Code::badDaily, "Score not accepted: daily must be a day written YYYY-MM-DD.\n"},
        {"a day two days ago",
         [&] {
             // Two days before the server's 16 December; the 15th would still count as yesterday.
             Post p = todays;
             p.daily = "2026-12-14";
             return p.target();
         }(),
         Code::dailyNotRecent, "Score not accepted: daily: 2026-12-14 is neither today nor yesterday in UTC.\n"},
        {"a day of another board", changed([](Post &p) { p.daily = "2026-12-16"; }), Code::dailyOfOtherBoard,
         "Score not accepted: daily: board 4242 is not the board of 2026-12-16.\n"},
        {"a proved game's date two days off", changed([](Post &p) { p.date = "12/18/26"; }), Code::dateNotRecent,
         "Score not accepted: date: 12/18/26 is more than a day from today, 12/16/26 in UTC.\n"},
        {"a refused name, in other capitals", unprovedWith([](Post &p) { p.name = "cHEAT"; }), Code::nameRefused,
         "Score not accepted: name is not accepted on this list.\n"},
        {"no such path", "/nowhere", Code::notFound, "Not found.\n"},
        {"no such day page", "/daily/2026-02-30", Code::notFound, "Not found.\n"},
        {"no such board page", "/board/4242/game/99", Code::notFound, "Not found.\n"},
        {"no such release file", "/quarnelsolo/nothing.txt", Code::notFound, "Not found.\n"},
        {"a target too long", "/cgi-bin/quarnelsolo.cgi?name=" + std::string(2100, 'A'), Code::targetTooLong,
         "request target too long\n"},
        {"too many header fields", "/healthz", Code::tooManyHeaders, "too many header fields\n",
         [] {
             // Distinct names, F0 to F64, make 65 fields before the client adds any of its own.
             httplib::Headers many;
             for (int i = 0; i < 65; ++i)
                 many.emplace("F" + std::to_string(i), "1");
             return many;
         }()},
        {"a post in the other sense",
         unproved.target(),
         Code::methodNotAllowed,
         "Only GET and HEAD are served.\n",
         {},
         "POST",
         "name=Ann"},
        {"a request with a body",
         unproved.target(),
         Code::bodyNotAccepted,
         "A request body is not accepted.\n",
         {},
         "GET",
         "name=Ann"},
        {"metrics from outside", "/metrics", Code::metricsRefused, "Metrics are not served to your address.\n"},
        {"a path in disguise", "/%6detrics", Code::pathDisguised,
         "The path must be written plainly, not percent-encoded.\n"},
        {"a range past the file",
         "/quarnelsolo/latest.txt",
         Code::rangeOutside,
         "The byte range is outside the file.\n",
         {{"Range", "bytes=10-"}}},
        {"two ranges",
         "/quarnelsolo/latest.txt",
         Code::oneRangeOnly,
         "Only one byte range is served per request.\n",
         {{"Range", "bytes=0-1,3-4"}}},
    };
    // Runs against a store with no results, so no row can be refused merely because its game is
    // recorded already.
    expectRefusals(server, cases);
    // None of the refused posts may have left a result behind.
    EXPECT_EQ(store->count(), 0);

    // What refuses nothing names no reason.
    httplib::Client client("127.0.0.1", server.port());
    // The honest post is sent twice on purpose of the check: the same game under the same name is
    // answered with 200 again and no code, unlike the same game under another name further down.
    // The first of them also stores the game that the later refusal needs.
    for (const std::string &target :
         {honest.target(), honest.target(), todays.target(), std::string("/counter/quarnelsolo.shtml"),
          std::string("/healthz"), std::string("/board/4242"), std::string("/daily"),
          std::string("/quarnelsolo/latest.txt")}) {
        SCOPED_TRACE(target);
        const auto reply = client.Get(target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << reply->body;
        EXPECT_FALSE(reply->has_header(reasoncodes::header));
    }
    // The game stored above, posted again under another name.
    expectRefusals(server, {{"a stored game again", changed([](Post &p) { p.name = "Bo"; }), Code::gameRecorded,
                             "Score not accepted: this game is on its board's list already.\n"}});

    // Past the rate limit, and a database that has gone.
    ScoreServerConfig limited = LoopbackServer::defaults();
    // Allows a single post, which the accepted one just below uses up, so the next is refused. The
    // second post carries another name, so it is not a repeat of the first.
    limited.rateLimit = 1;
    limited.clock = noonOfToday;
    LoopbackServer strict(*store, limited);
    ASSERT_EQ(httplib::Client("127.0.0.1", strict.port()).Get(unproved.target())->status, 200);
    expectRefusals(strict, {{"a second post this minute", unprovedWith([](Post &p) { p.name = "Bob"; }),
                             Code::rateLimited, "Too many posts from your address; try again in a minute.\n"}});

    // Wraps the store still in use, so the failures come from the overrides while the real
    // database stays whole.
    BrokenStore broken(*store);
    // The same settings as the first server, so only the store can account for the different
    // replies.
    LoopbackServer failing(broken, config);
    expectRefusals(
        failing,
        {
            {"a post", unproved.target(), Code::unavailable, "The score could not be stored; try again later.\n"},
            {"the list", "/counter/quarnelsolo.shtml", Code::unavailable,
             "The list is not available just now; try again later.\n"},
            {"a board page", "/board/4242", Code::unavailable,
             "The page is not available just now; try again later.\n"},
            {"the health check", "/healthz", Code::unavailable, "unavailable: results cannot be stored just now\n"},
        });

    // Each code of the table is one the server sends.
    for (const reasoncodes::Row &row : reasoncodes::table())
        EXPECT_TRUE(met.contains(row.code)) << row.name << " was never sent";
}

// Checks the table by itself, without a server. Two rows sharing a name would leave a client
// unable to tell the reasons apart, and two rows sharing a code would make the lookup by code
// ambiguous.
TEST(ReasonCodeTable, CodesAreDistinctAndWrittenAsTheHeaderCarriesThem)
{
    std::set<std::string_view> names;
    std::set<Code> codes;
    for (const reasoncodes::Row &row : reasoncodes::table()) {
        SCOPED_TRACE(row.name);
        // insert reports false in second when the value was already in the set.
        EXPECT_TRUE(names.insert(row.name).second) << "named twice";
        EXPECT_TRUE(codes.insert(row.code).second) << "a code with two rows";
        EXPECT_FALSE(row.name.empty());
        // Only lower-case letters and underscores may occur, so a name can stand in a header field
        // without quoting.
        EXPECT_EQ(row.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string_view::npos);
        // A refusal is an error to HTTP as well, so its status must be one of the 4xx or 5xx
        // codes.
        EXPECT_GE(row.status, 400);
        EXPECT_LE(row.status, 599);
        // Looking the code up must lead back to this very row, for the name as for the status.
        EXPECT_EQ(reasoncodes::nameOf(row.code), row.name);
        EXPECT_EQ(reasoncodes::statusOf(row.code), row.status);
    }
}

} // namespace
