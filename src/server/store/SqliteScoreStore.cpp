#include "SqliteScoreStore.h"

#include "DayTable.h"
#include "GameKey.h"
#include "NameFolding.h"
#include "SchemaSteps.h"
#include "StoreQueries.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <filesystem>

namespace {
// Resets a statement however the step ends, so it never holds a read lock.
struct StatementUse {
    sqlite3_stmt *statement;
    ~StatementUse()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

std::string columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void bindText(sqlite3_stmt *statement, int index, const std::string &text)
{
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A proved result's game key, or NULL for a result without a record.
void bindGameKey(sqlite3_stmt *statement, int index, const ScoreEntry &entry)
{
    if (entry.verified() && !entry.record.empty())
        bindText(statement, index, gamekey::of(entry.record));
    else
        sqlite3_bind_null(statement, index);
}

// quarnel_game_key(record): GameKey.h's key, for the schema step that gives
// the rows from before theirs.
void gameKeyFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const std::string key =
        gamekey::of(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))));
    sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The statement's current row, for the readers in StoreQueries.h.
struct StatementRow {
    sqlite3_stmt *statement;
    std::string text(int column) const { return columnText(statement, column); }
    std::int64_t number(int column) const { return sqlite3_column_int64(statement, column); }
};
} // namespace

SqliteScoreStore::SqliteScoreStore(const std::string &path) : path(path)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    try {
        // Another process (a backup, a second server by mistake) may hold the
        // write lock for a moment: wait for it rather than fail the post.
        sqlite3_busy_timeout(db, 5000);
        execute("PRAGMA journal_mode=WAL");
        // "Score recorded." is a promise: an acknowledged post survives a
        // power cut, not only a crash of the process. NORMAL leaves the sync
        // of every commit's log pages to the store (SqliteLogSync.h), which
        // makes it outside the connection's lock, so that the next group's statements need
        // not wait for this group's disk; the group commit shares each sync
        // among the posts that arrive meanwhile.
        execute("PRAGMA synchronous=NORMAL");
        if (sqlite3_create_function_v2(db, "quarnel_game_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       gameKeyFunction, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            fail("cannot set up the game key function");
        // Normal locking, not exclusive: other processes may read the live
        // file, which is what a backup (sqlite3 FILE ".backup OUT") and the
        // admin command need.
        migrate();
        log.emplace(path); // the schema's commit has made the log
        log->sync();
        findRefused = prepare(storequeries::isRefused.sqlite);
        findRepeat = prepare(storequeries::sqliteFindRepeat);
        insert = prepare(storequeries::sqliteInsert);
        selectBest = prepare(storequeries::best.sqlite);
        selectBestVerified = prepare(storequeries::bestVerified.sqlite);
        countAll = prepare(storequeries::countAll);
        selectStanding = prepare(storequeries::standing.sqlite);
    } catch (...) {
        close();
        throw;
    }
}

void SqliteScoreStore::checkWritable()
{
    // Below this, a commit may fail for want of room for the log.
    constexpr unsigned long long leastFreeBytes = 1024 * 1024;
    {
        const std::lock_guard guard(lock);
        if (sqlite3_db_readonly(db, "main") == 1)
            throw StoreError(path + " is open read-only");
    }
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) == 0
        && static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < leastFreeBytes)
        throw StoreError("less than 1 MiB is free on the disk of " + path);
}

SqliteScoreStore::~SqliteScoreStore()
{
    close();
}

void SqliteScoreStore::close()
{
    for (sqlite3_stmt *statement :
         {findRefused, findRepeat, insert, selectBest, selectBestVerified, countAll, selectStanding})
        sqlite3_finalize(statement);
    findRefused = findRepeat = insert = selectBest = selectBestVerified = countAll = selectStanding = nullptr;
    sqlite3_close(db); // the last connection checkpoints the WAL into the file
    db = nullptr;
}

void SqliteScoreStore::fail(const char *what)
{
    throw StoreError(std::string(what) + " (" + path + "): " + sqlite3_errmsg(db));
}

void SqliteScoreStore::execute(const char *sql)
{
    SqliteSchemaSession(db, path).execute(sql);
}

sqlite3_stmt *SqliteScoreStore::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        fail("cannot prepare a statement");
    return statement;
}

int SqliteScoreStore::schemaVersion()
{
    const std::lock_guard guard(lock);
    return SqliteSchemaSession(db, path).version();
}

void SqliteScoreStore::migrate()
{
    SqliteSchemaSession session(db, path);
    migrateSchema(session, schemasteps::sqlite, path);
    refoldRefusedNames();
}

void SqliteSchemaSession::execute(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError(std::string("database statement failed (") + path + "): " + text);
    }
}

// The write lock is held from here, so the version read next stays true
// until the commit.
void SqliteSchemaSession::beginWrite()
{
    transaction.emplace(db, path);
}

void SqliteSchemaSession::commit()
{
    transaction->commit("cannot commit a migration");
    transaction.reset();
}

void SqliteSchemaSession::rollback() noexcept
{
    transaction.reset();
}

int SqliteSchemaSession::version()
{
    sqlite3_stmt *read = nullptr;
    if (sqlite3_prepare_v2(db, storequeries::schemaVersion, -1, &read, nullptr) != SQLITE_OK)
        throw StoreError(std::string("cannot read the schema version (") + path + "): " + sqlite3_errmsg(db));
    const bool found = sqlite3_step(read) == SQLITE_ROW;
    const int version = found ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    return version;
}

ScoreStore::Added SqliteScoreStore::add(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    Pending mine;
    mine.entry = &entry;
    mine.now = nowSeconds;
    std::unique_lock waiting(queueLock);
    queue.push_back(&mine);
    while (!mine.done) {
        if (writing || !mine.queued) {
            committed.wait(waiting);
            continue;
        }
        // No commit under way: this thread commits everything queued so far,
        // then lets the next group be committed while it syncs this one.
        writing = true;
        std::vector<Pending *> batch;
        batch.swap(queue);
        for (Pending *pending : batch)
            pending->queued = false;
        waiting.unlock();
        std::optional<std::string> error;
        try {
            writeBatch(batch);
        } catch (const StoreError &failed) {
            error = failed.what();
        }
        waiting.lock();
        writing = false;
        committed.notify_all();
        waiting.unlock();
        if (!error) {
            try {
                log->sync();
            } catch (const StoreError &failed) {
                error = failed.what();
            }
        }
        waiting.lock();
        for (Pending *pending : batch) {
            pending->error = error;
            pending->done = true;
        }
        committed.notify_all();
    }
    if (mine.error)
        throw StoreError(*mine.error);
    return mine.result;
}

// One transaction for the whole batch: all of it is committed, or none of it
// and every poster hears of the failure.
void SqliteScoreStore::writeBatch(const std::vector<Pending *> &batch)
{
    const std::lock_guard guard(lock);
    SqliteWriteTransaction transaction(db, path);
    for (Pending *pending : batch) {
        const ScoreEntry &entry = *pending->entry;
        {
            StatementUse use{findRefused};
            bindText(findRefused, 1, namefolding::fold(entry.name));
            const int step = sqlite3_step(findRefused);
            if (step != SQLITE_ROW && step != SQLITE_DONE)
                fail("cannot look the name up among the refused");
            if (step == SQLITE_ROW) {
                pending->result = Added::refusedName;
                continue;
            }
        }
        bool repeated = false;
        {
            StatementUse use{findRepeat};
            bindText(findRepeat, 1, entry.name);
            sqlite3_bind_int64(findRepeat, 2, pending->now - repeatWindowSeconds);
            bindText(findRepeat, 3, entry.date);
            sqlite3_bind_int(findRepeat, 4, entry.score);
            bindText(findRepeat, 5, entry.word);
            sqlite3_bind_int(findRepeat, 6, entry.wordscore);
            const int step = sqlite3_step(findRepeat);
            if (step != SQLITE_ROW && step != SQLITE_DONE)
                fail("cannot look for a repeated post");
            repeated = step == SQLITE_ROW;
        }
        bool copied = false;
        if (!repeated) {
            StatementUse use{insert};
            bindText(insert, 1, entry.name);
            bindText(insert, 2, entry.date);
            sqlite3_bind_int(insert, 3, entry.score);
            bindText(insert, 4, entry.word);
            sqlite3_bind_int(insert, 5, entry.wordscore);
            sqlite3_bind_int64(insert, 6, pending->now);
            sqlite3_bind_int(insert, 7, entry.verified() ? 1 : 0);
            sqlite3_bind_int64(insert, 8, entry.board.value_or(0));
            bindText(insert, 9, entry.record);
            bindText(insert, 10, entry.daily);
            bindGameKey(insert, 11, entry);
            if (sqlite3_step(insert) != SQLITE_DONE)
                fail("cannot store a result");
            copied = sqlite3_changes(db) == 0;
        }
        pending->result = repeated ? Added::repeated : copied ? Added::copiedGame : Added::stored;
    }
    transaction.commit("cannot commit a result");
}

std::vector<ScoreEntry> SqliteScoreStore::listed(sqlite3_stmt *statement, int limit)
{
    const std::lock_guard guard(lock);
    std::vector<ScoreEntry> rows;
    StatementUse use{statement};
    sqlite3_bind_int(statement, 1, limit);
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(storequeries::listedEntry(StatementRow{statement}));
    if (step != SQLITE_DONE)
        fail("cannot read the list");
    return rows;
}

std::vector<ScoreEntry> SqliteScoreStore::best(int limit)
{
    return listed(selectBest, limit);
}

std::vector<ScoreEntry> SqliteScoreStore::bestVerified(int limit)
{
    return listed(selectBestVerified, limit);
}

std::int64_t SqliteScoreStore::count()
{
    const std::lock_guard guard(lock);
    StatementUse use{countAll};
    if (sqlite3_step(countAll) != SQLITE_ROW)
        fail("cannot count the results");
    return sqlite3_column_int64(countAll, 0);
}

std::string SqliteScoreStore::describe() const
{
    return "SQLite " + path;
}

// A statement prepared for one use, for the rarely run moderation calls.
class SqliteScoreStore::Query {
public:
    Query(SqliteScoreStore &store, const char *sql) : store(store)
    {
        if (sqlite3_prepare_v2(store.db, sql, -1, &statement, nullptr) != SQLITE_OK)
            store.fail("cannot prepare a statement");
    }
    ~Query() { sqlite3_finalize(statement); }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Query &bind(int index, const std::string &text)
    {
        bindText(statement, index, text);
        return *this;
    }
    Query &bind(int index, std::int64_t number)
    {
        sqlite3_bind_int64(statement, index, number);
        return *this;
    }
    // True while there is a row to read.
    bool step()
    {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            store.fail("a moderation statement failed");
        return result == SQLITE_ROW;
    }
    std::string text(int column) const { return StatementRow{statement}.text(column); }
    std::int64_t number(int column) const { return StatementRow{statement}.number(column); }
    int changes() const { return sqlite3_changes(store.db); }
    StoredResult result() const { return storequeries::storedResult(StatementRow{statement}); }
    // Every row left, as stored results.
    std::vector<StoredResult> results()
    {
        std::vector<StoredResult> rows;
        while (step())
            rows.push_back(result());
        return rows;
    }

private:
    SqliteScoreStore &store;
    sqlite3_stmt *statement = nullptr;
};

// The refused names are looked up by their folded form, and folding has
// grown (blanks, look-alike letters) since some were refused: each is keyed
// by today's fold, and of two that now fold alike the one keyed so already
// stays. Few rows, and nothing written when nothing changed.
void SqliteScoreStore::refoldRefusedNames()
{
    std::vector<std::pair<std::string, std::string>> stale;
    {
        Query read(*this, "SELECT folded, name FROM refused_names");
        while (read.step())
            if (namefolding::fold(read.text(1)) != read.text(0))
                stale.emplace_back(read.text(0), read.text(1));
    }
    if (stale.empty())
        return;
    SqliteWriteTransaction transaction(db, path);
    for (const auto &[folded, name] : stale) {
        Query(*this, "UPDATE OR IGNORE refused_names SET folded = ?1 WHERE folded = ?2")
            .bind(1, namefolding::fold(name))
            .bind(2, folded)
            .step();
        Query(*this, "DELETE FROM refused_names WHERE folded = ?1").bind(1, folded).step();
    }
    transaction.commit("cannot commit the refused names' new keys");
}

template <typename Change>
void SqliteScoreStore::moderate(std::int64_t nowSeconds, const char *action, Change change)
{
    {
        const std::lock_guard guard(lock);
        SqliteWriteTransaction transaction(db, path);
        const std::optional<std::string> detail = change();
        if (detail) {
            Query(*this, storequeries::logModeration.sqlite)
                .bind(1, nowSeconds)
                .bind(2, std::string(action))
                .bind(3, *detail)
                .step();
        }
        transaction.commit("cannot commit");
    }
    log->sync();
}

// Race games are few (ten words a racer, a handful of racers a room), so
// each commits on its own rather than in the posts' group commit.
ScoreStore::Added SqliteScoreStore::addRaceGame(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    bool stored = false;
    {
        const std::lock_guard guard(lock);
        SqliteWriteTransaction transaction(db, path);
        if (Query(*this, storequeries::isRefused.sqlite).bind(1, namefolding::fold(entry.name)).step())
            return Added::refusedName;
        Query insertGame(*this, storequeries::insertRaceGame.sqlite);
        insertGame.bind(1, entry.name)
            .bind(2, entry.date)
            .bind(3, static_cast<std::int64_t>(entry.score))
            .bind(4, entry.word)
            .bind(5, static_cast<std::int64_t>(entry.wordscore))
            .bind(6, nowSeconds)
            .bind(7, static_cast<std::int64_t>(entry.board.value_or(0)))
            .bind(8, entry.record)
            .bind(9, entry.race)
            .bind(10, static_cast<std::int64_t>(entry.racer))
            .step();
        stored = insertGame.changes() == 1;
        transaction.commit("cannot commit a race game");
    }
    log->sync();
    return stored ? Added::stored : Added::repeated;
}

std::vector<StoredResult> SqliteScoreStore::recent(int limit)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::recent.sqlite);
    return query.bind(1, static_cast<std::int64_t>(limit)).results();
}

std::optional<StoredResult> SqliteScoreStore::remove(std::int64_t id, std::int64_t nowSeconds)
{
    std::optional<StoredResult> removed;
    moderate(nowSeconds, "remove", [&]() -> std::optional<std::string> {
        Query find(*this, storequeries::resultById.sqlite);
        if (!find.bind(1, id).step())
            return std::nullopt;
        removed = find.result();
        Query(*this, storequeries::removeResult.sqlite).bind(1, id).step();
        return describeResult(*removed);
    });
    return removed;
}

bool SqliteScoreStore::refuseName(const std::string &name, std::int64_t nowSeconds)
{
    bool added = false;
    moderate(nowSeconds, "refuse-name", [&]() -> std::optional<std::string> {
        Query insertName(*this, storequeries::refuseName.sqlite);
        insertName.bind(1, namefolding::fold(name)).bind(2, name).bind(3, nowSeconds).step();
        added = insertName.changes() == 1;
        return added ? std::optional<std::string>(name) : std::nullopt;
    });
    return added;
}

bool SqliteScoreStore::allowName(const std::string &name, std::int64_t nowSeconds)
{
    bool removed = false;
    moderate(nowSeconds, "allow-name", [&]() -> std::optional<std::string> {
        Query drop(*this, storequeries::allowName.sqlite);
        drop.bind(1, namefolding::fold(name)).step();
        removed = drop.changes() == 1;
        return removed ? std::optional<std::string>(name) : std::nullopt;
    });
    return removed;
}

std::vector<std::string> SqliteScoreStore::refusedNames()
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::refusedNames.sqlite);
    std::vector<std::string> names;
    while (query.step())
        names.push_back(query.text(0));
    return names;
}

std::vector<ModerationRecord> SqliteScoreStore::moderationLog(int limit)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::moderationLog.sqlite);
    query.bind(1, static_cast<std::int64_t>(limit));
    std::vector<ModerationRecord> records;
    while (query.step())
        records.push_back({query.number(0), query.text(1), query.text(2)});
    return records;
}

std::vector<StoredResult> SqliteScoreStore::boardResults(std::uint32_t board, int limit)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::boardResults.sqlite);
    return query.bind(1, static_cast<std::int64_t>(board)).bind(2, static_cast<std::int64_t>(limit)).results();
}

std::vector<StoredResult> SqliteScoreStore::dailyResults(const std::string &day, int limit)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::dailyResults.sqlite);
    return daytable::firstOfEachName(query.bind(1, day).results(), limit);
}

// Every proved post's reply asks for its standing: the statement is kept
// prepared, since parsing it again took more time than running it.
BoardStanding SqliteScoreStore::standing(std::uint32_t board, int score)
{
    const std::lock_guard guard(lock);
    StatementUse use{selectStanding};
    sqlite3_bind_int64(selectStanding, 1, board);
    sqlite3_bind_int(selectStanding, 2, score);
    if (sqlite3_step(selectStanding) != SQLITE_ROW)
        fail("cannot count the board's results");
    return {sqlite3_column_int64(selectStanding, 0) + 1, sqlite3_column_int64(selectStanding, 1)};
}

std::int64_t SqliteScoreStore::numberOnBoard(std::uint32_t board, std::int64_t id)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::numberOnBoard.sqlite);
    query.bind(1, static_cast<std::int64_t>(board)).bind(2, id).step();
    return query.number(0);
}

std::optional<StoredResult> SqliteScoreStore::result(std::int64_t id)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::resultById.sqlite);
    if (!query.bind(1, id).step())
        return std::nullopt;
    return query.result();
}

std::optional<int> SqliteScoreStore::keptPar(std::uint32_t board)
{
    const std::lock_guard guard(lock);
    Query query(*this, storequeries::keptPar.sqlite);
    if (!query.bind(1, static_cast<std::int64_t>(board)).step())
        return std::nullopt;
    return static_cast<int>(query.number(0));
}

// A par lost to a power cut is worked out again, so its commit waits for no
// sync of the log.
void SqliteScoreStore::keepPar(std::uint32_t board, int par)
{
    const std::lock_guard guard(lock);
    Query(*this, storequeries::keepPar.sqlite)
        .bind(1, static_cast<std::int64_t>(board))
        .bind(2, static_cast<std::int64_t>(par))
        .step();
}
