#pragma once
// The embedded engine: one SQLite file in WAL mode. One connection, used by
// one worker at a time; SQLite has a single writer anyway, and the list page
// is a short index walk. Posts that arrive while another commit is under way
// are committed together in the next transaction (group commit), so the cost
// of a commit is shared. Each add() returns only once its commit is on the
// disk: the connection commits without waiting for the disk
// (synchronous=NORMAL) and the store then syncs the log itself
// (SqliteLogSync.h says why that is as durable as synchronous=FULL), with
// the connection free for the next group meanwhile.

#include "SchemaMigration.h"
#include "SqliteLogSync.h"
#include "ScoreStore.h"
#include "SqliteTransaction.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The schema runner on a SQLite connection; `path` names the file in errors.
class SqliteSchemaSession : public SchemaSession {
public:
    SqliteSchemaSession(sqlite3 *db, std::string path) : db(db), path(std::move(path)) {}
    void execute(const char *sql) override;
    void beginWrite() override;
    void commit() override;
    void rollback() noexcept override;
    int version() override;

private:
    sqlite3 *db;
    std::string path;
    std::optional<SqliteWriteTransaction> transaction;
};

class SqliteScoreStore : public ScoreStore {
public:
    explicit SqliteScoreStore(const std::string &path);
    ~SqliteScoreStore() override;

    Added add(const ScoreEntry &entry, std::int64_t nowSeconds) override;
    Added addRaceGame(const ScoreEntry &entry, std::int64_t nowSeconds) override;
    std::vector<ScoreEntry> best(int limit) override;
    std::vector<ScoreEntry> bestVerified(int limit) override;
    std::vector<StoredResult> boardResults(std::uint32_t board, int limit) override;
    std::vector<StoredResult> dailyResults(const std::string &day, int limit) override;
    BoardStanding standing(std::uint32_t board, int score) override;
    std::int64_t numberOnBoard(std::uint32_t board, std::int64_t id) override;
    std::optional<StoredResult> result(std::int64_t id) override;
    std::optional<int> keptPar(std::uint32_t board) override;
    void keepPar(std::uint32_t board, int par) override;
    std::int64_t count() override;
    void checkWritable() override;
    int schemaVersion() override;
    std::vector<StoredResult> recent(int limit) override;
    std::optional<StoredResult> remove(std::int64_t id, std::int64_t nowSeconds) override;
    bool refuseName(const std::string &name, std::int64_t nowSeconds) override;
    bool allowName(const std::string &name, std::int64_t nowSeconds) override;
    std::vector<std::string> refusedNames() override;
    std::vector<ModerationRecord> moderationLog(int limit) override;
    std::string describe() const override;

private:
    class Query;
    // Runs `change` in one write transaction with the moderation log line
    // it returns (none: nothing changed, nothing logged).
    template <typename Change>
    void moderate(std::int64_t nowSeconds, const char *action, Change change);
    struct Pending {
        const ScoreEntry *entry = nullptr;
        std::int64_t now = 0;
        Added result = Added::stored;
        std::optional<std::string> error;
        bool queued = true; // waiting to be taken into a group
        bool done = false;
    };
    void writeBatch(const std::vector<Pending *> &batch);
    std::vector<ScoreEntry> listed(sqlite3_stmt *statement, int limit);
    void close();
    void execute(const char *sql);
    void migrate();
    void refoldRefusedNames();
    sqlite3_stmt *prepare(const char *sql);
    [[noreturn]] void fail(const char *what);

    std::string path;
    std::mutex lock; // the connection

    std::mutex queueLock; // the posts waiting for a commit
    std::condition_variable committed;
    std::vector<Pending *> queue;
    bool writing = false;
    sqlite3 *db = nullptr;
    std::optional<SqliteLogSync> log; // from the first commit on
    sqlite3_stmt *findRefused = nullptr;
    sqlite3_stmt *findRepeat = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *selectBest = nullptr;
    sqlite3_stmt *selectBestVerified = nullptr;
    sqlite3_stmt *countAll = nullptr;
    sqlite3_stmt *selectStanding = nullptr; // after every proved post
};
