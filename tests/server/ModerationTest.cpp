// Moderation on both engines: refused names checked at post time without
// regard to case, recent results with their numbers, removal, and the log
// that records every change an operator made.
#include "EngineSuite.h"
#include "SchemaSteps.h"

#include <sqlite3.h>

namespace {

class ModerationTest : public EngineTest {};

ScoreEntry by(const std::string &name, int score = 100)
{
    return {name, "1/1/26", score, "CAT", 30};
}

TEST_P(ModerationTest, RefusedNamesAreCaughtInAnyCase)
{
    const auto store = database.open();
    ASSERT_TRUE(store->refuseName("BadName", 10));
    ASSERT_TRUE(store->refuseName("\xC3\x96laf", 11)); // Ölaf
    struct Case {
        const char *name;
        ScoreStore::Added expected;
    };
    const Case cases[] = {
        {"BadName", ScoreStore::Added::refusedName}, {"badname", ScoreStore::Added::refusedName},
        {"BADNAME", ScoreStore::Added::refusedName}, {"\xC3\xB6LAF", ScoreStore::Added::refusedName}, // öLAF
        {"BadName2", ScoreStore::Added::stored}, // whole names only
        {"Bad Name", ScoreStore::Added::stored},     {"Olaf", ScoreStore::Added::stored},
    };
    int score = 100;
    for (const Case &c : cases)
        EXPECT_EQ(store->add(by(c.name, score++), 1000), c.expected) << c.name;
    EXPECT_EQ(store->count(), 3) << "a refused post leaves nothing behind";
    EXPECT_EQ(store->refusedNames(), (std::vector<std::string>{"BadName", "\xC3\x96laf"}));
}

TEST_P(ModerationTest, RefusingTwiceAndAllowingAnUnknownNameChangeNothing)
{
    const auto store = database.open();
    EXPECT_TRUE(store->refuseName("Troll", 10));
    EXPECT_FALSE(store->refuseName("TROLL", 11)) << "the same name in other letters is already refused";
    EXPECT_FALSE(store->allowName("Nobody", 12));
    EXPECT_EQ(store->moderationLog(10).size(), 1u) << "only changes are logged";
    EXPECT_TRUE(store->allowName("troll", 13));
    EXPECT_EQ(store->add(by("Troll"), 1000), ScoreStore::Added::stored);
    EXPECT_TRUE(store->refusedNames().empty());
}

TEST_P(ModerationTest, RecentResultsCarryTheNumbersThatRemoveTakes)
{
    const auto store = database.open();
    store->add(by("First", 300), 1000);
    store->add(by("Second", 200), 1001);
    store->add(by("Third", 100), 1002);
    const std::vector<StoredResult> recent = store->recent(2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].entry, by("Third", 100)) << "newest first";
    EXPECT_EQ(recent[0].receivedAt, 1002);
    EXPECT_EQ(recent[1].entry, by("Second", 200));

    const std::optional<StoredResult> removed = store->remove(recent[1].id, 2000);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, recent[1]);
    EXPECT_FALSE(store->remove(recent[1].id, 2001)) << "a number is removed once";
    EXPECT_FALSE(store->remove(987654, 2002));
    EXPECT_EQ(store->best(10), (std::vector<ScoreEntry>{by("First", 300), by("Third", 100)}));
}

TEST_P(ModerationTest, EveryChangeIsLoggedNewestFirstAndSurvivesReopening)
{
    {
        const auto store = database.open();
        store->add(by("Cheat", 999), 1000);
        const std::int64_t id = store->recent(1).at(0).id;
        store->refuseName("Cheat", 2000);
        store->remove(id, 2001);
        store->allowName("cheat", 2002);
    }
    const auto again = database.open();
    const std::vector<ModerationRecord> log = again->moderationLog(10);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].action, "allow-name");
    EXPECT_EQ(log[0].detail, "cheat");
    EXPECT_EQ(log[0].at, 2002);
    EXPECT_EQ(log[1].action, "remove");
    EXPECT_NE(log[1].detail.find("Cheat, 1/1/26, 999, CAT, 30"), std::string::npos) << log[1].detail;
    EXPECT_EQ(log[2].action, "refuse-name");
    EXPECT_EQ(again->moderationLog(1).size(), 1u);
}

QS_ON_BOTH_ENGINES(ModerationTest);

// A database made before moderation existed is brought up to date with its
// results intact, and refuses names afterwards.
TEST(SqliteStore, FirstSchemaIsUpgradedInPlace)
{
    testsupport::TempFolder folder;
    const std::string file = (folder / "scores.sqlite").string();
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string setup = std::string("CREATE TABLE schema_version (version INTEGER NOT NULL);"
                                          "INSERT INTO schema_version VALUES (1);")
                              + schemasteps::sqlite[0]
                              + ";INSERT INTO scores (name, date_text, score, word, wordscore, received_at)"
                                " VALUES ('Old', '1/1/25', 120, 'CAT', 30, 5);";
    ASSERT_EQ(sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    const auto store = openScoreStore(file, 1);
    EXPECT_EQ(store->schemaVersion(), static_cast<int>(schemasteps::sqlite.size()));
    EXPECT_EQ(store->best(10), (std::vector<ScoreEntry>{{"Old", "1/1/25", 120, "CAT", 30}}));
    EXPECT_TRUE(store->refuseName("old", 10));
    EXPECT_EQ(store->add({"OLD", "1/2/25", 120, "CAT", 30}, 100), ScoreStore::Added::refusedName);
}

} // namespace
