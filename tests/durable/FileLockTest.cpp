#include "ChildProcesses.h"
#include "FileLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

// While one holder has the lock another waits for it, and gives up with
// ETIMEDOUT when its patience runs out; the holder leaves no lock file.
TEST(FileLock, ASecondHolderWaitsAndTheLastLeavesNoFile)
{
    TempFolder folder;
    const fs::path target = folder / "tally";
    {
        durable::FileLock first(target);
        EXPECT_EQ(first.path(), folder / "tally.lock");
        EXPECT_TRUE(fs::exists(first.path()));
        try {
            durable::FileLock second(target, std::chrono::milliseconds(50));
            ADD_FAILURE() << "two holders at once";
        } catch (const durable::FileError &error) {
            EXPECT_EQ(error.code().value(), ETIMEDOUT) << error.what();
        }
    }
    EXPECT_FALSE(fs::exists(folder / "tally.lock"));
    durable::FileLock again(target, std::chrono::milliseconds(50));
    EXPECT_TRUE(fs::exists(again.path()));
}

// A target reached through a symbolic link is locked beside the file the
// link names, so every name for one file shares its lock; a folder that
// cannot hold the lock file fails with the reason.
TEST(FileLock, LockFileGoesBesideTheFileAWriteLandsIn)
{
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    fs::create_symlink(folder / "elsewhere" / "tally", folder / "tally");
    durable::FileLock held(folder / "tally");
    EXPECT_EQ(held.path(), folder / "elsewhere" / "tally.lock");
    EXPECT_THROW(durable::FileLock(folder / "elsewhere" / "tally", std::chrono::milliseconds(20)), durable::FileError);

    const fs::path notAFolder = folder.write("plain", "x");
    try {
        durable::FileLock nowhere(notAFolder / "tally");
        ADD_FAILURE() << "locked inside a plain file";
    } catch (const durable::FileError &error) {
        EXPECT_EQ(error.code().value(), ENOTDIR) << error.what();
    }
}

// Processes that read, change and write one file under the lock never lose
// each other's changes, though each removes the lock file as it leaves it.
TEST(FileLock, ProcessesTakingTurnsLoseNoChange)
{
    TempFolder folder;
    const fs::path counter = folder.write("counter", "0");
    constexpr int children = 4;
    constexpr int turns = 150;
    std::vector<pid_t> started;
    for (int child = 0; child < children; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int turn = 0; turn < turns; ++turn) {
                durable::FileLock lock(counter, std::chrono::seconds(30));
                const int value = std::stoi(testsupport::readFile(counter));
                durable::replaceFile(counter, std::to_string(value + 1));
            }
            ::_exit(0);
        }
        started.push_back(pid);
    }
    testsupport::expectEveryChildSucceeds(started);
    EXPECT_EQ(testsupport::readFile(counter), std::to_string(children * turns));
    EXPECT_FALSE(fs::exists(folder / "counter.lock"));
}

// A shared lock on a named file tells its holders apart from a newcomer that
// wants it alone; the last holder to leave removes the file.
TEST(LockNamedFile, SharedHoldersAndTheLastOneOut)
{
    TempFolder folder;
    const fs::path marker = folder / "running";
    durable::UniqueFd first = durable::lockNamedFile(marker, LOCK_SH);
    ASSERT_TRUE(first);
    durable::UniqueFd second = durable::lockNamedFile(marker, LOCK_SH);
    ASSERT_TRUE(second);
    EXPECT_FALSE(durable::lockNamedFile(marker, LOCK_EX | LOCK_NB));
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_FALSE(durable::releaseNamedFile(marker, std::move(first))) << "the second still holds it";
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_TRUE(durable::releaseNamedFile(marker, std::move(second)));
    EXPECT_FALSE(fs::exists(marker));
}

} // namespace
