#include "DurableFile.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempFolder;

namespace {

std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const fs::path &file)
{
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// A new file gets the mode asked for; a file that exists keeps its own; no
// other file is left in the folder.
TEST(ReplaceFile, WritesTheBytesAndKeepsAnExistingMode)
{
    TempFolder folder;
    durable::replaceFile(folder / "a", "first", 0640);
    EXPECT_EQ(readFile(folder / "a"), "first");
    EXPECT_EQ(modeOf(folder / "a"), 0640u);
    ::chmod((folder / "a").c_str(), 0604);
    durable::replaceFile(folder / "a", "second", 0600);
    EXPECT_EQ(readFile(folder / "a"), "second");
    EXPECT_EQ(modeOf(folder / "a"), 0604u);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"a"});
}

// A write that the disk refuses half way (a file-size limit stands in for a
// full disk, and works for root) fails, and the old file stays whole.
TEST(ReplaceFile, RefusedWriteLeavesTheOldFile)
{
    TempFolder folder;
    folder.write("a", "old");
    bool failed = false;
    {
        testsupport::FileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.isActive());
        try {
            durable::replaceFile(folder / "a", std::string(1000, 'n'));
        } catch (const durable::FileError &error) {
            failed = error.code().value() == EFBIG;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(readFile(folder / "a"), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"a"});
}

// A symbolic link stays a link, also one to a file that does not exist yet
// and a chain of links; the file at the end is written.
TEST(ReplaceFile, WritesThroughSymbolicLinks)
{
    TempFolder folder;
    fs::create_directory(folder / "real");
    fs::create_symlink(folder / "real" / "target", folder / "link1");
    fs::create_symlink("link1", folder / "link2");
    durable::replaceFile(folder / "link2", "through");
    EXPECT_TRUE(fs::is_symlink(folder / "link2"));
    EXPECT_TRUE(fs::is_symlink(folder / "link1"));
    EXPECT_EQ(readFile(folder / "real" / "target"), "through");
    EXPECT_EQ(durable::writeTarget(folder / "link2"), folder / "real" / "target");
}

// What is not a regular file is never replaced.
TEST(ReplaceFile, RefusesWhatIsNotARegularFile)
{
    TempFolder folder;
    fs::create_directory(folder / "dir");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_THROW(durable::replaceFile(folder / "dir", "x"), durable::FileError);
    EXPECT_THROW(durable::replaceFile(folder / "fifo", "x"), durable::FileError);
    EXPECT_TRUE(fs::is_directory(folder / "dir"));
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
}

// A pending file that is never committed leaves nothing behind.
TEST(PendingFile, DroppedWithoutCommitLeavesNothing)
{
    TempFolder folder;
    folder.write("a", "old");
    {
        durable::PendingFile next(folder / "a");
        next.write("new");
        EXPECT_EQ(namesIn(folder.path()).size(), 2u);
    }
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"a"});
    EXPECT_EQ(readFile(folder / "a"), "old");
}

// Reading takes only a regular file, never waits on a FIFO, and stops at the
// bound.
TEST(ReadRegularFile, TakesOnlyRegularFilesUpToTheBound)
{
    TempFolder folder;
    folder.write("a", "12345");
    EXPECT_EQ(durable::readRegularFile(folder / "a", 5), "12345");
    const auto errorOf = [](const fs::path &file, std::size_t bound) {
        try {
            durable::readRegularFile(file, bound);
        } catch (const durable::FileError &error) {
            return error.code().value();
        }
        return 0;
    };
    EXPECT_EQ(errorOf(folder / "a", 4), EFBIG);
    EXPECT_EQ(errorOf(folder / "absent", 4), ENOENT);
    fs::create_directory(folder / "dir");
    EXPECT_NE(errorOf(folder / "dir", 4), 0);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    ::alarm(20); // a hang ends the test program
    EXPECT_EQ(errorOf(folder / "fifo", 4), EINVAL);
    ::alarm(0);
}

// Only temporary files that are provably left over go: the right name, a
// regular file of this user, held by no writer. Old-style names only where
// asked for.
TEST(ClearLeftovers, RemovesOnlyWhatIsProvablyLeftOver)
{
    TempFolder folder;
    const fs::path target = folder / "words.rec";
    folder.write("words.rec.partial-Ab12Cd", "left over");
    folder.write("words.rec.Qx81zP", "left over, old style");
    folder.write("words.rec.partial-toolong", "not ours");
    folder.write("other.rec.partial-Ab12Cd", "another file's");
    fs::create_directory(folder / "words.rec.partial-Dir123");
    const fs::path held = folder.write("words.rec.partial-Held12", "being written");
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const fs::path foreign = folder.write("words.rec.partial-Usr123", "another user's");
    const bool chowned = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0;

    EXPECT_EQ(durable::clearLeftovers(target), chowned ? 1 : 2);
    EXPECT_FALSE(fs::exists(folder / "words.rec.partial-Ab12Cd"));
    EXPECT_TRUE(fs::exists(folder / "words.rec.Qx81zP"));
    EXPECT_EQ(durable::clearLeftovers(target, true), 1);
    EXPECT_FALSE(fs::exists(folder / "words.rec.Qx81zP"));
    ::close(fd);
    std::set<std::string> expected{"words.rec.partial-toolong", "other.rec.partial-Ab12Cd", "words.rec.partial-Dir123",
                                   "words.rec.partial-Held12"};
    if (chowned)
        expected.insert("words.rec.partial-Usr123");
    EXPECT_EQ(namesIn(folder.path()), expected);
}

} // namespace
