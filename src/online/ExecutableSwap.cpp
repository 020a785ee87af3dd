#include "ExecutableSwap.h"

#include "UpdateRules.h"

#include <sys/stat.h>
#include <unistd.h>

ExecutableSwap::ExecutableSwap(std::filesystem::path executable)
    : program(std::move(executable)), backupName(updateservice::backupPath(program))
{
}

bool ExecutableSwap::keepBackup()
{
    removeLeftBackup();
    std::error_code error;
    if (::link(program.c_str(), backupName.c_str()) != 0)
        std::filesystem::copy_file(program, backupName, std::filesystem::copy_options::overwrite_existing, error);
    made = !error && std::filesystem::exists(backupName, error);
    return made;
}

void ExecutableSwap::dropBackup()
{
    if (!made)
        return;
    made = false;
    ::unlink(backupName.c_str());
}

void ExecutableSwap::removeLeftBackup() const
{
    struct stat info {};
    if (::lstat(backupName.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
        ::unlink(backupName.c_str());
}
