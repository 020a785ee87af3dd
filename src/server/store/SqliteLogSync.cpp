#include "SqliteLogSync.h"

#include "ScoreStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string reason()
{
    return std::strerror(errno);
}
} // namespace

SqliteLogSync::SqliteLogSync(std::string databasePath) : logPath(std::move(databasePath) + "-wal")
{
    descriptor = openLog();
}

SqliteLogSync::~SqliteLogSync()
{
    ::close(descriptor);
}

int SqliteLogSync::openLog()
{
    const int opened = ::open(logPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        throw StoreError("cannot open the log " + logPath + ": " + reason());
    return opened;
}

void SqliteLogSync::sync()
{
    // The log is the same file for as long as the store's connection is
    // open (it holds the database's shared lock, and only the last
    // connection removes the log), but a sync of another file would pass in
    // silence and lose posts, so the path is checked to name the file held.
    struct stat held {};
    struct stat named {};
    if (::fstat(descriptor, &held) != 0 || ::stat(logPath.c_str(), &named) != 0)
        throw StoreError("cannot look at the log " + logPath + ": " + reason());
    if (held.st_ino != named.st_ino || held.st_dev != named.st_dev)
        throw StoreError("the log " + logPath + " was replaced while the store had it open");
    if (::fdatasync(descriptor) != 0)
        throw StoreError("cannot sync the log " + logPath + ": " + reason());
}
