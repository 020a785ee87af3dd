#include "diskcopy.h"

#include "recorddigest.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runtime folder is the user's own only when the user owns it and nobody
// else may enter it; in a shared folder (say /tmp) another user could put a
// file or a link where the copy goes.
bool privateFolder(const char *folder)
{
    if (folder == nullptr || *folder != '/')
        return false;
    struct stat info {};
    return ::stat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & 0777) == 0700 && ::access(folder, W_OK | X_OK) == 0;
}

bool lockShared(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_SH);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// True when path names the very file that fd has open.
bool sameFile(int fd, const std::filesystem::path &path)
{
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

// A copy left at copyFile by an earlier or a parallel run, locked and
// checked; not valid when there is none or it is not a byte-exact copy.
UniqueFd openExistingCopy(const RecordList &list, const std::filesystem::path &copyFile)
{
    // A closing user may delete the file between our open and our lock; a
    // lock on a file no longer at the path means looking again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        UniqueFd copy(::open(copyFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!copy || !lockShared(copy.get()))
            return {};
        if (!sameFile(copy.get(), copyFile))
            continue;
        struct stat info {};
        if (::fstat(copy.get(), &info) != 0 || !S_ISREG(info.st_mode)
            || static_cast<std::uintmax_t>(info.st_size) != list.bytes.size())
            return {};
        if (fileDigest(copy.get()) != list.digest)
            return {};
        return copy;
    }
    return {};
}

// Moves `length` bytes from `from` (at `offset`) to the end of `to` inside
// the system: copy_file_range where both files allow it, else sendfile.
bool copyInSystem(int from, off_t offset, int to, std::size_t length)
{
    bool sameKindOnly = false;
    while (length > 0) {
        ssize_t moved = -1;
        if (!sameKindOnly) {
            moved = ::copy_file_range(from, &offset, to, nullptr, length, 0);
            // Across file systems (the program's and the copy's folder) older
            // and newer kernels refuse; sendfile takes any regular files.
            if (moved < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                sameKindOnly = true;
                continue;
            }
        } else {
            moved = ::sendfile(to, from, &offset, length);
        }
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        length -= static_cast<std::size_t>(moved);
    }
    return true;
}

// Fills the new copy from the file the list also stands in, so that its
// four megabytes never pass through the process; checked by its digest
// afterwards. False (with the copy emptied again) when that cannot be done.
bool copyFromStoredList(const RecordList &list, int copy, const std::filesystem::path &copyFile)
{
    if (!list.storedAt)
        return false;
    UniqueFd from(::open(list.storedAt->file.c_str(), O_RDONLY | O_CLOEXEC));
    const bool copied = from
                        && copyInSystem(from.get(), static_cast<off_t>(list.storedAt->offset), copy, list.bytes.size())
                        && fileDigest(copy) == list.digest;
    if (!copied && (::ftruncate(copy, 0) != 0 || ::lseek(copy, 0, SEEK_SET) != 0))
        throw durable::FileError(errno, "cannot write", copyFile);
    return copied;
}

UniqueFd writeNewCopy(const RecordList &list, const std::filesystem::path &copyFile)
{
    std::error_code error;
    std::filesystem::create_directories(copyFile.parent_path(), error);
    if (error)
        throw durable::FileError(error.value(), "cannot create the folder of", copyFile);
    // Whatever stands at the path is replaced, never written through.
    std::filesystem::remove(copyFile, error);
    durable::PendingFile copy(copyFile, 0644);
    if (!copyFromStoredList(list, copy.descriptor(), copyFile))
        copy.write({reinterpret_cast<const char *>(list.bytes.data()), list.bytes.size()});
    // The shared lock is taken before the rename, so no closing user can
    // delete the new copy in the moment it appears.
    if (!lockShared(copy.descriptor()))
        throw durable::FileError(errno, "cannot lock", copyFile);
    // A copy is reused only when its size and digest match, so one that a
    // crash left torn is written again: flushing it to the disk would only
    // slow every start.
    return copy.commit(durable::Durability::cache);
}

} // namespace

std::filesystem::path defaultWordCopyFolder()
{
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); privateFolder(runtime))
        return std::filesystem::path(runtime) / "quarnelsolo";
    if (const char *cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/')
        return std::filesystem::path(cache) / "quarnelsolo";
    if (const char *home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".cache" / "quarnelsolo";
    return {};
}

std::filesystem::path wordCopyPath(const std::filesystem::path &folder, const RecordList &list)
{
    char name[40];
    std::snprintf(name, sizeof name, "words-%016llx.rec", static_cast<unsigned long long>(list.digest));
    return folder / name;
}

UniqueFd openWordCopy(const RecordList &list, const std::filesystem::path &copyFile)
{
    if (list.bytes.empty())
        throw durable::FileError(ENOENT, "no word list was built into the program for", copyFile);
    if (copyFile.empty())
        throw durable::FileError(ENOENT, "no folder (neither XDG_RUNTIME_DIR, XDG_CACHE_HOME nor HOME) for",
                                 "the word copy");
    // Partial copies of runs that were killed; the folder is the game's own.
    durable::clearLeftovers(copyFile, true);
    if (auto copy = openExistingCopy(list, copyFile))
        return copy;
    return writeNewCopy(list, copyFile);
}

void closeWordCopy(UniqueFd copy, const std::filesystem::path &copyFile)
{
    if (!copy)
        return;
    // An exclusive lock succeeds only for the last user. Another program that
    // opens the file now blocks on its shared lock until we are done, then
    // sees the file gone from the path and writes a new one.
    if (::flock(copy.get(), LOCK_EX | LOCK_NB) == 0 && sameFile(copy.get(), copyFile))
        ::unlink(copyFile.c_str());
}
