#pragma once
// Where the server keeps the results: one narrow interface, two engines.
// Every call may come from any worker thread at once.

#include "ScoreEntry.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The store could not do what was asked; the message says why.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScoreStore {
public:
    enum class Added { stored, repeated };

    // The same post again within this many seconds is stored once.
    static constexpr std::int64_t repeatWindowSeconds = 60;

    virtual ~ScoreStore() = default;

    // Stores `entry`, received at `nowSeconds` (Unix time), unless the same
    // five values arrived within the last minute. Returns once the result is
    // committed. Throws StoreError.
    virtual Added add(const ScoreEntry &entry, std::int64_t nowSeconds) = 0;

    // The best `limit` results: highest score first, earlier post first on a tie.
    virtual std::vector<ScoreEntry> best(int limit) = 0;

    // How many results are stored.
    virtual std::int64_t count() = 0;

    // Throws StoreError, saying why, when a result could not be stored now
    // (the database unreachable or read-only, its disk nearly full).
    virtual void checkWritable() { count(); }

    // The schema version the database is at.
    virtual int schemaVersion() = 0;

    // "SQLite scores.sqlite", "PostgreSQL": for the start-up line.
    virtual std::string describe() const = 0;
};

// Opens the store named by `database`: a "postgresql://" or "postgres://"
// address selects PostgreSQL with up to `connections` connections; anything
// else is the path of an SQLite file, created if need be. The schema is
// created or brought up to date before this returns. Throws StoreError.
std::unique_ptr<ScoreStore> openScoreStore(const std::string &database, int connections);

// True for the addresses that select PostgreSQL.
bool isPostgresAddress(const std::string &database);
