/*
 * Gives each descriptor a single owner and builds file replacement on that: the bytes fill a
 * temporary file, which takes the target's name only after every write succeeded.
 */
#include "fileio.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    if (this != &other)
        reset(other.release());
    return *this;
}

int UniqueFd::release()
{
    int old = fd;
    fd = -1;
    return old;
}

void UniqueFd::reset(int newFd)
{
    // The old descriptor is closed first, so newFd must not be the one already held.
    if (fd >= 0)
        ::close(fd);
    fd = newFd;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as failure, so the loop cannot spin without progress.
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

void writeFileAtomically(const std::filesystem::path &file, std::string_view bytes)
{
    std::string temp = file.string() + ".XXXXXX";
    UniqueFd out(::mkostemp(temp.data(), O_CLOEXEC));
    if (!out)
        throw std::system_error(errno, std::generic_category(), "cannot create a file beside " + file.string());
    // mkostemp creates the file with mode 0600, so it is widened before the rename.
    if (!writeAll(out.get(), bytes) || ::fchmod(out.get(), 0644) != 0) {
        // Saved first, because unlink may overwrite errno.
        int error = errno;
        ::unlink(temp.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + temp);
    }
    out.reset();
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        throw std::system_error(error, std::generic_category(), "cannot rename " + temp + " to " + file.string());
    }
}
