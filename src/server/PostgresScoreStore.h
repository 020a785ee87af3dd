#pragma once
// The engine for more than one machine: PostgreSQL through libpq, with a
// small pool of connections so that workers do not queue behind one
// another. Several server processes may share one database.

#include "ScoreStore.h"

#include <condition_variable>
#include <mutex>
#include <vector>

struct pg_conn;

class PostgresScoreStore : public ScoreStore {
public:
    // `address` is a libpq connection URI ("postgresql://..."). Throws StoreError.
    PostgresScoreStore(const std::string &address, int connections);
    ~PostgresScoreStore() override;

    Added add(const ScoreEntry &entry, std::int64_t nowSeconds) override;
    std::vector<ScoreEntry> best(int limit) override;
    std::int64_t count() override;
    int schemaVersion() override;
    std::vector<StoredResult> recent(int limit) override;
    std::optional<StoredResult> remove(std::int64_t id, std::int64_t nowSeconds) override;
    bool refuseName(const std::string &name, std::int64_t nowSeconds) override;
    bool allowName(const std::string &name, std::int64_t nowSeconds) override;
    std::vector<std::string> refusedNames() override;
    std::vector<ModerationRecord> moderationLog(int limit) override;
    std::string describe() const override;

private:
    class Lease;
    // Runs `change` in one transaction with the moderation log line it
    // returns (none: nothing changed, nothing logged).
    template <typename Change>
    void moderate(std::int64_t nowSeconds, const char *action, Change change);
    pg_conn *connect();
    void prepareSession(pg_conn *connection);
    void migrate(pg_conn *connection);
    pg_conn *take();
    void giveBack(pg_conn *connection, bool healthy);

    std::string address;
    std::mutex lock;
    std::condition_variable returned;
    std::vector<pg_conn *> idle;
    int open = 0;
    int capacity = 1;
};
