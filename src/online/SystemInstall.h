#pragma once
// Whether a program file is installed for the whole system, and so is never
// changed by the game's own update, whoever runs it (root included): the
// system's package tools own it.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

struct SystemInstallProbe {
    // Folders whose programs belong to the system.
    std::vector<std::filesystem::path> systemFolders{"/usr", "/opt"};
    // Where dpkg lists the files of each installed package (*.list).
    std::filesystem::path packageLists = "/var/lib/dpkg/info";
    // The user the game runs as.
    uid_t user = ::geteuid();
};

// True for a program under one of the system's folders, one listed by a
// package, one that (or whose folder) belongs to another user, or one in a
// folder this user may not write. The program's real path counts, links
// followed.
bool installedForSystem(const std::filesystem::path &program, const SystemInstallProbe &probe = {});
// The same rules without the package lists, which take a while to read: a
// false here may still be a program of a package.
bool inSystemPlace(const std::filesystem::path &program, const SystemInstallProbe &probe = {});
