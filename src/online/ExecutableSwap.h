#pragma once
// Moves the running executable aside under its backup name before an update
// and puts it back when the update fails, so that the game still starts.

#include <filesystem>

class ExecutableSwap {
public:
    explicit ExecutableSwap(std::filesystem::path executable);

    // True when the executable's folder may be changed by this user; a copy
    // installed for the whole system is never touched.
    bool folderWritable() const;

    // Deletes a left-over backup, then renames the executable to the backup
    // name. Returns whether the rename happened; failures are not reported.
    bool moveAside();

    // Puts the executable back under its own name, unless something (the
    // installer) has already put a program there. Idempotent.
    void restore();

    bool movedAside() const { return moved; }
    const std::filesystem::path &executable() const { return program; }
    const std::filesystem::path &backup() const { return backupName; }

private:
    std::filesystem::path program;
    std::filesystem::path backupName;
    bool moved = false;
};
