#pragma once
// Where the server keeps the results: one narrow interface, two engines.
// Every call may come from any worker thread at once; openScoreStore
// (OpenScoreStore.h) opens the engine a --db value names.

#include "RoomLedger.h"
#include "ScoreEntry.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The store could not do what was asked; the message says why.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored result as moderation sees it: with its number and arrival time.
struct StoredResult {
    std::int64_t id = 0;
    ScoreEntry entry;
    std::int64_t receivedAt = 0; // Unix time

    bool operator==(const StoredResult &) const = default;
};

// One line of the moderation log: what an operator did, and when.
struct ModerationRecord {
    std::int64_t at = 0; // Unix time
    std::string action;  // "remove", "refuse-name", "allow-name"
    std::string detail;
};

// Where a proved result stands among the proved results of its board.
struct BoardStanding {
    std::int64_t place = 0; // 1 + the results that scored more; equal scores share a place
    std::int64_t of = 0;    // the board's proved results
};

class ScoreStore {
public:
    // refusedName: the name is on the refused list; nothing was stored.
    // copiedGame: a proved result whose game (GameKey.h) its board holds
    // already, under whatever name or date; nothing was stored.
    enum class Added { stored, repeated, refusedName, copiedGame };

    // The same post again within this many seconds is stored once.
    static constexpr std::int64_t repeatWindowSeconds = 60;

    virtual ~ScoreStore() = default;

    // Stores `entry`, received at `nowSeconds` (Unix time), unless the same
    // five values arrived within the last minute (`repeated`), its name is
    // refused (compared folded, NameFolding.h) or it is proved and its
    // board holds its game already (`copiedGame`, decided by a unique index,
    // so two copies arriving together store one). Returns once the result is committed
    // durably: on both engines the commit has reached the disk, so an
    // acknowledged post survives a power cut. Throws StoreError.
    virtual Added add(const ScoreEntry &entry, std::int64_t nowSeconds) = 0;

    // Stores a proved race game: `entry` is proved, names its room and racer
    // (race, racer) and has no day. A room's racer has one game, so the same
    // room and racer again is `repeated` and stores nothing, however long
    // after; a refused name stores nothing either. A race game has no game
    // key (two racers of a room may play one game), so it never makes a
    // post `copiedGame`. Returns once committed
    // durably, as add() does. Throws StoreError.
    virtual Added addRaceGame(const ScoreEntry &entry, std::int64_t nowSeconds) = 0;

    // The best `limit` posted results (race games are on their boards' pages
    // only): the proved ones first, then the unproved ones; each part
    // highest score first, earlier post first on a tie.
    virtual std::vector<ScoreEntry> best(int limit) = 0;

    // The best `limit` proved posted results, in the same order.
    virtual std::vector<ScoreEntry> bestVerified(int limit) = 0;

    // Boards and days. Proved results only.
    // The best `limit` results on `board`, race games among them, earlier
    // post first on a tie.
    virtual std::vector<StoredResult> boardResults(std::uint32_t board, int limit) = 0;
    // The best `limit` results on the table of `day` ("YYYY-MM-DD"), the
    // first result of every name only, names folded (DayTable.h); never a
    // race game, which has no day.
    virtual std::vector<StoredResult> dailyResults(const std::string &day, int limit) = 0;
    // Where a result of `score` stands on `board`.
    virtual BoardStanding standing(std::uint32_t board, int score) = 0;
    // The number of proved result `id` among those on `board`, counted from
    // 1 in the order they were stored: how many of them have an id up to `id`.
    virtual std::int64_t numberOnBoard(std::uint32_t board, std::int64_t id) = 0;
    // Result `id`, proved or not; nothing when there is no such result.
    virtual std::optional<StoredResult> result(std::int64_t id) = 0;
    // The par kept for `board`, once worked out (keepPar).
    virtual std::optional<int> keptPar(std::uint32_t board) = 0;
    virtual void keepPar(std::uint32_t board, int par) = 0;

    // How many results are stored.
    virtual std::int64_t count() = 0;

    // Throws StoreError, saying why, when a result could not be stored now
    // (the database unreachable or read-only, its disk nearly full).
    virtual void checkWritable() { count(); }

    // The schema version the database is at.
    virtual int schemaVersion() = 0;

    // Moderation. Each change is written to the moderation log in the same
    // transaction, so the log never misses an action nor shows one undone.

    // The `limit` results received last, newest first.
    virtual std::vector<StoredResult> recent(int limit) = 0;
    // Removes result `id`; returns what was removed, nothing when there is
    // no such result.
    virtual std::optional<StoredResult> remove(std::int64_t id, std::int64_t nowSeconds) = 0;
    // Puts `name` on the refused list; false when it (folded) was there.
    virtual bool refuseName(const std::string &name, std::int64_t nowSeconds) = 0;
    // Takes `name` (folded) off the refused list; false when it was not there.
    virtual bool allowName(const std::string &name, std::int64_t nowSeconds) = 0;
    // The refused names as they were given, in order of folded name.
    virtual std::vector<std::string> refusedNames() = 0;
    // The `limit` last moderation actions, newest first.
    virtual std::vector<ModerationRecord> moderationLog(int limit) = 0;

    // "SQLite scores.sqlite", "PostgreSQL": for the start-up line.
    virtual std::string describe() const = 0;

    // Where live races are kept for every server of this database; none
    // for an engine that one server alone uses, whose races stay in memory.
    virtual RoomLedger *roomLedger() { return nullptr; }
};

// "result 42: Ann, 12/14/26, 300, QUARTZ, 50" (and ", race NAME racer N" for
// a racer's game), as the moderation log and the admin command name a result.
std::string describeResult(const StoredResult &result);
