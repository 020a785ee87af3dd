#include "DataFolder.h"

#include <gtest/gtest.h>

// Installed programs share their folder with others: the game must not leave
// its settings there. Build folders and unpacked copies keep them beside it.
TEST(DataFolder, InstalledProgramFoldersAreRecognisedByName)
{
    const struct {
        const char *folder;
        bool installed;
    } cases[] = {
        {"/usr/games", true},
        {"/usr/local/games/", true},
        {"/usr/bin", true},
        {"/home/ann/.local/bin", true},
        {"/usr/sbin", true},
        {"/home/ann/quarnelsolo/build/src/app", false},
        {"/home/ann/Games/QuarnelSolo", false},
        {"/opt/binaries", false},
        {"/home/ann/bingo", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(datafolder::isInstalledProgramFolder(QString::fromLatin1(c.folder)), c.installed) << c.folder;
}
