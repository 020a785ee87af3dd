#include "ExecutableSwap.h"

#include "UpdateRules.h"

#include <unistd.h>

ExecutableSwap::ExecutableSwap(std::filesystem::path executable)
    : program(std::move(executable)), backupName(updateservice::backupPath(program))
{
}

bool ExecutableSwap::folderWritable() const
{
    const std::filesystem::path folder = program.parent_path();
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool ExecutableSwap::moveAside()
{
    std::error_code ignored;
    std::filesystem::remove(backupName, ignored);
    std::error_code error;
    std::filesystem::rename(program, backupName, error);
    moved = !error;
    return moved;
}

void ExecutableSwap::restore()
{
    if (!moved)
        return;
    moved = false;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(program, error)))
        return;
    std::filesystem::rename(backupName, program, error);
}
