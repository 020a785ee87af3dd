#include "FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace durable {

UniqueFd lockNamedFile(const fs::path &file, int operation)
{
    // A holder removes the file only while it holds it alone; after that,
    // whoever waited on it holds a file without a name and tries again.
    for (;;) {
        UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd)
            return {};
        if (lockNow(fd.get(), operation) != 0) {
            const int why = errno;
            fd.reset();
            errno = why;
            return {};
        }
        if (sameFile(fd.get(), file))
            return fd;
    }
}

bool releaseNamedFile(const fs::path &file, UniqueFd lock) noexcept
{
    if (!lock)
        return false;
    // Taking it alone tells that no other process holds it; a newcomer that
    // opened the name meanwhile finds it gone once it gets its lock.
    const bool alone = lockNow(lock.get(), LOCK_EX | LOCK_NB) == 0;
    const bool removed = alone && sameFile(lock.get(), file) && ::unlink(file.c_str()) == 0;
    lock.reset();
    return removed;
}

fs::path FileLock::lockFileOf(const fs::path &target)
{
    fs::path lands = target;
    try {
        lands = writeTarget(target);
    } catch (const FileError &) {
        // A loop of links: the lock goes beside the name itself.
    }
    lands += ".lock";
    return lands;
}

FileLock::FileLock(const fs::path &target, std::chrono::milliseconds patience) : lockPath(lockFileOf(target))
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        held = lockNamedFile(lockPath, LOCK_EX | LOCK_NB);
        if (held)
            return;
        if (errno != EWOULDBLOCK)
            throw FileError(errno, "Cannot lock", lockPath);
        if (std::chrono::steady_clock::now() >= giveUp)
            throw FileError(ETIMEDOUT, "Cannot lock", lockPath);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FileLock::~FileLock()
{
    releaseNamedFile(lockPath, std::move(held));
}

} // namespace durable
