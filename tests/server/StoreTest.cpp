// The storage interface, the same on SQLite and on PostgreSQL.
#include "EngineSuite.h"
#include "SchemaSteps.h"

#include <sqlite3.h>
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
