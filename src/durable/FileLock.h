#pragma once
// Locks between processes that share a file: the game's copies running on
// one settings folder read, merge and write the same tally, and each must
// see the others' last save before it writes its own.
//
// A lock lives on a file of its own (flock), beside the file it guards.
// The last holder removes the lock file, so nothing stays behind; a process
// that waited on a lock file that was removed meanwhile lets it go and
// takes the one now at the name, so two holders of one name never overlap.

#include "DurableFile.h"

#include <chrono>
#include <filesystem>

namespace durable {

// Opens `file`, creating it (mode 0600), and takes the flock `operation` on
// it (LOCK_SH or LOCK_EX, with or without LOCK_NB), on the file that stands
// at the name when it returns. An empty descriptor, with errno set, when
// the lock is not to be had now (EWOULDBLOCK) or the file cannot be opened.
UniqueFd lockNamedFile(const std::filesystem::path &file, int operation);

// Removes `file` when `lock` (a descriptor locked by lockNamedFile on it)
// is its only holder, and lets the lock go in any case. True when removed.
bool releaseNamedFile(const std::filesystem::path &file, UniqueFd lock) noexcept;

// The exclusive lock over a read, merge and write of `target`: held on
// TARGET.lock beside the file a write to `target` lands in (writeTarget).
class FileLock {
public:
    // Waits up to `patience` while another process holds it. Throws
    // FileError: ETIMEDOUT when the wait runs out, or why the lock file
    // cannot be made.
    explicit FileLock(const std::filesystem::path &target,
                      std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    const std::filesystem::path &path() const { return lockPath; }

    // The lock file of `target`.
    static std::filesystem::path lockFileOf(const std::filesystem::path &target);

private:
    std::filesystem::path lockPath;
    UniqueFd held;
};

} // namespace durable
