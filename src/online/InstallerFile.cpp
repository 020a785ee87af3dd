#include "InstallerFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool InstallerFile::fail(const std::exception &error)
{
    lastError = error.what();
    pending.reset();
    return false;
}

bool InstallerFile::create(const std::filesystem::path &target)
{
    discard();
    written = 0;
    sweep(target);
    // An old installer keeps no mode or content over to the new one.
    ::unlink(target.c_str());
    try {
        pending.emplace(target, 0600);
    } catch (const durable::FileError &error) {
        return fail(error);
    }
    return true;
}

bool InstallerFile::write(const char *data, std::size_t size)
{
    if (!pending)
        return false;
    try {
        pending->write({data, size});
    } catch (const durable::FileError &error) {
        return fail(error);
    }
    written += size;
    return true;
}

bool InstallerFile::install()
{
    if (!pending)
        return false;
    try {
        const std::filesystem::path target = pending->target();
        const durable::UniqueFd installed = pending->commit();
        pending.reset();
        if (::fchmod(installed.get(), S_IRWXU) != 0)
            throw durable::FileError(errno, "cannot make executable", target);
    } catch (const durable::FileError &error) {
        return fail(error);
    }
    return true;
}

void InstallerFile::discard()
{
    pending.reset();
}

void InstallerFile::sweep(const std::filesystem::path &target)
{
    durable::clearLeftovers(target);
}
