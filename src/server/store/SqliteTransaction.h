#pragma once
// A write transaction on a SQLite connection that ends with its scope:
// committed by commit(), rolled back however else the scope is left.
// BEGIN IMMEDIATE takes the write lock at the start, so what the
// transaction reads stays true until its commit.

#include <string>

struct sqlite3;

class SqliteWriteTransaction {
public:
    // `path` names the file in errors. Throws StoreError.
    SqliteWriteTransaction(sqlite3 *db, std::string path);
    ~SqliteWriteTransaction();
    SqliteWriteTransaction(const SqliteWriteTransaction &) = delete;
    SqliteWriteTransaction &operator=(const SqliteWriteTransaction &) = delete;

    // Throws StoreError saying `what` failed; the transaction is then
    // rolled back when the guard ends.
    void commit(const char *what);

private:
    sqlite3 *db;
    std::string path;
    bool open = true;
};
