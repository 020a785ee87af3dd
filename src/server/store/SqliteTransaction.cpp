/*
 * Runs the guard's statements as plain SQL; a failed BEGIN or COMMIT becomes a StoreError, a
 * failed ROLLBACK is ignored.
 */
#include "SqliteTransaction.h"

#include "ScoreStore.h"

#include <sqlite3.h>

namespace {
void run(sqlite3 *db, const char *sql, const char *what, const std::string &path)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw StoreError(std::string(what) + " (" + path + "): " + sqlite3_errmsg(db));
}
} // namespace

SqliteWriteTransaction::SqliteWriteTransaction(sqlite3 *db, std::string path) : db(db), path(std::move(path))
{
    run(db, "BEGIN IMMEDIATE", "cannot start a transaction", this->path);
}

SqliteWriteTransaction::~SqliteWriteTransaction()
{
    if (open)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteWriteTransaction::commit(const char *what)
{
    run(db, "COMMIT", what, path);
    // Not reached when COMMIT fails: run() throws first, open stays true and the destructor rolls
    // back.
    open = false;
}
