// Posts the server proves: a game record replayed with the game's own core,
// forged records refused with the rule they break, on both engines.
#include "DailyBoard.h"
#include "EngineSuite.h"
#include "LetterDraw.h"
#include "ListPage.h"
#include "LoopbackServer.h"
#include "OtherGame.h"
#include "RecordProof.h"
#include "Scoring.h"
#include "TextCount.h"
#include "Tiles.h"

#include <httplib.h>

namespace {

using namespace std::chrono;

// The expected replies spell this number out as 4242, and 4243 stands for a different board in
// several cases, so changing it means changing those strings too.
constexpr std::uint32_t testBoard = 4242;

// An honest game of `board` (the finder's best word every turn) with its post.
struct HonestGame {
    // Always the record that `game` was replayed from; the tests copy it and alter the copy, so
    // the honest game stays intact as a reference.
    GameRecord record;
    recordproof::ReplayedGame game;

    // Hands the finder's record to the constructor below, so both ways of making a game go through
    // the same replay.
    explicit HonestGame(std::uint32_t board) : HonestGame(recordproof::finderGame(board)) {}
    explicit HonestGame(GameRecord played) : record(std::move(played))
    {
        // The replay yields either a flaw or a game. A constructor cannot use the fatal ASSERT
        // macros, so a flaw is reported with ADD_FAILURE and `game` keeps its default value while
        // the test runs on.
        auto replayed = recordproof::replay(record);
        if (auto *flaw = std::get_if<recordproof::Flaw>(&replayed))
            ADD_FAILURE() << "the honest game does not replay: " << flaw->reason;
        else
            game = std::get<recordproof::ReplayedGame>(replayed);
    }
};

// The query fields of one score post, open to change so that a test can forge a single field. The
// constructor fills them from the replay, so an unaltered post agrees with its own record.
struct Post {
    std::string name = "Ann";
    int score = 0;
    std::string word;
    int wordscore = 0;
    std::string board;
    std::string record;
    std::string daily;

    Post(const HonestGame &honest)
        : score(honest.game.totalscore), word(honest.game.bestword), wordscore(honest.game.bestscore),
          board(std::to_string(honest.record.board)), record(writeGameRecord(honest.record))
    {
    }

    std::string target() const
    {
        // Values are pasted in as they stand, so a name with special characters has to be
        // percent-encoded by the caller. The date is fixed, which is why the servers here run on a
        // clock set to that day.
        std::string text = "/cgi-bin/quarnelsolo.cgi?name=" + name + "&date=12/16/26&score=" + std::to_string(score)
                           + "&word=" + word + "&wordscore=" + std::to_string(wordscore);
        // An empty board, record or daily drops its parameter altogether instead of sending it
        // without a value; that is how a test posts a board with no record.
        if (!board.empty())
            text += "&board=" + board;
        if (!record.empty())
            text += "&record=" + record;
        if (!daily.empty())
            text += "&daily=" + daily;
        return text;
    }
};

// The letters a turn's columns take off the first board of `board`.
std::string firstTurnLetters(std::uint32_t board, const std::vector<int> &columns)
{
    // Deals the board from its number, independently of the replay; HonestGameReplaysToItsPar
    // compares the letters found here with the replay's first word.
    auto outcomes = seededOutcomes(board);
    BoardCells cells = BoardCells::dealt([&] { return tileForOutcome(outcomes()); });
    std::string word;
    for (const int column : columns) {
        // Row 1 is the top, so the first filled cell going down is the tile that can be taken.
        // Blanking it uncovers the one below: with filled cells, columns {1, 1, 2} take rows 1 and
        // 2 of column 1, then row 1 of column 2. An empty column adds no letter.
        for (int row = 1; row <= BoardCells::rows; ++row) {
            if (cells[column][row] != noTile) {
                // Tiles count from 1 for A, so tile 3 gives 'A' + 3 - 1 = 'C'.
                word += static_cast<char>('A' + cells[column][row] - 1);
                cells[column][row] = noTile;
                break;
            }
        }
    }
    return word;
}

// Three takes from the first board that spell no word of the list.
std::vector<int> nonWordTakes(std::uint32_t board)
{
    // Tries up to 144 pairs of columns, with the third tile always from column 1, and returns the
    // first that spells no listed word. The same column may come up more than once, as in {1, 1,
    // 1}.
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b)
            if (!postrules::inWordList(firstTurnLetters(board, {a, b, 1})))
                return {a, b, 1};
    // The test has failed by this point; the value returned next only lets it run on to its end.
    ADD_FAILURE() << "every three takes spell a word";
    return {1, 2, 3};
}

// The day the posts' date names (12/16/26): a proved post's date must be
// within a day of the server's.
ScoreServerConfig onTheTestDay()
{
    ScoreServerConfig config = LoopbackServer::defaults();
    // One hour past midnight UTC on 16 December 2026, in seconds since the epoch. The clock stands
    // still, so the result does not depend on the day the tests are run.
    config.clock = [] { return sys_seconds(sys_days(2026y / December / 16)).time_since_epoch().count() + 3600; };
    return config;
}

class RecordProofTest : public EngineTest {
protected:
    // Opened from the base class's database, which is constructed before this member. Each test's
    // server works on this same store, so the test can read back directly what a post has written,
    // and the server, a local of the test body, is gone before the store is.
    std::unique_ptr<ScoreStore> store = database.open();
};

} // namespace

// An honest record is stored as proved; the reply's second line names its
// place on the board, and a better game on the same board goes before it.
TEST_P(RecordProofTest, HonestRecordIsProvedAndPlaced)
{
    LoopbackServer server(*store, onTheTestDay());
    httplib::Client client("127.0.0.1", server.port());
    const HonestGame honest(testBoard);

    // The places asserted below need this game to total less than the honest one with its 200
    // extra points.
    const HonestGame lesser(anotherGame(honest.record));
    Post slower(lesser);
    slower.name = "Bob";
    GameRecord withSeconds = honest.record;
    for (RecordedTurn &turn : withSeconds.turns)
        turn.secondsLeft = 20; // the same words, found faster: 200 points more
    Post faster(honest);
    faster.record = writeGameRecord(withSeconds);
    faster.score += 200;
    // The finder leaves 0 seconds on every turn, so 20 seconds add 20 points to each word, and
    // over ten turns 10 x 20 = 200. As every word gains the same, the best word stays the best and
    // its own score rises by 20.
    faster.wordscore += 20;

    const auto first = client.Get(slower.target());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200) << first->body;
    EXPECT_EQ(first->body, "Score recorded.\n1st of 1 on board 4242\n");
    const auto second = client.Get(faster.target());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, "Score recorded.\n1st of 2 on board 4242\n");
    // Repeating a post adds no second entry: the count stays at 2. The place is worked out afresh,
    // so the game that was 1st when it was first posted is now 2nd.
    const auto again = client.Get(slower.target());
    EXPECT_EQ(again->body, "Score already recorded.\n2nd of 2 on board 4242\n");

    // Results come best first, not in order of arrival: Ann posted second and is expected at index
    // 0.
    const auto stored = store->boardResults(testBoard, 10);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].entry.name, "Ann");
    EXPECT_EQ(stored[0].entry.record, faster.record);
    EXPECT_EQ(stored[0].entry.board, testBoard);
    EXPECT_TRUE(stored[1].entry.verified());
    EXPECT_TRUE(store->boardResults(testBoard + 1, 10).empty());
}

// Every rule of the replay, one forged post each, refused with its reason
// and nothing stored. The forgeries start from one honest game.
TEST_P(RecordProofTest, ForgedRecordsAreRefusedWithTheirReason)
{
    LoopbackServer server(*store, onTheTestDay());
    httplib::Client client("127.0.0.1", server.port());
    const HonestGame honest(testBoard);
    const std::string bestWord = honest.game.bestword;
    // Changes only the turns and keeps the honest post's score, word and wordscore. The expected
    // reasons therefore need a flaw in the record to be reported before those claims are compared
    // with it. Each call works on fresh copies, so no forgery carries over into the next.
    const auto withTurns = [&](auto change) {
        GameRecord forged = honest.record;
        change(forged.turns);
        Post post(honest);
        post.record = writeGameRecord(forged);
        return post;
    };
    // The game's second best word, with its own score.
    PlayedTurn other;
    // Turns that spell the best word are skipped, even if it was played twice. The comparison is
    // strict, so of two equal scores the earlier turn is kept.
    for (const PlayedTurn &turn : honest.game.turns)
        if (turn.word != bestWord && turn.score > other.score)
            other = turn;
    const std::vector<int> nonWord = nonWordTakes(testBoard);

    // `rule` only labels a failure in the trace; `reason` is compared with the reply word for
    // word.
    struct Case {
        const char *rule;
        Post post;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a column with no free top tile", withTurns([](auto &turns) { turns[0].columns.assign(8, 1); }),
         "turn 1: column 1 has no free top tile"},
        {"a word not in the list", withTurns([&](auto &turns) { turns[0].columns = nonWord; }),
         "turn 1: " + firstTurnLetters(testBoard, nonWord) + " is not in the word list"},
        {"a two-letter word", withTurns([](auto &turns) {
             // The expected reason is the length, whatever the two letters happen to spell.
             turns[0].columns = {1, 2};
         }),
         "turn 1: a word has three letters or more, this one 2"},
        {"26 seconds", withTurns([](auto &turns) { turns[3].secondsLeft = 26; }),
         "turn 4: 26 seconds left, but a word's clock starts at 25"},
        {"a score off by one",
         [&] {
             // Both numbers go up by one, so the total is wrong as well; the expected reason shows
             // that wordscore is compared before score.
             Post p(honest);
             ++p.wordscore;
             ++p.score;
             return p;
         }(),
         "wordscore: " + bestWord + " scored " + std::to_string(honest.game.bestscore) + ", not "
             + std::to_string(honest.game.bestscore + 1)},
        {"a total off by one",
         [&] {
             // The claim is one too low, which shows that the total must match exactly and is not
             // merely an upper limit.
             Post p(honest);
             --p.score;
             return p;
         }(),
         "score: the game's words add up to " + std::to_string(honest.game.totalscore) + ", not "
             + std::to_string(honest.game.totalscore - 1)},
        {"a best word that is not the best",
         [&] {
             // The word was really played and carries its true score, so the only false claim is
             // that it was the best. The expected reason is the word, though wordscore differs
             // from the best score too.
             Post p(honest);
             p.word = other.word;
             p.wordscore = other.score;
             return p;
         }(),
         "word: the game's best word is " + bestWord + ", not " + other.word},
        {"another board's record",
         [&] {
             // Only the parameter changes; the record carries its own board number, and the two
             // must agree.
             Post p(honest);
             p.board = "4243";
             return p;
         }(),
         "the record is of board 4242, not board 4243"},
        {"a truncated record",
         [&] {
             // Cuts from the last '-' on, so the tenth turn keeps its columns but loses its
             // seconds: an ending such as ".123-4" becomes ".123".
             Post p(honest);
             p.record = p.record.substr(0, p.record.rfind('-'));
             return p;
         }(),
         "turn 10 ends before its seconds"},
        {"a record over the bound",
         [&] {
             Post p(honest);
             // Appends well-formed turns of 6 bytes until the record is just past the bound. It
             // then has far more than ten turns as well, so the expected reason needs the length
             // to be checked before the turns are counted.
             while (p.record.size() <= gameRecordMaxBytes)
                 p.record += ".123-4";
             return p;
         }(),
         "the record is longer than 1024 bytes"},
        {"eleven turns", withTurns([](auto &turns) {
             turns.push_back({{1, 2, 3}, 0});
         }),
         "turn 11: the game was over after 10 words"},
        {"a record that ends early", withTurns([](auto &turns) { turns.pop_back(); }),
         "the record ends after 9 words; a game has 10"},
        {"a board without a record",
         [&] {
             // The board parameter is still sent. A post with neither of the two is accepted as an
             // unproved score, as ListMarksProvedResultsAndCanShowOnlyThem shows.
             Post p(honest);
             p.record.clear();
             return p;
         }(),
         "board and record go together"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const auto reply = client.Get(c.post.target());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        EXPECT_EQ(reply->body, "Score not accepted: " + c.reason + ".\n");
    }
    // Checked once after the whole loop, so a single entry left by any of the cases would show
    // here.
    EXPECT_EQ(store->count(), 0);
}

// daily= puts a proved result on the table of today's or yesterday's board,
// and on no other day or board.
TEST_P(RecordProofTest, DailyTableTakesTodayAndYesterdayOnly)
{
    // Static, so that the clock's lambda can use it without a capture.
    static constexpr year_month_day today = 2026y / December / 16;
    ScoreServerConfig config = LoopbackServer::defaults();
    config.clock = [] { return sys_seconds(sys_days(today)).time_since_epoch().count() + 3600; };
    LoopbackServer server(*store, config);
    httplib::Client client("127.0.0.1", server.port());
    // Plays the given day's own board, so the record is honest and only the day can be refused.
    // The post's date stays 12/16/26 whatever `day` is, which keeps the daily rule apart from the
    // rule on the date.
    const auto dayPost = [](year_month_day day, std::string name) {
        Post post{HonestGame(dailyBoardNumber(day))};
        post.name = std::move(name);
        post.daily = isoDate(day);
        return post;
    };
    const Post onToday = dayPost(today, "Ann");
    // A year_month_day has no arithmetic in days, so the step goes through sys_days and converts
    // back.
    const Post onYesterday = dayPost(sys_days(today) - days(1), "Bob");
    const Post twoDaysAgo = dayPost(sys_days(today) - days(2), "Cy");
    const Post tomorrow = dayPost(sys_days(today) + days(1), "Di");
    // An honest game with a valid day; it is refused only because 4242 is not that day's board
    // number.
    Post otherBoard{HonestGame(testBoard)};
    otherBoard.daily = "2026-12-16";
    // Has the right shape but names no real day, so it must get the message about the format and
    // not the one about today and yesterday.
    Post notADay = onToday;
    notADay.daily = "2026-02-30";

    EXPECT_EQ(client.Get(onToday.target())->status, 200);
    EXPECT_EQ(client.Get(onYesterday.target())->status, 200);
    EXPECT_EQ(client.Get(twoDaysAgo.target())->body,
              "Score not accepted: daily: 2026-12-14 is neither today nor yesterday in UTC.\n");
    EXPECT_EQ(client.Get(tomorrow.target())->body,
              "Score not accepted: daily: 2026-12-17 is neither today nor yesterday in UTC.\n");
    EXPECT_EQ(client.Get(otherBoard.target())->body,
              "Score not accepted: daily: board 4242 is not the board of 2026-12-16.\n");
    EXPECT_EQ(client.Get(notADay.target())->body, "Score not accepted: daily must be a day written YYYY-MM-DD.\n");

    const auto todays = store->dailyResults("2026-12-16", 10);
    ASSERT_EQ(todays.size(), 1u);
    EXPECT_EQ(todays[0].entry.name, "Ann");
    EXPECT_EQ(store->dailyResults("2026-12-15", 10).size(), 1u);

    // The day's page: its board, its par and its table; /daily is today's.
    const std::uint32_t board = dailyBoardNumber(today);
    for (const char *path : {"/daily", "/daily/2026-12-16"}) {
        SCOPED_TRACE(path);
        const auto page = client.Get(path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find("today&#39;s board of 2026-12-16"), std::string::npos);
        EXPECT_NE(page->body.find("/board/" + std::to_string(board)), std::string::npos);
        EXPECT_NE(page->body.find("Par: " + std::to_string(recordproof::par(board))), std::string::npos);
        EXPECT_NE(page->body.find(">Ann<"), std::string::npos);
        // Bob's result was accepted, but for yesterday's board, so it must not show up on today's
        // page.
        EXPECT_EQ(page->body.find(">Bob<"), std::string::npos);
    }
}

// The list marks proved results and explains the mark; ?verified=1 lists
// only them.
TEST_P(RecordProofTest, ListMarksProvedResultsAndCanShowOnlyThem)
{
    LoopbackServer server(*store, onTheTestDay());
    httplib::Client client("127.0.0.1", server.port());
    const HonestGame honest(testBoard);
    ASSERT_EQ(client.Get(Post(honest).target())->status, 200);
    // Sends neither board nor record: the score is accepted and listed, but without the mark.
    ASSERT_EQ(
        client.Get("/cgi-bin/quarnelsolo.cgi?name=Plain&date=12/16/26&score=300&word=QUARTZ&wordscore=50")->status,
        200);

    const auto all = client.Get("/counter/quarnelsolo.shtml");
    ASSERT_TRUE(all);
    EXPECT_EQ(occurrences(all->body, std::string(listpage::provedMark)), 2u) << "one row and the legend";
    // Looks for the total and the mark side by side, which ties the mark to the honest game's row
    // and not just to the legend.
    EXPECT_NE(all->body.find(std::to_string(honest.game.totalscore) + " " + std::string(listpage::provedMark)),
              std::string::npos);
    EXPECT_NE(all->body.find(">Plain<"), std::string::npos);
    EXPECT_NE(all->body.find("the server replayed that game and proved it"), std::string::npos);

    const auto proved = client.Get("/counter/quarnelsolo.shtml?verified=1");
    ASSERT_TRUE(proved);
    EXPECT_EQ(proved->body.find(">Plain<"), std::string::npos);
    EXPECT_NE(proved->body.find(">Ann<"), std::string::npos);
    EXPECT_NE(proved->body.find("The best 1 proved result."), std::string::npos);
}

// /board/N lists the board's proved results with their words and the par,
// /board/N/game/ID draws one game turn by turn; names are shown as text,
// and paths that name no board, game or day get 404.
TEST_P(RecordProofTest, BoardAndGamePages)
{
    LoopbackServer server(*store, onTheTestDay());
    httplib::Client client("127.0.0.1", server.port());
    const HonestGame honest(testBoard);
    Post post(honest);
    post.name = "%3Cb%3Ex%26y"; // <b>x&y
    ASSERT_EQ(client.Get(post.target())->status, 200);
    // at() throws when the list is empty, so a post that was not stored ends the test here instead
    // of reading past the end.
    const std::int64_t id = store->boardResults(testBoard, 1).at(0).id;
    const std::string gamePath = "/board/4242/game/" + std::to_string(id);

    const auto board = client.Get("/board/4242");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->status, 200);
    EXPECT_EQ(board->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(board->get_header_value("Cache-Control").find("max-age"), std::string::npos);
    EXPECT_NE(board->body.find("Par: " + std::to_string(recordproof::par(testBoard))), std::string::npos);
    // The name must appear in its escaped form, and the next check makes sure the raw tag does not
    // appear as well.
    EXPECT_NE(board->body.find("&lt;b&gt;x&amp;y"), std::string::npos);
    EXPECT_EQ(board->body.find("<b>x"), std::string::npos);
    EXPECT_NE(board->body.find("href=\"" + gamePath + "\""), std::string::npos);
    for (const PlayedTurn &turn : honest.game.turns)
        EXPECT_NE(board->body.find(wordAndScore(turn.word, turn.score)), std::string::npos) << turn.word;
    EXPECT_EQ(store->keptPar(testBoard), recordproof::par(testBoard)) << "worked out once and kept";
    // A board nobody has posted shows its par without filling the store.
    const auto unplayed = client.Get("/board/7");
    ASSERT_TRUE(unplayed);
    EXPECT_NE(unplayed->body.find("Par: " + std::to_string(recordproof::par(7))), std::string::npos);
    EXPECT_NE(unplayed->body.find("No proved results yet."), std::string::npos);
    // The par was shown but not kept, unlike that of board 4242, which has a result. Otherwise
    // every board number asked for would leave an entry in the store.
    EXPECT_FALSE(store->keptPar(7));

    const auto game = client.Get(gamePath);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->status, 200);
    EXPECT_EQ(occurrences(game->body, "<table class=\"board\">"), 10u);
    // Each column in a turn takes one tile, so the lengths of all the turns together give the
    // number of cells the ten drawn boards must mark as taken.
    std::size_t letters = 0;
    for (const RecordedTurn &turn : honest.record.turns)
        letters += turn.columns.size();
    EXPECT_EQ(occurrences(game->body, "class=\"taken\""), letters);
    EXPECT_EQ(game->body.find("<script"), std::string::npos);
    EXPECT_LT(game->body.size(), 64u * 1024);

    // Near misses of valid paths: a real game under the wrong board, an unknown game, a leading
    // zero, a word, 4294967296 (one more than 32 bits hold), a misspelt part, and two days that
    // are not dates.
    for (const std::string &missing :
         {std::string("/board/4243/game/") + std::to_string(id), std::string("/board/4242/game/999999"),
          std::string("/board/04242"), std::string("/board/x"), std::string("/board/4294967296"),
          std::string("/board/4242/games/1"), std::string("/daily/2026-02-30"), std::string("/daily/today")}) {
        const auto reply = client.Get(missing);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << missing;
    }
}

// Runs each TEST_P above once per engine. The replay test below uses no store, so it is a plain
// TEST and runs once.
QS_ON_BOTH_ENGINES(RecordProofTest);

// The replay deals the board from its number and plays the record through
// the game's core: the finder's game scores its par, word by word.
TEST(RecordReplay, HonestGameReplaysToItsPar)
{
    // Includes both ends of the 32-bit range, 0 and 4294967295, as well as the board used by the
    // tests above.
    for (const std::uint32_t board : {0u, 1u, testBoard, 4294967295u}) {
        SCOPED_TRACE(board);
        const HonestGame honest(board);
        // Fatal on purpose: turns[0] is read further down and must exist.
        ASSERT_EQ(honest.game.turns.size(), 10u);
        int sum = 0;
        for (const PlayedTurn &turn : honest.game.turns) {
            EXPECT_TRUE(postrules::inWordList(turn.word)) << turn.word;
            // The par therefore holds no points for time, and the 200 points added in
            // HonestRecordIsProvedAndPlaced count from zero seconds.
            EXPECT_EQ(turn.secondsLeft, 0);
            sum += turn.score;
        }
        EXPECT_EQ(honest.game.totalscore, sum);
        EXPECT_EQ(recordproof::par(board), sum);
        EXPECT_EQ(honest.game.turns[0].word, firstTurnLetters(board, honest.record.turns[0].columns));
    }
}
