// The storage interface, the same on SQLite and on PostgreSQL.
#include "EngineSuite.h"
#include "SchemaSteps.h"

#include <sqlite3.h>
#include <atomic>
#include <thread>

namespace {

class StoreTest : public EngineTest {};

const ScoreEntry ann{"Ann", "12/14/26", 300, "QUARTZ", 50};

int latestSchema(Engine engine)
{
    return static_cast<int>(engine == Engine::sqlite ? schemasteps::sqlite.size() : schemasteps::postgres.size());
}

TEST_P(StoreTest, NewDatabaseGetsTheSchemaAndStartsEmpty)
{
    const auto store = database.open();
    EXPECT_EQ(store->schemaVersion(), latestSchema(GetParam()));
    EXPECT_EQ(store->count(), 0);
    EXPECT_TRUE(store->best(100).empty());
}

TEST_P(StoreTest, ResultsSurviveReopeningAndTheSchemaIsNotTakenTwice)
{
    database.open()->add(ann, 1000);
    const auto again = database.open();
    EXPECT_EQ(again->schemaVersion(), latestSchema(GetParam()));
    EXPECT_EQ(again->best(10), std::vector<ScoreEntry>{ann});
}

// The same five values within a minute are one result; after it, or with
// any value changed, a new one.
TEST_P(StoreTest, RepeatedPostWithinAMinuteIsStoredOnce)
{
    const auto store = database.open();
    EXPECT_EQ(store->add(ann, 1000), ScoreStore::Added::stored);
    EXPECT_EQ(store->add(ann, 1059), ScoreStore::Added::repeated);
    EXPECT_EQ(store->add(ann, 1060), ScoreStore::Added::repeated) << "the window includes its last second";
    ScoreEntry other = ann;
    other.date = "12/15/26";
    EXPECT_EQ(store->add(other, 1061), ScoreStore::Added::stored);
    EXPECT_EQ(store->add(ann, 1121), ScoreStore::Added::stored);
    EXPECT_EQ(store->count(), 3);
}

TEST_P(StoreTest, BestIsHighestFirstEarlierFirstOnATieAndLimited)
{
    const auto store = database.open();
    store->add({"Low", "1/1/26", 100, "CAT", 30}, 1);
    store->add({"First", "1/1/26", 200, "CAT", 30}, 2);
    store->add({"High", "1/1/26", 250, "CAT", 30}, 3);
    store->add({"Second", "1/1/26", 200, "CAT", 30}, 4);
    const auto best = store->best(3);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].name, "High");
    EXPECT_EQ(best[1].name, "First");
    EXPECT_EQ(best[2].name, "Second");
}

TEST_P(StoreTest, TextIsKeptByteForByte)
{
    const auto store = database.open();
    const ScoreEntry odd{"<b>'; DROP", "1. 5. 27", 34, "QUARTZ", 34};
    store->add(odd, 5);
    store->add({"J\xC3\xBCrgen \xE2\x9C\x93", "1/5/27", 34, "QUARTZ", 34}, 5);
    const auto best = store->best(10);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0], odd);
    EXPECT_EQ(best[1].name, "J\xC3\xBCrgen \xE2\x9C\x93");
}

TEST_P(StoreTest, ConcurrentAddsAreAllStored)
{
    const auto store = database.open(4);
    constexpr int threads = 8;
    constexpr int each = 25;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&store, t] {
            for (int i = 0; i < each; ++i)
                store->add({"T" + std::to_string(t), "1/1/26", 100 + i, "CAT", 30}, 1000);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(store->count(), threads * each);
}

TEST_P(StoreTest, IdenticalPostsArrivingTogetherAreStoredOnce)
{
    const auto store = database.open(4);
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&store] { store->add(ann, 1000); });
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(store->count(), 1);
}

// A racer's game as the race wing's keeper hands it over.
ScoreEntry raceGame(std::string name, std::string room, int racer, int score = 300)
{
    ScoreEntry entry{std::move(name), "1/1/27", score, "QUARTZ", 50};
    entry.board = 4242;
    entry.record = "1.4242";
    entry.race = std::move(room);
    entry.racer = racer;
    return entry;
}

// One room's racer has one game however often it is handed over; it stands
// on its board with its room, never on the list nor on a day's table.
TEST_P(StoreTest, RaceGameIsStoredOncePerRoomAndRacerAndOnlyOnItsBoard)
{
    const auto store = database.open();
    const ScoreEntry ann = raceGame("Ann", "amber-otter-482913", 1);
    EXPECT_EQ(store->addRaceGame(ann, 1000), ScoreStore::Added::stored);
    EXPECT_EQ(store->addRaceGame(ann, 5000), ScoreStore::Added::repeated) << "no window: once is once";
    ScoreEntry changed = ann;
    changed.score = 301;
    EXPECT_EQ(store->addRaceGame(changed, 5001), ScoreStore::Added::repeated) << "the room and racer decide";
    EXPECT_EQ(store->addRaceGame(raceGame("Bo", "amber-otter-482913", 2, 280), 1001), ScoreStore::Added::stored);
    EXPECT_EQ(store->addRaceGame(raceGame("Ann", "brave-heron-100000", 1), 1002), ScoreStore::Added::stored);
    store->refuseName("cheat", 1003);
    EXPECT_EQ(store->addRaceGame(raceGame("CHEAT", "brave-heron-100000", 2), 1004), ScoreStore::Added::refusedName);

    ScoreEntry posted{"Dee", "1/1/27", 250, "CAT", 30};
    posted.board = 4242;
    posted.record = "1.4242";
    posted.daily = "2027-01-01";
    store->add(posted, 1005);
    // The same five values as a race game's, posted: a post of its own.
    EXPECT_EQ(store->add({"Ann", "1/1/27", 300, "QUARTZ", 50}, 1006), ScoreStore::Added::stored);

    EXPECT_EQ(store->count(), 5);
    const auto board = store->boardResults(4242, 10);
    ASSERT_EQ(board.size(), 4u);
    EXPECT_EQ(board[0].entry, ann);
    EXPECT_EQ(board[0].entry.race, "amber-otter-482913");
    EXPECT_EQ(board[0].entry.racer, 1);
    EXPECT_TRUE(board[0].entry.daily.empty());
    EXPECT_EQ(board[2].entry.name, "Bo");
    EXPECT_EQ(board[3].entry.name, "Dee");
    EXPECT_FALSE(board[3].entry.raced());
    const BoardStanding standing = store->standing(4242, 290);
    EXPECT_EQ(standing.place, 3);
    EXPECT_EQ(standing.of, 4) << "race games count on their board";
    EXPECT_EQ(store->result(board[0].id)->entry, ann);

    for (const ScoreEntry &listed : store->best(10))
        EXPECT_NE(listed.name, "Bo") << "a race game is not on the list";
    EXPECT_EQ(store->best(10).size(), 2u);
    EXPECT_EQ(store->bestVerified(10).size(), 1u);
    const auto day = store->dailyResults("2027-01-01", 10);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].entry.name, "Dee");
}

// Two servers finishing one racer's game at once store it once.
TEST_P(StoreTest, OneRacersGameArrivingTogetherIsStoredOnce)
{
    const auto store = database.open(4);
    std::vector<std::thread> workers;
    std::atomic<int> stored{0};
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&] {
            if (store->addRaceGame(raceGame("Ann", "amber-otter-482913", 1), 1000) == ScoreStore::Added::stored)
                ++stored;
        });
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(store->count(), 1);
}

// A proved result of `board` as the proof leaves it; the store reads only
// the record's text, so any text of the grammar's shape will do.
ScoreEntry proved(std::string name, std::string record, std::uint32_t board = 7, int score = 300)
{
    ScoreEntry entry{std::move(name), "1/1/27", score, "QUARTZ", 50};
    entry.board = board;
    entry.record = std::move(record);
    return entry;
}

// One game is one result on its board, whatever the name, the date or the
// seconds; a retry of the very post within the minute is a repeat, and the
// same takes on another board are another game.
TEST_P(StoreTest, BoardTakesEachGameOnce)
{
    const auto store = database.open();
    const ScoreEntry first = proved("Alice", "1.7.123-5.456-9");
    EXPECT_EQ(store->add(first, 1000), ScoreStore::Added::stored);
    EXPECT_EQ(store->add(first, 1030), ScoreStore::Added::repeated);
    ScoreEntry otherName = first;
    otherName.name = "Bob";
    EXPECT_EQ(store->add(otherName, 1031), ScoreStore::Added::copiedGame);
    ScoreEntry otherDate = first;
    otherDate.date = "1/2/27";
    EXPECT_EQ(store->add(otherDate, 1032), ScoreStore::Added::copiedGame);
    EXPECT_EQ(store->add(first, 2000), ScoreStore::Added::copiedGame) << "after the window, no repeat either";
    EXPECT_EQ(store->add(proved("Cy", "1.7.123-25.456-0", 7, 500), 2001), ScoreStore::Added::copiedGame)
        << "other seconds, the same takes";
    EXPECT_EQ(store->add(proved("Cy", "1.7.123-5.457-9"), 2002), ScoreStore::Added::stored);
    EXPECT_EQ(store->add(proved("Di", "1.8.123-5.456-9", 8), 2003), ScoreStore::Added::stored);
    EXPECT_EQ(store->add({"Eve", "1/1/27", 300, "QUARTZ", 50}, 2004), ScoreStore::Added::stored)
        << "an unproved result has no game";
    EXPECT_EQ(store->count(), 4);
    EXPECT_EQ(store->boardResults(7, 10).size(), 2u);
}

// Copies of one game posted together under 16 names: the unique index lets
// one through, however the posts meet in the engine.
TEST_P(StoreTest, CopiesArrivingTogetherStoreOne)
{
    const auto store = database.open(4);
    std::atomic<int> stored{0};
    std::atomic<int> copied{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 16; ++t)
        workers.emplace_back([&, t] {
            const auto added = store->add(proved("P" + std::to_string(t), "1.7.123-5.456-9"), 1000);
            ++(added == ScoreStore::Added::stored ? stored : copied);
        });
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(copied, 15);
    EXPECT_EQ(store->count(), 1);
}

// The list puts every proved result above every unproved one, each part
// best first.
TEST_P(StoreTest, ListHasProvedResultsFirst)
{
    const auto store = database.open();
    store->add({"Forger", "1/1/27", 1250, "RAZZMATAZZES", 125}, 1);
    store->add(proved("Low", "1.7.1-0", 7, 200), 2);
    store->add({"Plain", "1/1/27", 250, "CAT", 30}, 3);
    store->add(proved("High", "1.7.2-0", 7, 600), 4);
    std::vector<std::string> names;
    for (const ScoreEntry &entry : store->best(10))
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"High", "Low", "Forger", "Plain"}));
    EXPECT_EQ(store->best(3).size(), 3u);
    EXPECT_EQ(store->best(1).at(0).name, "High");
}

// A day's table keeps the first game of each name as a reader sees names:
// case, blanks of every kind and look-alike letters do not make another.
TEST_P(StoreTest, DayTableKeepsTheFirstGameOfEachFoldedName)
{
    const auto store = database.open();
    const std::string names[] = {"Dana", "dana", "Dana\u00A0", "D\u0430na", " DANA", "Dan a"};
    int at = 0;
    for (const std::string &name : names) {
        ScoreEntry entry = proved(name, "1.7." + std::to_string(at + 1) + "-0", 7, 300 + 10 * at);
        entry.daily = "2027-01-01";
        ASSERT_EQ(store->add(entry, 100 + at++), ScoreStore::Added::stored) << name;
    }
    const auto day = store->dailyResults("2027-01-01", 10);
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].entry.name, "Dan a") << "inner blanks are kept, one of them";
    EXPECT_EQ(day[1].entry.name, "Dana") << "the first of the name, though later ones scored more";
    EXPECT_EQ(store->dailyResults("2027-01-01", 1).size(), 1u);
}

QS_ON_BOTH_ENGINES(StoreTest);

TEST(SqliteStore, UnwritablePlaceIsAClearError)
{
    try {
        openScoreStore("/nonexistent-folder/scores.sqlite", 1);
        FAIL() << "opened a file in a folder that does not exist";
    } catch (const StoreError &error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent-folder/scores.sqlite"), std::string::npos);
    }
}

TEST(SqliteStore, NewerSchemaIsRefusedRatherThanDamaged)
{
    testsupport::TempFolder folder;
    const std::string file = (folder / "scores.sqlite").string();
    openScoreStore(file, 1).reset();
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE schema_version SET version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    try {
        openScoreStore(file, 1);
        FAIL() << "opened a database of a later schema";
    } catch (const StoreError &error) {
        EXPECT_NE(std::string(error.what()).find("newer than this server knows"), std::string::npos);
    }
}

} // namespace
