#include "InstallerFile.h"

#include "DurableFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

InstallerFile::~InstallerFile()
{
    discard();
}

bool InstallerFile::fail()
{
    lastError = std::strerror(errno);
    return false;
}

bool InstallerFile::create(const std::filesystem::path &folder)
{
    discard();
    std::string pattern = (folder / ".update-XXXXXX").string();
    // mkstemp makes the file with mode 0600, opened by us alone.
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return fail();
    temporary = pattern;
    written = 0;
    return true;
}

bool InstallerFile::write(const char *data, std::size_t size)
{
    if (!durable::writeAll(descriptor, {data, size}))
        return fail();
    written += size;
    return true;
}

bool InstallerFile::close()
{
    if (descriptor < 0)
        return true;
    const bool synced = ::fsync(descriptor) == 0;
    const int saved = errno;
    const bool closed = ::close(descriptor) == 0;
    descriptor = -1;
    if (!synced) {
        errno = saved;
        return fail();
    }
    return closed || fail();
}

bool InstallerFile::install(const std::filesystem::path &finalPath)
{
    if (!close() || temporary.empty())
        return false;
    if (::chmod(temporary.c_str(), S_IRWXU) != 0 || ::rename(temporary.c_str(), finalPath.c_str()) != 0)
        return fail();
    temporary.clear();
    return true;
}

void InstallerFile::discard()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
        temporary.clear();
    }
}
