#include "PostgresScoreStore.h"

#include "NameFolding.h"
#include "SchemaSteps.h"

#include <libpq-fe.h>

#include <memory>

namespace {

// Any number: it only has to be the same in every server process.
constexpr const char *migrationLock = "SELECT pg_advisory_lock(5717001)";
constexpr const char *migrationUnlock = "SELECT pg_advisory_unlock(5717001)";

struct ResultDeleter {
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string errorText(pg_conn *connection)
{
    std::string text = PQerrorMessage(connection);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

Result expect(pg_conn *connection, PGresult *raw, ExecStatusType wanted, const char *what)
{
    Result result(raw);
    if (!result || PQresultStatus(result.get()) != wanted)
        throw StoreError(std::string(what) + ": " + errorText(connection));
    return result;
}

Result run(pg_conn *connection, const char *sql, ExecStatusType wanted, const char *what)
{
    return expect(connection, PQexec(connection, sql), wanted, what);
}

// The prepared statements every connection gets.
struct Statement {
    const char *name;
    const char *sql;
    int parameters;
};
constexpr Statement statements[] = {
    // Serialises posts with the same name, so two identical posts arriving
    // together through different connections or servers are stored once.
    {"lock_name", "SELECT pg_advisory_xact_lock(hashtext($1))", 1},
    {"is_refused", "SELECT 1 FROM refused_names WHERE folded = $1", 1},
    {"insert_new",
     "INSERT INTO scores (name, date_text, score, word, wordscore, received_at)"
     " SELECT $1, $2, $3::integer, $4, $5::integer, $6::bigint WHERE NOT EXISTS ("
     "  SELECT 1 FROM scores WHERE name = $1 AND received_at >= $6::bigint - $7::bigint AND date_text = $2"
     "  AND score = $3::integer AND word = $4 AND wordscore = $5::integer)",
     7},
    {"select_best",
     "SELECT name, date_text, score, word, wordscore FROM scores ORDER BY score DESC, id LIMIT $1::integer", 1},
    {"count_all", "SELECT count(*) FROM scores", 0},
};

} // namespace

// A connection taken from the pool for one call, given back when it ends.
// A connection that failed is closed instead, and a new one is made later.
class PostgresScoreStore::Lease {
public:
    explicit Lease(PostgresScoreStore &store) : store(store), connection(store.take()) {}
    ~Lease() { store.giveBack(connection, PQstatus(connection) == CONNECTION_OK); }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;
    pg_conn *get() const { return connection; }

private:
    PostgresScoreStore &store;
    pg_conn *connection;
};

PostgresScoreStore::PostgresScoreStore(const std::string &address, int connections)
    : address(address), capacity(connections < 1 ? 1 : connections)
{
    pg_conn *first = connect();
    try {
        migrate(first);
        prepareSession(first);
    } catch (...) {
        PQfinish(first);
        throw;
    }
    idle.push_back(first);
    open = 1;
}

PostgresScoreStore::~PostgresScoreStore()
{
    for (pg_conn *connection : idle)
        PQfinish(connection);
}

pg_conn *PostgresScoreStore::connect()
{
    pg_conn *connection = PQconnectdb(address.c_str());
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        const std::string message = connection ? errorText(connection) : "out of memory";
        PQfinish(connection);
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    return connection;
}

pg_conn *PostgresScoreStore::take()
{
    std::unique_lock guard(lock);
    returned.wait(guard, [this] { return !idle.empty() || open < capacity; });
    if (!idle.empty()) {
        pg_conn *connection = idle.back();
        idle.pop_back();
        return connection;
    }
    ++open;
    guard.unlock();
    try {
        pg_conn *connection = connect();
        try {
            prepareSession(connection);
        } catch (...) {
            PQfinish(connection);
            throw;
        }
        return connection;
    } catch (...) {
        const std::lock_guard again(lock);
        --open;
        returned.notify_one();
        throw;
    }
}

void PostgresScoreStore::prepareSession(pg_conn *connection)
{
    // An acknowledged post must survive a power cut: the commit waits for
    // its WAL flush even where the database or role default says otherwise.
    run(connection, "SET synchronous_commit = on", PGRES_COMMAND_OK, "cannot set up the session");
    for (const Statement &statement : statements)
        expect(connection, PQprepare(connection, statement.name, statement.sql, statement.parameters, nullptr),
               PGRES_COMMAND_OK, "cannot prepare a statement");
}

void PostgresScoreStore::giveBack(pg_conn *connection, bool healthy)
{
    {
        const std::lock_guard guard(lock);
        if (healthy && PQtransactionStatus(connection) == PQTRANS_IDLE) {
            idle.push_back(connection);
        } else {
            PQfinish(connection);
            --open;
        }
    }
    returned.notify_one();
}

void PostgresScoreStore::migrate(pg_conn *connection)
{
    // Servers started together take turns; the second finds the work done.
    run(connection, migrationLock, PGRES_TUPLES_OK, "cannot lock the schema");
    try {
        run(connection, "SET client_min_messages = warning", PGRES_COMMAND_OK, "cannot set up the session");
        run(connection, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", PGRES_COMMAND_OK,
            "cannot create the version table");
        run(connection,
            "INSERT INTO schema_version (version) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version)",
            PGRES_COMMAND_OK, "cannot start the version table");
        const Result read = run(connection, "SELECT version FROM schema_version", PGRES_TUPLES_OK,
                                "cannot read the schema version");
        const int version = std::stoi(PQgetvalue(read.get(), 0, 0));
        if (version > static_cast<int>(schemasteps::postgres.size()))
            throw StoreError("the database has schema version " + std::to_string(version)
                             + ", newer than this server knows; use a newer server");
        for (int step = version; step < static_cast<int>(schemasteps::postgres.size()); ++step) {
            run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a migration");
            try {
                run(connection, schemasteps::postgres[static_cast<std::size_t>(step)], PGRES_COMMAND_OK,
                    "a schema step failed");
                const std::string update = "UPDATE schema_version SET version = " + std::to_string(step + 1);
                run(connection, update.c_str(), PGRES_COMMAND_OK, "cannot record the schema version");
                run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit a migration");
            } catch (...) {
                PQclear(PQexec(connection, "ROLLBACK"));
                throw;
            }
        }
    } catch (...) {
        PQclear(PQexec(connection, migrationUnlock));
        throw;
    }
    run(connection, migrationUnlock, PGRES_TUPLES_OK, "cannot unlock the schema");
}

ScoreStore::Added PostgresScoreStore::add(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    Lease lease(*this);
    pg_conn *connection = lease.get();
    const std::string score = std::to_string(entry.score);
    const std::string wordscore = std::to_string(entry.wordscore);
    const std::string now = std::to_string(nowSeconds);
    const std::string window = std::to_string(repeatWindowSeconds);
    const char *values[7] = {entry.name.c_str(), entry.date.c_str(), score.c_str(),  entry.word.c_str(),
                             wordscore.c_str(),  now.c_str(),        window.c_str()};
    run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction");
    try {
        expect(connection, PQexecPrepared(connection, "lock_name", 1, values, nullptr, nullptr, 0), PGRES_TUPLES_OK,
               "cannot lock the name");
        const std::string folded = namefolding::fold(entry.name);
        const char *foldedValue[1] = {folded.c_str()};
        const Result refused = expect(connection,
                                      PQexecPrepared(connection, "is_refused", 1, foldedValue, nullptr, nullptr, 0),
                                      PGRES_TUPLES_OK, "cannot look the name up among the refused");
        if (PQntuples(refused.get()) > 0) {
            run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot end a transaction");
            return Added::refusedName;
        }
        const Result inserted = expect(connection,
                                       PQexecPrepared(connection, "insert_new", 7, values, nullptr, nullptr, 0),
                                       PGRES_COMMAND_OK, "cannot store a result");
        const bool stored = std::string(PQcmdTuples(inserted.get())) == "1";
        run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit a result");
        return stored ? Added::stored : Added::repeated;
    } catch (...) {
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

std::vector<ScoreEntry> PostgresScoreStore::best(int limit)
{
    Lease lease(*this);
    const std::string count = std::to_string(limit);
    const char *values[1] = {count.c_str()};
    const Result result = expect(lease.get(), PQexecPrepared(lease.get(), "select_best", 1, values, nullptr, nullptr, 0),
                                 PGRES_TUPLES_OK, "cannot read the list");
    std::vector<ScoreEntry> rows;
    const int n = PQntuples(result.get());
    rows.reserve(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row) {
        rows.push_back({PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1),
                        std::stoi(PQgetvalue(result.get(), row, 2)), PQgetvalue(result.get(), row, 3),
                        std::stoi(PQgetvalue(result.get(), row, 4))});
    }
    return rows;
}

std::int64_t PostgresScoreStore::count()
{
    Lease lease(*this);
    const Result result = expect(lease.get(), PQexecPrepared(lease.get(), "count_all", 0, nullptr, nullptr, nullptr, 0),
                                 PGRES_TUPLES_OK, "cannot count the results");
    return std::stoll(PQgetvalue(result.get(), 0, 0));
}

int PostgresScoreStore::schemaVersion()
{
    Lease lease(*this);
    const Result result = run(lease.get(), "SELECT version FROM schema_version", PGRES_TUPLES_OK,
                              "cannot read the schema version");
    return std::stoi(PQgetvalue(result.get(), 0, 0));
}

std::string PostgresScoreStore::describe() const
{
    return "PostgreSQL";
}

namespace {

// A statement with text parameters, for the rarely run moderation calls.
Result query(pg_conn *connection, const char *sql, const std::vector<std::string> &parameters, ExecStatusType wanted,
             const char *what)
{
    std::vector<const char *> values;
    for (const std::string &parameter : parameters)
        values.push_back(parameter.c_str());
    return expect(connection,
                  PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0),
                  wanted, what);
}

constexpr const char *resultColumns = "SELECT id, name, date_text, score, word, wordscore, received_at FROM scores";

StoredResult resultAt(const PGresult *result, int row)
{
    return {std::stoll(PQgetvalue(result, row, 0)),
            {PQgetvalue(result, row, 1), PQgetvalue(result, row, 2), std::stoi(PQgetvalue(result, row, 3)),
             PQgetvalue(result, row, 4), std::stoi(PQgetvalue(result, row, 5))},
            std::stoll(PQgetvalue(result, row, 6))};
}

} // namespace

template <typename Change>
void PostgresScoreStore::moderate(std::int64_t nowSeconds, const char *action, Change change)
{
    Lease lease(*this);
    pg_conn *connection = lease.get();
    run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction");
    try {
        const std::optional<std::string> detail = change(connection);
        if (detail) {
            query(connection, "INSERT INTO moderation_log (at, action, detail) VALUES ($1::bigint, $2, $3)",
                  {std::to_string(nowSeconds), action, *detail}, PGRES_COMMAND_OK, "cannot write the moderation log");
        }
        run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit");
    } catch (...) {
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

std::vector<StoredResult> PostgresScoreStore::recent(int limit)
{
    Lease lease(*this);
    const Result result = query(lease.get(), (std::string(resultColumns) + " ORDER BY id DESC LIMIT $1::integer").c_str(),
                                {std::to_string(limit)}, PGRES_TUPLES_OK, "cannot read the recent results");
    std::vector<StoredResult> rows;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        rows.push_back(resultAt(result.get(), row));
    return rows;
}

std::optional<StoredResult> PostgresScoreStore::remove(std::int64_t id, std::int64_t nowSeconds)
{
    std::optional<StoredResult> removed;
    moderate(nowSeconds, "remove", [&](pg_conn *connection) -> std::optional<std::string> {
        const Result result = query(
            connection,
            "DELETE FROM scores WHERE id = $1::bigint RETURNING id, name, date_text, score, word, wordscore, received_at",
            {std::to_string(id)}, PGRES_TUPLES_OK, "cannot remove a result");
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        removed = resultAt(result.get(), 0);
        return describeResult(*removed);
    });
    return removed;
}

bool PostgresScoreStore::refuseName(const std::string &name, std::int64_t nowSeconds)
{
    bool added = false;
    moderate(nowSeconds, "refuse-name", [&](pg_conn *connection) -> std::optional<std::string> {
        const Result result = query(connection,
                                    "INSERT INTO refused_names (folded, name, added_at) VALUES ($1, $2, $3::bigint)"
                                    " ON CONFLICT (folded) DO NOTHING",
                                    {namefolding::fold(name), name, std::to_string(nowSeconds)}, PGRES_COMMAND_OK,
                                    "cannot refuse a name");
        added = std::string(PQcmdTuples(result.get())) == "1";
        return added ? std::optional<std::string>(name) : std::nullopt;
    });
    return added;
}

bool PostgresScoreStore::allowName(const std::string &name, std::int64_t nowSeconds)
{
    bool removed = false;
    moderate(nowSeconds, "allow-name", [&](pg_conn *connection) -> std::optional<std::string> {
        const Result result = query(connection, "DELETE FROM refused_names WHERE folded = $1",
                                    {namefolding::fold(name)}, PGRES_COMMAND_OK, "cannot allow a name");
        removed = std::string(PQcmdTuples(result.get())) == "1";
        return removed ? std::optional<std::string>(name) : std::nullopt;
    });
    return removed;
}

std::vector<std::string> PostgresScoreStore::refusedNames()
{
    Lease lease(*this);
    // COLLATE "C": the same byte order as SQLite, whatever the database's locale.
    const Result result = query(lease.get(), "SELECT name FROM refused_names ORDER BY folded COLLATE \"C\"", {},
                                PGRES_TUPLES_OK, "cannot read the refused names");
    std::vector<std::string> names;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        names.emplace_back(PQgetvalue(result.get(), row, 0));
    return names;
}

std::vector<ModerationRecord> PostgresScoreStore::moderationLog(int limit)
{
    Lease lease(*this);
    const Result result = query(lease.get(), "SELECT at, action, detail FROM moderation_log ORDER BY id DESC LIMIT $1::integer",
                                {std::to_string(limit)}, PGRES_TUPLES_OK, "cannot read the moderation log");
    std::vector<ModerationRecord> records;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        records.push_back({std::stoll(PQgetvalue(result.get(), row, 0)), PQgetvalue(result.get(), row, 1),
                           PQgetvalue(result.get(), row, 2)});
    return records;
}
