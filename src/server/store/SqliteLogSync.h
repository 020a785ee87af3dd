#pragma once
// Puts a SQLite file's write-ahead log on the disk. The store commits with
// synchronous=NORMAL, which writes a commit's pages to the log and returns
// without waiting for the disk, and then syncs the log itself, outside the
// connection's lock: the next group of posts is committed while this one's
// sync is under way, instead of after it. A post is acknowledged only once
// the sync that followed its commit has returned, so it is as durable as
// under synchronous=FULL: fdatasync puts everything written to the file
// before it on the disk, the commit's pages and its commit mark among them.
// A checkpoint moves pages out of the log before the log starts over, and
// under NORMAL it syncs the log before and the database after it, so a
// commit whose pages are overwritten has reached the database file first.

#include <string>

class SqliteLogSync {
public:
    // `databasePath` is the database file; its log is the file beside it
    // with "-wal" added, which SQLite keeps while any connection is open.
    explicit SqliteLogSync(std::string databasePath);
    ~SqliteLogSync();
    SqliteLogSync(const SqliteLogSync &) = delete;
    SqliteLogSync &operator=(const SqliteLogSync &) = delete;

    // Returns once everything written to the log so far is on the disk.
    // Safe to call from several threads at once. Throws StoreError.
    void sync();

private:
    int openLog();

    std::string logPath;
    int descriptor = -1;
};
