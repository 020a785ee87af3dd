#pragma once
// The engine for more than one machine: PostgreSQL through libpq, with a
// small pool of connections so that workers do not queue behind one
// another. Several server processes may share one database.
//
// Every call has a deadline, connecting included: a database that stops
// answering costs each request at most `callTimeout`, then a StoreError.
// After a failure new connections are tried with a growing pause between
// attempts, and calls in the pause fail at once.

#include "SchemaMigration.h"
#include "ScoreStore.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

struct pg_conn;

// The schema runner on a PostgreSQL connection, every statement bounded by
// `deadline`.
class PostgresSchemaSession : public SchemaSession {
public:
    using Clock = std::chrono::steady_clock;
    PostgresSchemaSession(pg_conn *connection, Clock::time_point deadline) : connection(connection), deadline(deadline)
    {
    }
    void execute(const char *sql) override;
    void beginWrite() override;
    void commit() override;
    void rollback() noexcept override;
    int version() override;

private:
    pg_conn *connection;
    Clock::time_point deadline;
};

// Live races' rooms are kept in the same database (RoomLedger.h), on the
// same pool and under the same deadlines.
class PostgresScoreStore : public ScoreStore, public RoomLedger {
public:
    using Clock = std::chrono::steady_clock;
    // A whole call: waiting for a connection, making one, the statements.
    static constexpr std::chrono::milliseconds callTimeout{1500};
    // Connecting and bringing the schema up to date when the server starts.
    static constexpr std::chrono::seconds startTimeout{30};
    // The pause after a failed connection, doubled per failure up to the most.
    static constexpr std::chrono::milliseconds firstPause{250};
    static constexpr std::chrono::milliseconds longestPause{5000};

    // `address` is a libpq connection URI ("postgresql://..."). Throws StoreError.
    PostgresScoreStore(const std::string &address, int connections);
    ~PostgresScoreStore() override;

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
    RoomLedger *roomLedger() override { return this; }

    std::optional<LedgerRoom> loadRoom(const std::string &name, std::uint64_t after) override;
    bool commitRooms(std::span<const LedgerWrite> writes) override;
    std::int64_t forgetRooms(std::int64_t nowMillis) override;
    std::unique_ptr<RoomNotices> listen() override;

private:
    class Lease;
    // Runs `work(connection, deadline)` on a connection from the pool, the
    // whole call (the wait for a connection included) bounded by
    // callTimeout, and returns what it returns. A connection whose work
    // failed is closed rather than given back; one that timed out closes the
    // idle ones too, since the database likely stopped answering them all.
    template <typename Work>
    auto withConnection(Work work);
    // Runs `change` in one transaction with the moderation log line it
    // returns (none: nothing changed, nothing logged).
    template <typename Change>
    void moderate(std::int64_t nowSeconds, const char *action, Change change);
    // withConnection for the files that cannot see its template.
    void onConnection(const std::function<void(pg_conn *, Clock::time_point)> &work);
    std::vector<ScoreEntry> listed(const char *statement, int limit);
    pg_conn *connect(Clock::time_point deadline);
    void prepareSession(pg_conn *connection, Clock::time_point deadline);
    void migrate(pg_conn *connection, Clock::time_point deadline);
    void refoldRefusedNames(pg_conn *connection, Clock::time_point deadline);
    pg_conn *take(Clock::time_point deadline);
    void giveBack(pg_conn *connection, bool healthy);
    void connectionFailed();
    void lostTouch();

    std::string address;
    std::mutex lock;
    std::condition_variable returned;
    std::vector<pg_conn *> idle;
    int open = 0;
    int capacity = 1;
    Clock::time_point nextAttempt{};    // no new connection before this
    std::chrono::milliseconds pause{0}; // the current pause after a failure
};
