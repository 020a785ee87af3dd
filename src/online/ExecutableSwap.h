#pragma once
// Keeps the running executable's backup beside it while an installer
// replaces it. The program never leaves its own name: the backup is a second
// name for the same file (a hard link, or a copy where links are not to be
// had), so a kill, a crash or a power cut at any moment leaves a program
// that starts.

#include <filesystem>

class ExecutableSwap {
public:
    explicit ExecutableSwap(std::filesystem::path executable);

    // Deletes an old backup, then gives the executable its backup name as a
    // second name. Returns whether the backup exists.
    bool keepBackup();
    // Removes the backup made by keepBackup, after an update that did not
    // happen. Idempotent.
    void dropBackup();
    // Removes a backup an earlier update left, when it is a regular file of
    // this user; what else stands under that name is kept.
    void removeLeftBackup() const;

    const std::filesystem::path &executable() const { return program; }
    const std::filesystem::path &backup() const { return backupName; }

private:
    std::filesystem::path program;
    std::filesystem::path backupName;
    bool made = false;
};
