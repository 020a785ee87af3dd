#include "SqliteScoreStore.h"

#include "SchemaSteps.h"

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
        // In WAL mode NORMAL keeps every commit through a crash or kill of
        // the process; only a power cut can lose the last commits.
        execute("PRAGMA synchronous=NORMAL");
        // The file is this server's alone while it runs: no lock calls per
        // transaction, which are system calls that cost as much as the writes.
        execute("PRAGMA locking_mode=EXCLUSIVE");
        migrate();
        findRepeat = prepare("SELECT 1 FROM scores WHERE name = ?1 AND received_at >= ?2 AND date_text = ?3"
                             " AND score = ?4 AND word = ?5 AND wordscore = ?6 LIMIT 1");
        insert = prepare("INSERT INTO scores (name, date_text, score, word, wordscore, received_at)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        selectBest = prepare("SELECT name, date_text, score, word, wordscore FROM scores"
                             " ORDER BY score DESC, id LIMIT ?1");
        countAll = prepare("SELECT count(*) FROM scores");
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
    for (sqlite3_stmt *statement : {findRepeat, insert, selectBest, countAll})
        sqlite3_finalize(statement);
    findRepeat = insert = selectBest = countAll = nullptr;
    sqlite3_close(db); // the last connection checkpoints the WAL into the file
    db = nullptr;
}

void SqliteScoreStore::fail(const char *what)
{
    throw StoreError(std::string(what) + " (" + path + "): " + sqlite3_errmsg(db));
}

void SqliteScoreStore::execute(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError(std::string("database statement failed (") + path + "): " + text);
    }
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
    sqlite3_stmt *statement = prepare("SELECT version FROM schema_version");
    int version = 0;
    if (sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

void SqliteScoreStore::migrate()
{
    execute("BEGIN IMMEDIATE");
    try {
        execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        execute("INSERT INTO schema_version (version) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version)");
        sqlite3_stmt *read = prepare("SELECT version FROM schema_version");
        int version = 0;
        if (sqlite3_step(read) == SQLITE_ROW)
            version = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        if (version > static_cast<int>(schemasteps::sqlite.size()))
            throw StoreError(path + " has schema version " + std::to_string(version)
                             + ", newer than this server knows; use a newer server");
        for (int step = version; step < static_cast<int>(schemasteps::sqlite.size()); ++step) {
            execute(schemasteps::sqlite[static_cast<std::size_t>(step)]);
            execute(("UPDATE schema_version SET version = " + std::to_string(step + 1)).c_str());
        }
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

ScoreStore::Added SqliteScoreStore::add(const ScoreEntry &entry, std::int64_t nowSeconds)
{
    Pending mine{&entry, nowSeconds, Added::stored, std::nullopt, false};
    std::unique_lock waiting(queueLock);
    queue.push_back(&mine);
    while (!mine.done) {
        if (writing) {
            committed.wait(waiting);
            continue;
        }
        // No commit under way: this thread commits everything queued so far.
        writing = true;
        std::vector<Pending *> batch;
        batch.swap(queue);
        waiting.unlock();
        try {
            writeBatch(batch);
        } catch (const StoreError &error) {
            for (Pending *pending : batch)
                pending->error = error.what();
        }
        waiting.lock();
        for (Pending *pending : batch)
            pending->done = true;
        writing = false;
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
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("cannot start a transaction");
    try {
        for (Pending *pending : batch) {
            const ScoreEntry &entry = *pending->entry;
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
            if (!repeated) {
                StatementUse use{insert};
                bindText(insert, 1, entry.name);
                bindText(insert, 2, entry.date);
                sqlite3_bind_int(insert, 3, entry.score);
                bindText(insert, 4, entry.word);
                sqlite3_bind_int(insert, 5, entry.wordscore);
                sqlite3_bind_int64(insert, 6, pending->now);
                if (sqlite3_step(insert) != SQLITE_DONE)
                    fail("cannot store a result");
            }
            pending->result = repeated ? Added::repeated : Added::stored;
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("cannot commit a result");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<ScoreEntry> SqliteScoreStore::best(int limit)
{
    const std::lock_guard guard(lock);
    std::vector<ScoreEntry> rows;
    StatementUse use{selectBest};
    sqlite3_bind_int(selectBest, 1, limit);
    int step = 0;
    while ((step = sqlite3_step(selectBest)) == SQLITE_ROW) {
        rows.push_back({columnText(selectBest, 0), columnText(selectBest, 1), sqlite3_column_int(selectBest, 2),
                        columnText(selectBest, 3), sqlite3_column_int(selectBest, 4)});
    }
    if (step != SQLITE_DONE)
        fail("cannot read the list");
    return rows;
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
