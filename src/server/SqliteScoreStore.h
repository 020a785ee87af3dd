#pragma once
// The embedded engine: one SQLite file in WAL mode. One connection, used by
// one worker at a time; SQLite has a single writer anyway, and the list page
// is a short index walk.

#include "ScoreStore.h"

#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

class SqliteScoreStore : public ScoreStore {
public:
    explicit SqliteScoreStore(const std::string &path);
    ~SqliteScoreStore() override;

    Added add(const ScoreEntry &entry, std::int64_t nowSeconds) override;
    std::vector<ScoreEntry> best(int limit) override;
    std::int64_t count() override;
    int schemaVersion() override;
    std::string describe() const override;

private:
    void close();
    void execute(const char *sql);
    void migrate();
    sqlite3_stmt *prepare(const char *sql);
    [[noreturn]] void fail(const char *what);

    std::string path;
    std::mutex lock;
    sqlite3 *db = nullptr;
    sqlite3_stmt *findRepeat = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *selectBest = nullptr;
    sqlite3_stmt *countAll = nullptr;
};
