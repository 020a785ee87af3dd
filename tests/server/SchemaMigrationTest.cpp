// The schema runner on both engines, with steps of the test's own: each step
// commits with its version bump, so a failing step costs only itself.
#include "EngineSuite.h"
#include "PostgresScoreStore.h"
#include "SchemaMigration.h"
#include "SchemaSteps.h"
#include "SqliteScoreStore.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A raw connection to the test's database and the runner's session on it.
class Connection {
public:
    Connection(Engine engine, const std::string &address)
    {
        if (engine == Engine::sqlite) {
            if (sqlite3_open(address.c_str(), &file) != SQLITE_OK)
                throw std::runtime_error("cannot open " + address);
            // The game-key step names the store's SQL function; a database
            // these tests make step by step holds no record to key by then.
            sqlite3_create_function_v2(
                file, "quarnel_game_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                [](sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_null(context); }, nullptr, nullptr,
                nullptr);
            session = std::make_unique<SqliteSchemaSession>(file, address);
        } else {
            server = PQconnectdb(address.c_str());
            if (PQstatus(server) != CONNECTION_OK)
                throw std::runtime_error("cannot connect to " + address);
            session = std::make_unique<PostgresSchemaSession>(server, PostgresSchemaSession::Clock::now()
                                                                          + std::chrono::seconds(30));
        }
    }
    ~Connection()
    {
        session.reset();
        sqlite3_close(file);
        PQfinish(server);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    SchemaSession &runner() { return *session; }
    // Whether table `name` (one integer column x) is there to write into.
    bool has(const std::string &name)
    {
        try {
            session->execute(("INSERT INTO " + name + " (x) VALUES (1)").c_str());
            return true;
        } catch (const StoreError &) {
            return false;
        }
    }

private:
    sqlite3 *file = nullptr;
    pg_conn *server = nullptr;
    std::unique_ptr<SchemaSession> session;
};

class SchemaMigrationTest : public EngineTest {
protected:
    Connection connection{GetParam(), database.address()};
    const std::string name = "the test database";
};

void migrate(Connection &connection, const std::vector<const char *> &steps, const std::string &name)
{
    migrateSchema(connection.runner(), steps, name);
}

// A step that fails half-way leaves nothing of itself behind, keeps the steps
// before it and the version that records them; a later run takes up at the
// failed step without taking the earlier ones again.
TEST_P(SchemaMigrationTest, FailedStepCostsOnlyItselfAndTheNextRunGoesOn)
{
    const char *a = "CREATE TABLE a (x INTEGER)";
    const char *bTwice = "CREATE TABLE b (x INTEGER); CREATE TABLE b (x INTEGER)";
    const char *b = "CREATE TABLE b (x INTEGER)";
    const char *c = "CREATE TABLE c (x INTEGER)";

    EXPECT_THROW(migrate(connection, {a, bTwice, c}, name), StoreError);
    EXPECT_EQ(connection.runner().version(), 1);
    EXPECT_TRUE(connection.has("a"));
    EXPECT_FALSE(connection.has("b")) << "the failed step's first half stayed";
    EXPECT_FALSE(connection.has("c"));

    migrate(connection, {a, b, c}, name);
    EXPECT_EQ(connection.runner().version(), 3);
    EXPECT_TRUE(connection.has("b"));
    EXPECT_TRUE(connection.has("c"));

    // Nothing left to take: a further run changes nothing.
    migrate(connection, {a, b, c}, name);
    EXPECT_EQ(connection.runner().version(), 3);
}

// A database that records more steps than the server knows, or a version no
// server writes, is refused by name and left as it is.
TEST_P(SchemaMigrationTest, VersionOutsideTheKnownStepsIsRefused)
{
    const char *a = "CREATE TABLE a (x INTEGER)";
    migrate(connection, {a}, name);
    const struct {
        int recorded;
        const char *says;
    } cases[] = {{2, "newer than this server knows"}, {-1, "which no server writes"}};
    for (const auto &c : cases) {
        connection.runner().execute(("UPDATE schema_version SET version = " + std::to_string(c.recorded)).c_str());
        try {
            migrate(connection, {a}, name);
            ADD_FAILURE() << "version " << c.recorded << " was taken";
        } catch (const StoreError &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        EXPECT_EQ(connection.runner().version(), c.recorded);
    }
}

// A database of the last schema before race games keeps its results as
// posts: on the list and on their board, unmarked; afterwards it takes race
// games, once per room and racer.
TEST_P(SchemaMigrationTest, DatabaseFromBeforeRaceGamesKeepsItsPostsAndTakesRaceGames)
{
    const bool sqlite = GetParam() == Engine::sqlite;
    std::vector<const char *> before;
    for (std::size_t step = 0; step < 3; ++step)
        before.push_back(sqlite ? schemasteps::sqlite[step] : schemasteps::postgres[step]);
    migrate(connection, before, name);
    connection.runner().execute("INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified,"
                                " board, record, daily) VALUES ('Old', '12/16/26', 300, 'QUARTZ', 50, 5, 1, 4242,"
                                " '1.4242', '2026-12-16')");

    const auto store = database.open();
    EXPECT_EQ(store->schemaVersion(),
              static_cast<int>(sqlite ? schemasteps::sqlite.size() : schemasteps::postgres.size()));
    const auto board = store->boardResults(4242, 10);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].entry.name, "Old");
    EXPECT_FALSE(board[0].entry.raced());
    EXPECT_EQ(store->bestVerified(10).size(), 1u);
    EXPECT_EQ(store->dailyResults("2026-12-16", 10).size(), 1u);

    ScoreEntry raced{"Ann", "1/1/27", 310, "QUARTZ", 50};
    raced.board = 4242;
    raced.record = "1.4242";
    raced.race = "amber-otter-482913";
    raced.racer = 1;
    EXPECT_EQ(store->addRaceGame(raced, 10), ScoreStore::Added::stored);
    EXPECT_EQ(store->addRaceGame(raced, 11), ScoreStore::Added::repeated);
    EXPECT_EQ(store->boardResults(4242, 10).size(), 2u);
    EXPECT_EQ(store->bestVerified(10).size(), 1u);
}

// A database from before game keys that holds one game three times (twice
// with other seconds) keeps every row; the first of them takes the game's
// key, so a copy posted now is refused, and the others stay where they
// were. Rows without a record and race games take no key. A name refused
// under the fold of then is still refused under today's.
TEST_P(SchemaMigrationTest, DatabaseWithCopiesKeepsThemAndRefusesTheNextCopy)
{
    const bool sqlite = GetParam() == Engine::sqlite;
    const std::size_t before = sqlite ? 4 : 5;
    std::vector<const char *> steps;
    for (std::size_t step = 0; step < before; ++step)
        steps.push_back(sqlite ? schemasteps::sqlite[step] : schemasteps::postgres[step]);
    migrate(connection, steps, name);
    const char *rows[] = {
        "('First', 1, 1, 7, '1.7.123-5.456-9', '')",
        "('Copy', 2, 1, 7, '1.7.123-25.456-0', '')",
        "('Again', 3, 1, 7, '1.7.123-5.456-9', '')",
        "('Other', 4, 1, 7, '1.7.124-5.456-9', '')",
        "('Plain', 5, 0, 0, '', '')",
        "('Racer', 6, 1, 7, '1.7.125-5', 'amber-otter-482913')",
    };
    for (const char *row : rows)
        connection.runner().execute((std::string("INSERT INTO scores (name, received_at, verified, board, record, race,"
                                                 " date_text, score, word, wordscore) VALUES ")
                                     + std::string(row, std::strlen(row) - 1) + ", '1/1/27', 300, 'QUARTZ', 50)")
                                        .c_str());
    // "Ваня" as the case-only fold of before keyed it.
    connection.runner().execute("INSERT INTO refused_names (folded, name, added_at) VALUES"
                                " ('\xD0\xB2\xD0\xB0\xD0\xBD\xD1\x8F', '\xD0\x92\xD0\xB0\xD0\xBD\xD1\x8F', 1)");

    const auto store = database.open();
    EXPECT_EQ(store->schemaVersion(),
              static_cast<int>(sqlite ? schemasteps::sqlite.size() : schemasteps::postgres.size()));
    EXPECT_EQ(store->count(), 6) << "no row is deleted";
    EXPECT_EQ(store->boardResults(7, 10).size(), 5u);
    const auto post = [](std::string who, std::string record) {
        ScoreEntry entry{std::move(who), "1/1/27", 300, "QUARTZ", 50};
        entry.board = 7;
        entry.record = std::move(record);
        return entry;
    };
    EXPECT_EQ(store->add(post("New", "1.7.123-0.456-0"), 100), ScoreStore::Added::copiedGame);
    EXPECT_EQ(store->add(post("New", "1.7.124-0.456-0"), 101), ScoreStore::Added::copiedGame);
    EXPECT_EQ(store->add(post("New", "1.7.125-5"), 102), ScoreStore::Added::stored) << "a race game has no key";
    EXPECT_EQ(store->add(post("Newer", "1.7.126-5"), 103), ScoreStore::Added::stored);
    EXPECT_EQ(store->add({"\xD0\x92\xD0\x90\xD0\x9D\xD0\xAF", "1/1/27", 300, "QUARTZ", 50}, 104),
              ScoreStore::Added::refusedName);
    EXPECT_EQ(store->refusedNames(), std::vector<std::string>{"\xD0\x92\xD0\xB0\xD0\xBD\xD1\x8F"});
    EXPECT_EQ(store->count(), 8);
}

using Names = std::vector<std::string>;

Names names(const std::vector<ScoreEntry> &rows)
{
    Names listed;
    for (const ScoreEntry &row : rows)
        listed.push_back(row.name);
    return listed;
}

Names names(const std::vector<StoredResult> &rows)
{
    Names listed;
    for (const StoredResult &row : rows)
        listed.push_back(row.entry.name);
    return listed;
}

// A database one step behind the newest (on SQLite, before the proved
// results got indexes of their own) answers every list, board, standing and
// day as it did: the results taken over are all found through the new
// indexes, and results posted afterwards join them.
TEST_P(SchemaMigrationTest, DatabaseOneStepBehindAnswersAsBefore)
{
    const bool sqlite = GetParam() == Engine::sqlite;
    const std::vector<const char *> steps =
        sqlite ? std::vector<const char *>(schemasteps::sqlite.begin(), schemasteps::sqlite.end())
               : std::vector<const char *>(schemasteps::postgres.begin(), schemasteps::postgres.end());
    migrate(connection, std::vector<const char *>(steps.begin(), steps.end() - 1), name);
    // In id order: a plain post, a proved game of a day, a proved game of no
    // day and a race game, all but the first on board 4242.
    connection.runner().execute(
        "INSERT INTO scores (name, date_text, score, word, wordscore, received_at, verified, board, record, daily,"
        " race, race_racer) VALUES"
        " ('Pat', '12/16/26', 500, 'QUARTZ', 50, 5, 0, 0, '', '', '', 0),"
        " ('Old', '12/16/26', 300, 'QUARTZ', 50, 5, 1, 4242, '1.4242.1', '2026-12-16', '', 0),"
        " ('Ned', '12/16/26', 350, 'QUARTZ', 50, 6, 1, 4242, '1.4242.2', '', '', 0),"
        " ('Rae', '12/16/26', 320, 'QUARTZ', 50, 7, 1, 4242, '1.4242.3', '', 'amber-otter-482913', 1)");

    const auto store = database.open();
    EXPECT_EQ(store->schemaVersion(), static_cast<int>(steps.size()));
    EXPECT_EQ(names(store->best(10)), (Names{"Ned", "Old", "Pat"})) << "proved first";
    EXPECT_EQ(names(store->bestVerified(10)), (Names{"Ned", "Old"}));
    EXPECT_EQ(names(store->boardResults(4242, 10)), (Names{"Ned", "Rae", "Old"}));
    EXPECT_EQ(names(store->dailyResults("2026-12-16", 10)), Names{"Old"});
    const BoardStanding standing = store->standing(4242, 320);
    EXPECT_EQ(standing.place, 2);
    EXPECT_EQ(standing.of, 3);
    EXPECT_EQ(store->numberOnBoard(4242, 3), 2);

    ScoreEntry proved{"Amy", "12/17/26", 400, "QUARTZ", 50};
    proved.board = 4242;
    proved.record = "1.4242.4";
    proved.daily = "2026-12-17";
    EXPECT_EQ(store->add(proved, 100), ScoreStore::Added::stored);
    EXPECT_EQ(store->add({"Bob", "12/17/26", 450, "QUARTZ", 50}, 100), ScoreStore::Added::stored);
    EXPECT_EQ(names(store->best(10)), (Names{"Amy", "Ned", "Old", "Pat", "Bob"}));
    EXPECT_EQ(names(store->bestVerified(10)), (Names{"Amy", "Ned", "Old"}));
    EXPECT_EQ(names(store->boardResults(4242, 1)), Names{"Amy"});
    EXPECT_EQ(names(store->dailyResults("2026-12-17", 10)), Names{"Amy"});
    EXPECT_EQ(store->standing(4242, 400).of, 4);
}

QS_ON_BOTH_ENGINES(SchemaMigrationTest);

} // namespace
