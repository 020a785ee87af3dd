// Racers' whole games on their board's page: a race played through the
// score server over loopback, on both engines. Each racer who sent ten
// words has the game on /board/N, marked as a race game and stored once,
// never on the day's table; a racer who left has none; a store that fails
// costs the board page the game and nothing of the race.
#include "DailyBoard.h"
#include "DelegatingStore.h"
#include "EngineSuite.h"
#include "GameRecord.h"
#include "LoopbackServer.h"
#include "RaceServerFixture.h"
#include "RecordProof.h"
#include "TextCount.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using namespace racewingtest;

// Today's board of the race's day, so that a race game that counted for the
// day would show on /daily.
const std::uint32_t dayBoard = dailyBoardNumber(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
    std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(t0)))));

std::vector<std::string> wordsOn(std::uint32_t board)
{
    std::vector<std::string> words;
    for (const RecordedTurn &turn : recordproof::finderGame(board).turns)
        words.push_back(writeRecordedTurn(turn));
    return words;
}

// The real store, whose race games fail while `failing` is set.
class FlakyStore : public DelegatingStore {
public:
    using DelegatingStore::DelegatingStore;
    Added addRaceGame(const ScoreEntry &entry, std::int64_t now) override
    {
        if (failing)
            throw StoreError("the test's store refuses race games");
        return inner.addRaceGame(entry, now);
    }
    std::atomic<bool> failing{false};
};

// The score server with its race wing on the test's clock.
struct ScoreServerParts {
    explicit ScoreServerParts(ScoreStore &store)
        : server(store, [this] {
              ScoreServerConfig config = LoopbackServer::defaults();
              config.races = testWingConfig(now);
              config.clock = [this] { return now.load() / 1000; };
              return config;
          }())
    {
    }
    std::atomic<Millis> now{t0};
    LoopbackServer server;
};

struct RaceBoardServer : ScoreServerParts, RaceCalls {
    explicit RaceBoardServer(ScoreStore &store) : ScoreServerParts(store), RaceCalls(server.port()) {}

    std::string page(const std::string &path)
    {
        server.service().settleRaceGames();
        const auto reply = client.Get(path);
        if (!reply) {
            ADD_FAILURE() << path << ": no reply";
            return {};
        }
        EXPECT_EQ(reply->status, 200) << path;
        return reply->body;
    }
    // The value of a metric's line that starts with `series`.
    long metric(const std::string &series)
    {
        const auto reply = client.Get("/metrics");
        const std::string &body = reply->body;
        const auto at = body.find("\n" + series + " ");
        return at == std::string::npos ? -1 : std::stol(body.substr(at + series.size() + 2));
    }
};

class RaceBoardTest : public EngineTest {
protected:
    // Ann and Bo race ten words on the day's board; Cy leaves after three.
    // Bo's tenth word is sent twice, as a racer whose reply was lost does.
    void race(RaceBoardServer &racing)
    {
        ann = racing.open("Ann", dayBoard);
        bo = racing.join(ann.room, "Bo");
        cy = racing.join(ann.room, "Cy");
        ASSERT_EQ(racing.post("/race/" + ann.room + "/start", "", ann.token)->status, 200);
        const Millis startAt = t0 + race::countdownMillis;
        const auto words = wordsOn(dayBoard);
        for (int seq = 1; seq <= 10; ++seq) {
            racing.now = startAt + 2000 * seq;
            for (const race::Ticket *racer : {&ann, &bo, &cy}) {
                if (racer == &cy && seq > 3)
                    continue;
                const auto reply = racing.turn(*racer, seq, words[static_cast<std::size_t>(seq - 1)]);
                ASSERT_EQ(reply->status, 200) << reply->body;
            }
            if (seq == 3) {
                ASSERT_EQ(racing.post("/race/" + ann.room + "/leave", "", cy.token)->status, 200);
            }
        }
        const auto resent = racing.turn(bo, 10, words[9]);
        ASSERT_EQ(resent->status, 200) << resent->body;
        EXPECT_TRUE(race::turnReplyFromJson(resent->body)->repeated);
    }

    race::Ticket ann, bo, cy;
};

TEST_P(RaceBoardTest, FinishedRacersGamesAreOnTheirBoardMarkedOnceEachAndNeverOnTheDay)
{
    const auto store = database.open();
    // A proved post of the day's board, so that the day's page has a table.
    const GameRecord record = recordproof::finderGame(dayBoard);
    const auto game = std::get<recordproof::ReplayedGame>(recordproof::replay(record));
    ScoreEntry dee{"Dee", "1/1/27", game.totalscore, game.bestword, game.bestscore};
    dee.board = dayBoard;
    dee.record = writeGameRecord(record);
    dee.daily = "2027-01-01";
    store->add(dee, t0 / 1000);

    RaceBoardServer racing(*store);
    const std::string board = "/board/" + std::to_string(dayBoard);
    // Seen before the race, so the server keeps the page: a race game
    // stored must drop it as a post does.
    EXPECT_EQ(racing.page(board).find(">Ann<"), std::string::npos);
    race(racing);
    const std::string room = ann.room;

    const std::string page = racing.page(board);
    const std::string mark = "<a class=\"race\" href=\"/race/" + room + "\"";
    EXPECT_EQ(occurrences(page, mark), 2u) << page;
    EXPECT_NE(page.find(">Ann</a> " + mark), std::string::npos) << page;
    EXPECT_NE(page.find(">Bo</a> " + mark), std::string::npos) << page;
    EXPECT_EQ(page.find(">Cy<"), std::string::npos) << "a racer who left has no whole game";
    EXPECT_NE(page.find(">Dee</a></td>"), std::string::npos) << "a post stays unmarked";

    const auto onBoard = store->boardResults(dayBoard, 10);
    ASSERT_EQ(onBoard.size(), 3u) << "Bo's game, seen finished twice, is stored once";
    for (const StoredResult &result : onBoard) {
        if (!result.entry.raced())
            continue;
        EXPECT_EQ(result.entry.race, room);
        EXPECT_EQ(result.entry.score, game.totalscore) << "the replay's total";
        EXPECT_EQ(result.entry.word, game.bestword);
        EXPECT_EQ(result.entry.wordscore, game.bestscore);
        EXPECT_EQ(result.entry.record, writeGameRecord(record)) << "all ten turns";
        EXPECT_EQ(result.entry.date, "1/1/27");
        EXPECT_TRUE(result.entry.daily.empty());
    }
    EXPECT_EQ(racing.metric("quarnelsolo_race_games_total{result=\"stored\"}"), 2);
    EXPECT_EQ(racing.metric("quarnelsolo_race_games_total{result=\"repeated\"}"), 1);

    const std::string day = racing.page("/daily");
    EXPECT_NE(day.find(">Dee<"), std::string::npos) << day;
    EXPECT_EQ(day.find("class=\"race\""), std::string::npos) << "a race game never counts for a day's board";
    EXPECT_EQ(day.find(">Ann<"), std::string::npos);
    const std::string list = racing.page("/counter/quarnelsolo.shtml");
    EXPECT_EQ(list.find(">Ann<"), std::string::npos) << "the list holds posts only";

    const auto annGame = std::find_if(onBoard.begin(), onBoard.end(),
                                      [](const StoredResult &result) { return result.entry.name == "Ann"; });
    ASSERT_NE(annGame, onBoard.end());
    const std::string gamePath = board + "/game/" + std::to_string(annGame->id);
    const std::string gamePage = racing.page(gamePath);
    EXPECT_EQ(racing.client.Get(gamePath)->get_header_value("Cache-Control"), "public, max-age=60")
        << "the page keeps its room's link no longer than the room";
    EXPECT_NE(gamePage.find("A race game: played in the live race <a href=\"/race/" + room + "\">" + room + "</a>"),
              std::string::npos)
        << gamePage;

    // Once the room is forgotten the mark stays, without its link.
    racing.now = racing.now + race::keptMillis + 60'000;
    // The room's timer forgets it on its next round; under the sanitizers on a
    // busy machine, with PostgreSQL's versioned write, that may take seconds.
    int forgotten = 0;
    for (int tries = 0; tries < 600 && (forgotten = racing.get("/race/" + room + "/state")->status) != 404; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(forgotten, 404) << "the room is forgotten once its time is past";
    const std::string later = racing.page(board);
    EXPECT_EQ(later.find("href=\"/race/"), std::string::npos) << later;
    EXPECT_EQ(occurrences(later, "<span class=\"race\""), 2u) << later;
    EXPECT_NE(racing.page(gamePath).find("A race game: played in the live race " + room + ","), std::string::npos);
    EXPECT_EQ(racing.client.Get(gamePath)->get_header_value("Cache-Control"), "public, max-age=86400");
}

// The store fails as the racers finish: every turn is still answered and
// the standings are whole; the board page misses the games, the metrics
// count the failures, and a tenth word resent once the store is back
// stores the racer's game after all.
TEST_P(RaceBoardTest, StoreFailureAtTheFinishLeavesTheRaceWhole)
{
    const auto real = database.open();
    FlakyStore store(*real);
    store.failing = true;
    RaceBoardServer racing(store);
    race(racing);
    racing.server.service().settleRaceGames();

    const race::RoomSnapshot final = racing.state(ann.room);
    EXPECT_EQ(final.state, race::RoomState::finished);
    ASSERT_EQ(final.racers.size(), 3u);
    EXPECT_EQ(final.racers[0].words, 10);
    EXPECT_EQ(final.racers[1].words, 10);
    EXPECT_EQ(final.racers[0].total, final.racers[1].total);
    EXPECT_EQ(final.racers[0].place, 1);
    EXPECT_EQ(final.racers[2].place, 3);
    EXPECT_TRUE(real->boardResults(dayBoard, 10).empty());
    EXPECT_EQ(racing.metric("quarnelsolo_race_games_total{result=\"failed\"}"), 3);
    EXPECT_EQ(racing.metric("quarnelsolo_database_errors_total"), 3);
    // The store still takes posts: the server stays in its balancer, and the
    // counter above is what tells the operator.
    EXPECT_EQ(racing.client.Get("/healthz")->status, 200);

    store.failing = false;
    const auto resent = racing.turn(ann, 10, wordsOn(dayBoard)[9]);
    ASSERT_EQ(resent->status, 200);
    racing.server.service().settleRaceGames();
    const auto onBoard = real->boardResults(dayBoard, 10);
    ASSERT_EQ(onBoard.size(), 1u);
    EXPECT_EQ(onBoard[0].entry.name, "Ann");
    EXPECT_EQ(racing.state(ann.room), [&] {
        race::RoomSnapshot again = final;
        again.serverTime = racing.now;
        return again;
    }()) << "the standings are as they were";
}

QS_ON_BOTH_ENGINES(RaceBoardTest);

} // namespace
