#include "SystemInstall.h"

#include "DurableFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Bounds on what is read of the package lists: the largest list of a
// Debian system holds a few MiB.
constexpr std::size_t largestList = 32u * 1024u * 1024u;
constexpr int mostLists = 20000;

bool under(const fs::path &file, const fs::path &folder)
{
    auto inFile = file.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++inFile) {
        if (part->empty())
            continue; // a final "/"
        if (inFile == file.end() || *inFile != *part)
            return false;
    }
    return true;
}

bool listedByAPackage(const fs::path &program, const fs::path &lists)
{
    const std::string wanted = '\n' + program.string() + '\n';
    std::error_code error;
    int seen = 0;
    for (fs::directory_iterator it(lists, error), end; !error && it != end && seen < mostLists; it.increment(error)) {
        if (it->path().extension() != ".list")
            continue;
        ++seen;
        try {
            const std::string text = '\n' + durable::readRegularFile(it->path(), largestList);
            if (text.find(wanted) != std::string::npos)
                return true;
        } catch (const durable::FileError &) {
            // An unreadable list names nothing we can see.
        }
    }
    return false;
}

// The program's real path: links followed, made absolute; empty when it
// cannot be had.
fs::path realPath(const fs::path &program)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(fs::absolute(program, error), error);
    return error ? fs::path() : real;
}

} // namespace

bool inSystemPlace(const fs::path &program, const SystemInstallProbe &probe)
{
    const fs::path real = realPath(program);
    if (real.empty())
        return true; // what cannot be placed is not changed
    const fs::path folder = real.parent_path();
    for (const fs::path &system : probe.systemFolders) {
        if (under(real, system) || under(program, system))
            return true;
    }
    struct stat file {
    }, dir{};
    if (::stat(real.c_str(), &file) != 0 || ::stat(folder.c_str(), &dir) != 0)
        return true;
    if (file.st_uid != probe.user || dir.st_uid != probe.user)
        return true;
    return ::access(folder.c_str(), W_OK | X_OK) != 0;
}

bool installedForSystem(const fs::path &program, const SystemInstallProbe &probe)
{
    if (inSystemPlace(program, probe))
        return true;
    const fs::path real = realPath(program);
    return listedByAPackage(real, probe.packageLists)
           || (real != program && program.is_absolute() && listedByAPackage(program, probe.packageLists));
}
