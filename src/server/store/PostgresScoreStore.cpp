#include "PostgresScoreStore.h"

#include "DayTable.h"
#include "GameKey.h"
#include "NameFolding.h"
#include "PostgresCalls.h"
#include "SchemaSteps.h"
#include "StoreQueries.h"

#include <poll.h>

#include <memory>
#include <optional>
#include <string>

using namespace pgcalls;

namespace {

// Any number: it only has to be the same in every server process.
constexpr const char *migrationLock = "SELECT pg_advisory_lock(5717001)";
constexpr const char *migrationUnlock = "SELECT pg_advisory_unlock(5717001)";
// The server gives up a statement after this long, in milliseconds. And an
// acknowledged post must survive a power cut: a commit waits for its WAL
// flush even where the database's or the role's default says otherwise.
constexpr const char *sessionSetup = "SET statement_timeout = 1500; SET synchronous_commit = on";

// The prepared statements every connection gets.
struct Statement {
    const char *name;
    const char *sql;
    int parameters;
};
constexpr Statement statements[] = {
    {"lock_name", storequeries::postgresLockName, 1},
    {"is_refused", storequeries::isRefused.postgres, 1},
    {"insert_new", storequeries::postgresInsertNew, 12},
    {"find_repeat", storequeries::postgresFindRepeat, 7},
    {"select_best", storequeries::best.postgres, 1},
    {"select_best_verified", storequeries::bestVerified.postgres, 1},
    {"count_all", storequeries::countAll, 0},
};

// A row of a result, for the readers in StoreQueries.h.
struct ResultRow {
    const PGresult *result;
    int row;
    std::string text(int column) const { return PQgetvalue(result, row, column); }
    std::int64_t number(int column) const { return numberAt<std::int64_t>(result, row, column); }
};

// A proved result's game key; none (NULL) for a result without a record.
std::optional<std::string> gameKeyOf(const ScoreEntry &entry)
{
    if (entry.verified() && !entry.record.empty())
        return gamekey::of(entry.record);
    return std::nullopt;
}

std::vector<StoredResult> resultsOf(const Result &result)
{
    std::vector<StoredResult> rows;
    rows.reserve(static_cast<std::size_t>(PQntuples(result.get())));
    for (int row = 0; row < PQntuples(result.get()); ++row)
        rows.push_back(storequeries::storedResult(ResultRow{result.get(), row}));
    return rows;
}

} // namespace

// A connection taken from the pool for one call, given back when it ends.
// A connection that failed is closed instead, and a new one is made later;
// a transaction left open dies with it.
class PostgresScoreStore::Lease {
public:
    Lease(PostgresScoreStore &store, Clock::time_point deadline) : store(store), connection(store.take(deadline)) {}
    ~Lease() { store.giveBack(connection, !broken && PQstatus(connection) == CONNECTION_OK); }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;

    pg_conn *held() const { return connection; }
    void failed() { broken = true; }

private:
    PostgresScoreStore &store;
    pg_conn *connection;
    bool broken = false;
};

template <typename Work>
auto PostgresScoreStore::withConnection(Work work)
{
    const Clock::time_point deadline = Clock::now() + callTimeout;
    Lease lease(*this, deadline);
    try {
        return work(lease.held(), deadline);
    } catch (const TimedOut &) {
        lease.failed();
        lostTouch();
        throw;
    } catch (...) {
        lease.failed();
        throw;
    }
}

void PostgresScoreStore::onConnection(const std::function<void(pg_conn *, Clock::time_point)> &work)
{
    withConnection(work);
}

PostgresScoreStore::PostgresScoreStore(const std::string &address, int connections)
    : address(address), capacity(connections < 1 ? 1 : connections)
{
    const Clock::time_point deadline = Clock::now() + startTimeout;
    pg_conn *first = connect(deadline);
    try {
        migrate(first, deadline);
        prepareSession(first, deadline);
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

pg_conn *PostgresScoreStore::connect(Clock::time_point deadline)
{
    // Ours first: what the address itself sets wins. Keepalives find a peer
    // gone without a word; they do nothing on a Unix socket.
    const char *const keys[] = {
        "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count", "tcp_user_timeout", "dbname",
        nullptr};
    const char *const values[] = {"1", "30", "10", "3", "30000", address.c_str(), nullptr};
    pg_conn *connection = PQconnectStartParams(keys, values, 1);
    if (!connection)
        throw StoreError("cannot connect to PostgreSQL: out of memory");
    PostgresPollingStatusType state =
        PQstatus(connection) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK) {
        std::string reason;
        if (state == PGRES_POLLING_FAILED)
            reason = errorText(connection);
        else if (!waitFor(connection, state == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline))
            reason = "no answer in time";
        if (!reason.empty()) {
            PQfinish(connection);
            throw StoreError("cannot connect to PostgreSQL: " + reason);
        }
        state = PQconnectPoll(connection);
    }
    if (PQsetnonblocking(connection, 1) != 0) {
        PQfinish(connection);
        throw StoreError("cannot connect to PostgreSQL: the connection cannot be made non-blocking");
    }
    return connection;
}

void PostgresScoreStore::prepareSession(pg_conn *connection, Clock::time_point deadline)
{
    run(connection, sessionSetup, PGRES_COMMAND_OK, "cannot set up the session", deadline);
    for (const Statement &statement : statements) {
        if (!PQsendPrepare(connection, statement.name, statement.sql, statement.parameters, nullptr))
            throw StoreError("cannot prepare a statement: " + errorText(connection));
        finish(connection, deadline, PGRES_COMMAND_OK, "cannot prepare a statement");
    }
}

pg_conn *PostgresScoreStore::take(Clock::time_point deadline)
{
    std::unique_lock guard(lock);
    for (;;) {
        if (!idle.empty()) {
            pg_conn *connection = idle.back();
            idle.pop_back();
            return connection;
        }
        if (open < capacity) {
            if (Clock::now() < nextAttempt)
                throw StoreError("PostgreSQL did not answer a moment ago; trying again shortly");
            ++open;
            guard.unlock();
            pg_conn *connection = nullptr;
            try {
                connection = connect(deadline);
                prepareSession(connection, deadline);
            } catch (...) {
                PQfinish(connection);
                guard.lock();
                --open;
                connectionFailed();
                returned.notify_one();
                throw;
            }
            guard.lock();
            pause = std::chrono::milliseconds(0);
            return connection;
        }
        if (returned.wait_until(guard, deadline) == std::cv_status::timeout && idle.empty())
            throw StoreError("no PostgreSQL connection came free in time");
    }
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

// Called with the lock held.
void PostgresScoreStore::connectionFailed()
{
    pause = pause.count() == 0 ? firstPause : std::min(pause * 2, longestPause);
    nextAttempt = Clock::now() + pause;
}

void PostgresScoreStore::lostTouch()
{
    // The idle connections went quiet with the one that timed out: close
    // them now rather than let each cost a request its deadline.
    const std::lock_guard guard(lock);
    for (pg_conn *connection : idle)
        PQfinish(connection);
    open -= static_cast<int>(idle.size());
    idle.clear();
    connectionFailed();
}

void PostgresScoreStore::migrate(pg_conn *connection, Clock::time_point deadline)
{
    // Servers started together take turns; the second finds the work done.
    run(connection, migrationLock, PGRES_TUPLES_OK, "cannot lock the schema", deadline);
    try {
        run(connection, "SET client_min_messages = warning", PGRES_COMMAND_OK, "cannot set up the session", deadline);
        PostgresSchemaSession session(connection, deadline);
        migrateSchema(session, schemasteps::postgres, "the database");
        refoldRefusedNames(connection, deadline);
    } catch (...) {
        try {
            run(connection, migrationUnlock, PGRES_TUPLES_OK, "cannot unlock the schema", deadline);
        } catch (const StoreError &) {
            // The connection is closed by the caller either way.
        }
        throw;
    }
    run(connection, migrationUnlock, PGRES_TUPLES_OK, "cannot unlock the schema", deadline);
}

// As SqliteScoreStore::refoldRefusedNames: the refused names keyed by
// today's fold, under the migration's lock.
void PostgresScoreStore::refoldRefusedNames(pg_conn *connection, Clock::time_point deadline)
{
    const Result names = query(connection, "SELECT folded, name FROM refused_names", {}, PGRES_TUPLES_OK,
                               "cannot read the refused names", deadline);
    std::vector<std::pair<std::string, std::string>> stale;
    for (int row = 0; row < PQntuples(names.get()); ++row) {
        const std::string folded = PQgetvalue(names.get(), row, 0);
        const std::string name = PQgetvalue(names.get(), row, 1);
        if (namefolding::fold(name) != folded)
            stale.emplace_back(folded, name);
    }
    if (stale.empty())
        return;
    run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction", deadline);
    for (const auto &[folded, name] : stale) {
        query(connection,
              "UPDATE refused_names SET folded = $1 WHERE folded = $2"
              " AND NOT EXISTS (SELECT 1 FROM refused_names WHERE folded = $1)",
              {namefolding::fold(name), folded}, PGRES_COMMAND_OK, "cannot key a refused name anew", deadline);
        query(connection, "DELETE FROM refused_names WHERE folded = $1", {folded}, PGRES_COMMAND_OK,
              "cannot key a refused name anew", deadline);
    }
    run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit the refused names' new keys", deadline);
}

void PostgresSchemaSession::execute(const char *sql)
{
    run(connection, sql, PGRES_COMMAND_OK, "a schema statement failed", deadline);
}

void PostgresSchemaSession::beginWrite()
{
    run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a migration", deadline);
}

void PostgresSchemaSession::commit()
{
    run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit a migration", deadline);
}

void PostgresSchemaSession::rollback() noexcept
{
    try {
        run(connection, "ROLLBACK", PGRES_COMMAND_OK, "cannot roll a migration back", deadline);
    } catch (const std::exception &) {
        // A connection that cannot roll back is closed by its owner, which
        // rolls the transaction back as well.
    }
}

int PostgresSchemaSession::version()
{
    const Result read =
        run(connection, storequeries::schemaVersion, PGRES_TUPLES_OK, "cannot read the schema version", deadline);
    return PQntuples(read.get()) > 0 ? numberAt<int>(read.get(), 0, 0) : 0;
}

ScoreStore::Added PostgresScoreStore::add(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    const std::string score = std::to_string(entry.score);
    const std::string wordscore = std::to_string(entry.wordscore);
    const std::string now = std::to_string(nowSeconds);
    const std::string window = std::to_string(repeatWindowSeconds);
    const std::string verified = entry.verified() ? "1" : "0";
    const std::string board = std::to_string(entry.board.value_or(0));
    const std::optional<std::string> key = gameKeyOf(entry);
    const char *values[12] = {entry.name.c_str(),   entry.date.c_str(),  score.c_str(),
                              entry.word.c_str(),   wordscore.c_str(),   now.c_str(),
                              window.c_str(),       verified.c_str(),    board.c_str(),
                              entry.record.c_str(), entry.daily.c_str(), key ? key->c_str() : nullptr};
    // A failure anywhere closes the connection, which rolls the transaction
    // back without another round trip to a database that may not answer.
    return withConnection([&values](pg_conn *connection, Clock::time_point deadline) {
        run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction", deadline);
        runPrepared(connection, "lock_name", 1, values, PGRES_TUPLES_OK, "cannot lock the name", deadline);
        const std::string folded = namefolding::fold(values[0]);
        const char *foldedValue[1] = {folded.c_str()};
        const Result refused = runPrepared(connection, "is_refused", 1, foldedValue, PGRES_TUPLES_OK,
                                           "cannot look the name up among the refused", deadline);
        if (PQntuples(refused.get()) > 0) {
            run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot end a transaction", deadline);
            return Added::refusedName;
        }
        const Result inserted =
            runPrepared(connection, "insert_new", 12, values, PGRES_COMMAND_OK, "cannot store a result", deadline);
        const bool stored = std::string(PQcmdTuples(inserted.get())) == "1";
        // Nothing inserted: a repeat, or else a copy the unique index of
        // games stopped, which waited for the first copy's commit to say so.
        bool repeated = false;
        if (!stored) {
            const Result repeat = runPrepared(connection, "find_repeat", 7, values, PGRES_TUPLES_OK,
                                              "cannot look for a repeated post", deadline);
            repeated = PQntuples(repeat.get()) > 0;
        }
        run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit a result", deadline);
        return stored ? Added::stored : repeated ? Added::repeated : Added::copiedGame;
    });
}

std::vector<ScoreEntry> PostgresScoreStore::listed(const char *statement, int limit)
{
    const std::string count = std::to_string(limit);
    const char *values[1] = {count.c_str()};
    const Result result = withConnection([&values, statement](pg_conn *connection, Clock::time_point deadline) {
        return runPrepared(connection, statement, 1, values, PGRES_TUPLES_OK, "cannot read the list", deadline);
    });
    std::vector<ScoreEntry> rows;
    const int n = PQntuples(result.get());
    rows.reserve(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row)
        rows.push_back(storequeries::listedEntry(ResultRow{result.get(), row}));
    return rows;
}

std::vector<ScoreEntry> PostgresScoreStore::best(int limit)
{
    return listed("select_best", limit);
}

std::vector<ScoreEntry> PostgresScoreStore::bestVerified(int limit)
{
    return listed("select_best_verified", limit);
}

std::int64_t PostgresScoreStore::count()
{
    const Result result = withConnection([](pg_conn *connection, Clock::time_point deadline) {
        return runPrepared(connection, "count_all", 0, nullptr, PGRES_TUPLES_OK, "cannot count the results", deadline);
    });
    return numberAt<std::int64_t>(result.get(), 0, 0);
}

void PostgresScoreStore::checkWritable()
{
    const Result result = withConnection([](pg_conn *connection, Clock::time_point deadline) {
        return run(connection, "SELECT pg_is_in_recovery() OR current_setting('transaction_read_only') = 'on'",
                   PGRES_TUPLES_OK, "cannot ask whether the database takes writes", deadline);
    });
    if (std::string_view(PQgetvalue(result.get(), 0, 0)) == "t")
        throw StoreError("the PostgreSQL database is read-only");
}

int PostgresScoreStore::schemaVersion()
{
    return withConnection([](pg_conn *connection, Clock::time_point deadline) {
        return PostgresSchemaSession(connection, deadline).version();
    });
}

std::string PostgresScoreStore::describe() const
{
    return "PostgreSQL";
}

template <typename Change>
void PostgresScoreStore::moderate(std::int64_t nowSeconds, const char *action, Change change)
{
    // A failure closes the connection, which rolls the transaction back.
    withConnection([&](pg_conn *connection, Clock::time_point deadline) {
        run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction", deadline);
        const std::optional<std::string> detail = change(connection, deadline);
        if (detail) {
            query(connection, storequeries::logModeration.postgres, {std::to_string(nowSeconds), action, *detail},
                  PGRES_COMMAND_OK, "cannot write the moderation log", deadline);
        }
        run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit", deadline);
    });
}

ScoreStore::Added PostgresScoreStore::addRaceGame(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    const std::vector<std::string> values = {entry.name,
                                             entry.date,
                                             std::to_string(entry.score),
                                             entry.word,
                                             std::to_string(entry.wordscore),
                                             std::to_string(nowSeconds),
                                             std::to_string(entry.board.value_or(0)),
                                             entry.record,
                                             entry.race,
                                             std::to_string(entry.racer)};
    // Two servers storing one racer's game meet at the unique index: one
    // row, and the other hears `repeated`.
    return withConnection([&](pg_conn *connection, Clock::time_point deadline) {
        run(connection, "BEGIN", PGRES_COMMAND_OK, "cannot start a transaction", deadline);
        const Result refused = query(connection, storequeries::isRefused.postgres, {namefolding::fold(entry.name)},
                                     PGRES_TUPLES_OK, "cannot look the name up among the refused", deadline);
        if (PQntuples(refused.get()) > 0) {
            run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot end a transaction", deadline);
            return Added::refusedName;
        }
        const Result inserted = query(connection, storequeries::insertRaceGame.postgres, values, PGRES_COMMAND_OK,
                                      "cannot store a race game", deadline);
        const bool stored = std::string(PQcmdTuples(inserted.get())) == "1";
        run(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit a race game", deadline);
        return stored ? Added::stored : Added::repeated;
    });
}

std::vector<StoredResult> PostgresScoreStore::recent(int limit)
{
    return withConnection([limit](pg_conn *connection, Clock::time_point deadline) {
        return resultsOf(query(connection, storequeries::recent.postgres, {std::to_string(limit)}, PGRES_TUPLES_OK,
                               "cannot read the recent results", deadline));
    });
}

std::optional<StoredResult> PostgresScoreStore::remove(std::int64_t id, std::int64_t nowSeconds)
{
    std::optional<StoredResult> removed;
    moderate(nowSeconds, "remove", [&](pg_conn *connection, Clock::time_point deadline) -> std::optional<std::string> {
        const std::vector<StoredResult> rows =
            resultsOf(query(connection, storequeries::removeResult.postgres, {std::to_string(id)}, PGRES_TUPLES_OK,
                            "cannot remove a result", deadline));
        if (rows.empty())
            return std::nullopt;
        removed = rows.front();
        return describeResult(*removed);
    });
    return removed;
}

bool PostgresScoreStore::refuseName(const std::string &name, std::int64_t nowSeconds)
{
    bool added = false;
    moderate(nowSeconds, "refuse-name",
             [&](pg_conn *connection, Clock::time_point deadline) -> std::optional<std::string> {
                 const Result result = query(connection, storequeries::refuseName.postgres,
                                             {namefolding::fold(name), name, std::to_string(nowSeconds)},
                                             PGRES_COMMAND_OK, "cannot refuse a name", deadline);
                 added = std::string(PQcmdTuples(result.get())) == "1";
                 return added ? std::optional<std::string>(name) : std::nullopt;
             });
    return added;
}

bool PostgresScoreStore::allowName(const std::string &name, std::int64_t nowSeconds)
{
    bool removed = false;
    moderate(nowSeconds, "allow-name",
             [&](pg_conn *connection, Clock::time_point deadline) -> std::optional<std::string> {
                 const Result result = query(connection, storequeries::allowName.postgres, {namefolding::fold(name)},
                                             PGRES_COMMAND_OK, "cannot allow a name", deadline);
                 removed = std::string(PQcmdTuples(result.get())) == "1";
                 return removed ? std::optional<std::string>(name) : std::nullopt;
             });
    return removed;
}

std::vector<std::string> PostgresScoreStore::refusedNames()
{
    return withConnection([](pg_conn *connection, Clock::time_point deadline) {
        const Result result = query(connection, storequeries::refusedNames.postgres, {}, PGRES_TUPLES_OK,
                                    "cannot read the refused names", deadline);
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(PQntuples(result.get())));
        for (int row = 0; row < PQntuples(result.get()); ++row)
            names.emplace_back(PQgetvalue(result.get(), row, 0));
        return names;
    });
}

std::vector<ModerationRecord> PostgresScoreStore::moderationLog(int limit)
{
    return withConnection([limit](pg_conn *connection, Clock::time_point deadline) {
        const Result result = query(connection, storequeries::moderationLog.postgres, {std::to_string(limit)},
                                    PGRES_TUPLES_OK, "cannot read the moderation log", deadline);
        std::vector<ModerationRecord> records;
        records.reserve(static_cast<std::size_t>(PQntuples(result.get())));
        for (int row = 0; row < PQntuples(result.get()); ++row)
            records.push_back({numberAt<std::int64_t>(result.get(), row, 0), PQgetvalue(result.get(), row, 1),
                               PQgetvalue(result.get(), row, 2)});
        return records;
    });
}

std::vector<StoredResult> PostgresScoreStore::boardResults(std::uint32_t board, int limit)
{
    return withConnection([board, limit](pg_conn *connection, Clock::time_point deadline) {
        return resultsOf(query(connection, storequeries::boardResults.postgres,
                               {std::to_string(board), std::to_string(limit)}, PGRES_TUPLES_OK,
                               "cannot read a board's results", deadline));
    });
}

std::vector<StoredResult> PostgresScoreStore::dailyResults(const std::string &day, int limit)
{
    return withConnection([&day, limit](pg_conn *connection, Clock::time_point deadline) {
        return daytable::firstOfEachName(resultsOf(query(connection, storequeries::dailyResults.postgres, {day},
                                                         PGRES_TUPLES_OK, "cannot read a day's results", deadline)),
                                         limit);
    });
}

BoardStanding PostgresScoreStore::standing(std::uint32_t board, int score)
{
    const Result result = withConnection([board, score](pg_conn *connection, Clock::time_point deadline) {
        return query(connection, storequeries::standing.postgres, {std::to_string(board), std::to_string(score)},
                     PGRES_TUPLES_OK, "cannot rank a result on its board", deadline);
    });
    return {numberAt<std::int64_t>(result.get(), 0, 0) + 1, numberAt<std::int64_t>(result.get(), 0, 1)};
}

std::int64_t PostgresScoreStore::numberOnBoard(std::uint32_t board, std::int64_t id)
{
    const Result result = withConnection([board, id](pg_conn *connection, Clock::time_point deadline) {
        return query(connection, storequeries::numberOnBoard.postgres, {std::to_string(board), std::to_string(id)},
                     PGRES_TUPLES_OK, "cannot number a result on its board", deadline);
    });
    return numberAt<std::int64_t>(result.get(), 0, 0);
}

std::optional<StoredResult> PostgresScoreStore::result(std::int64_t id)
{
    const auto rows = withConnection([id](pg_conn *connection, Clock::time_point deadline) {
        return resultsOf(query(connection, storequeries::resultById.postgres, {std::to_string(id)}, PGRES_TUPLES_OK,
                               "cannot read a result", deadline));
    });
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::optional<int> PostgresScoreStore::keptPar(std::uint32_t board)
{
    const Result result = withConnection([board](pg_conn *connection, Clock::time_point deadline) {
        return query(connection, storequeries::keptPar.postgres, {std::to_string(board)}, PGRES_TUPLES_OK,
                     "cannot read a board's par", deadline);
    });
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return numberAt<int>(result.get(), 0, 0);
}

void PostgresScoreStore::keepPar(std::uint32_t board, int par)
{
    withConnection([board, par](pg_conn *connection, Clock::time_point deadline) {
        query(connection, storequeries::keepPar.postgres, {std::to_string(board), std::to_string(par)},
              PGRES_COMMAND_OK, "cannot keep a board's par", deadline);
    });
}
