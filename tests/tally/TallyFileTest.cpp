#include "BrisvaneStrgrid.h"
#include "LZRW1.h"
#include "TallyFile.h"
#include "ChildProcesses.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempFolder;

namespace {

std::string packed(std::string_view text)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    return codec.CompressMemory(text);
}

std::set<std::string> filesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TallyBook playedBook()
{
    TallyBook book;
    book.addtomineincrease(1);
    book.addtomineset(3, 39, "QUIZ");
    book.checkscore(57, "Guest", "3/14/24");
    return book;
}

class TallyFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path tallyPath = folder / "quarnelsolotally.tld";
};

// The file is a fast-method container of the grid text; saving leaves no
// other file behind and touches none that was there.
TEST_F(TallyFileTest, SaveThenLoadGivesTheSameTally)
{
    folder.write("temp.txt", "not the tally's");
    const TallyBook book = playedBook();
    TallyFile(tallyPath).save(book);

    Tlzrw1 codec;
    EXPECT_EQ(codec.DecompressMemory(readFile(tallyPath)), book.saveText());
    EXPECT_EQ(readFile(tallyPath).substr(0, 4), "WRZL");
    EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{"quarnelsolotally.tld", "temp.txt"}));
    EXPECT_EQ(readFile(folder / "temp.txt"), "not the tally's");

    TallyBook restored;
    TallyFile file(tallyPath);
    EXPECT_TRUE(file.load(restored));
    EXPECT_EQ(restored.grid(), book.grid());
    EXPECT_FALSE(file.wasUnreadable());
}

// No file is no error: the book stays the empty tally.
TEST_F(TallyFileTest, MissingFileLoadsNothing)
{
    TallyBook book;
    TallyFile file(tallyPath);
    EXPECT_FALSE(file.load(book));
    EXPECT_EQ(book.grid(), TallyBook().grid());
    EXPECT_FALSE(file.wasUnreadable());
    EXPECT_THROW(readTally(tallyPath), ELzrw1Exception) << "readTally itself wants the file";
}

// A file that cannot be read fails with the container's or the grid text's
// exact message and leaves the book as it was.
TEST_F(TallyFileTest, UnreadableFileFailsWithTheExactMessage)
{
    struct Case {
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"garbage!", tallyPath.string() + " : Lzrw1 decompression : this file has no valid header !"},
        {packed("nine\r\n12\r\n"), "Invalid numeric input"},
        {packed("9\r\n12\r\n").substr(0, 9), "Lzrw1 : Error reading from input file : " + tallyPath.string()},
    };
    for (const Case &c : cases) {
        folder.write("quarnelsolotally.tld", c.bytes);
        TallyBook book = playedBook();
        TallyFile file(tallyPath);
        try {
            file.load(book);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::exception &error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_TRUE(file.wasUnreadable());
        EXPECT_EQ(book.grid(), playedBook().grid());
    }
}

// Before the save replaces an unreadable file, a copy of it is kept under
// the first free backup name; an earlier backup is never overwritten.
TEST_F(TallyFileTest, UnreadableFileIsKeptUnderAFreeBackupName)
{
    folder.write("quarnelsolotally.tld", "garbage!");
    folder.write("quarnelsolotally.tld.unreadable", "an older one");
    TallyBook book;
    TallyFile file(tallyPath);
    EXPECT_THROW(file.load(book), ELzrw1Exception);
    book.addtomineincrease(1);
    file.save(book);

    EXPECT_EQ(readFile(folder / "quarnelsolotally.tld.unreadable"), "an older one");
    EXPECT_EQ(readFile(folder / "quarnelsolotally.tld.unreadable.2"), "garbage!");
    EXPECT_EQ(readTally(tallyPath).statisticText(1), "1");
    EXPECT_EQ(filesIn(folder.path()).size(), 3u);

    file.save(book);
    EXPECT_EQ(filesIn(folder.path()).size(), 3u) << "a readable file needs no second backup";
    EXPECT_EQ(TallyFile::backupName(tallyPath), folder / "quarnelsolotally.tld.unreadable.3");
}

// A save that fails half way (the disk refuses more bytes) leaves the
// earlier tally file as it was and no file of its own. A file-size limit
// makes the write fail even for root.
TEST_F(TallyFileTest, FailedSaveLeavesTheEarlierFileAsItWas)
{
    TallyFile(tallyPath).save(playedBook());
    const std::string before = readFile(tallyPath);

    TallyBook bigger = playedBook();
    for (int place = 1; place <= 10; ++place)
        bigger.checkscore(100 + place, "a long name " + std::to_string(place), "12/31/2099");
    bool failed = false;
    {
        testsupport::FileSizeLimit fullDisk(16);
        ASSERT_TRUE(fullDisk.isActive());
        try {
            TallyFile(tallyPath).save(bigger);
        } catch (const std::system_error &) {
            failed = true;
        }
    }

    EXPECT_TRUE(failed);
    EXPECT_EQ(readFile(tallyPath), before);
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"quarnelsolotally.tld"});
}

// A folder that cannot hold the file (here: it is a regular file) fails the
// save with an error and creates nothing.
TEST_F(TallyFileTest, SaveIntoAFolderThatIsAFileFails)
{
    const fs::path notAFolder = folder.write("settings", "a plain file");
    EXPECT_THROW(TallyFile(notAFolder / "quarnelsolotally.tld").save(playedBook()), std::system_error);
    EXPECT_EQ(readFile(notAFolder), "a plain file");
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"settings"});
}

// Damaged files that used to hang or run away: each is refused at once with
// a clear message, put aside, and the next save writes a good file.
TEST_F(TallyFileTest, DamagedFilesAreRefusedQuicklyAndPutAside)
{
    const std::string claimsHugeGrid = packed("2147483647\r\n2147483647\r\n");
    std::string claimsTwoMiB = packed("9\r\n12\r\n");
    claimsTwoMiB[4] = 0, claimsTwoMiB[5] = 0, claimsTwoMiB[6] = 0x20, claimsTwoMiB[7] = 0;
    const struct {
        const char *name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"grid of 2^31-1 x 2^31-1 cells", claimsHugeGrid, "Grid too large: 2147483647 x 1 cells, at most 4096 in all"},
        {"declared length of 2 MiB", claimsTwoMiB,
         tallyPath.string()
             + " : Lzrw1 decompression : the header claims 2097152 bytes, more than the 1048576 this "
               "reader takes !"},
    };
    EXPECT_LT(claimsHugeGrid.size(), 40u);
    for (const auto &c : cases) {
        folder.write("quarnelsolotally.tld", c.bytes);
        TallyBook book;
        TallyFile file(tallyPath);
        try {
            file.load(book);
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::exception &error) {
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
        EXPECT_EQ(readFile(file.keptAs()), c.bytes) << c.name;
        file.save(playedBook());
        EXPECT_EQ(readTally(tallyPath).grid(), playedBook().grid()) << c.name;
        EXPECT_LT(fs::file_size(tallyPath), 1000u) << c.name;
        fs::remove(file.keptAs());
    }
}

// What cannot even be copied (a FIFO, a folder, a link to a device or to
// nothing, a file nobody may read) is renamed aside, and recording goes on.
TEST_F(TallyFileTest, FilesThatCannotBeCopiedAreRenamedAside)
{
    const struct {
        const char *name;
        std::function<void()> make;
        fs::file_type kept;
    } cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(tallyPath.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"folder", [&] { fs::create_directory(tallyPath); }, fs::file_type::directory},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", tallyPath); }, fs::file_type::symlink},
        {"dangling link", [&] { fs::create_symlink(folder / "nowhere", tallyPath); }, fs::file_type::symlink},
        {"link to itself", [&] { fs::create_symlink(tallyPath.filename(), tallyPath); }, fs::file_type::symlink},
        {"mode 000",
         [&] {
             folder.write("quarnelsolotally.tld", "garbage!");
             fs::permissions(tallyPath, fs::perms::none);
         },
         fs::file_type::regular},
    };
    for (const auto &c : cases) {
        c.make();
        ::alarm(20); // a hang ends the test program
        TallyBook book;
        TallyFile file(tallyPath);
        EXPECT_ANY_THROW(file.load(book)) << c.name;
        ::alarm(0);
        ASSERT_FALSE(file.keptAs().empty()) << c.name << ": " << file.notRecording();
        EXPECT_EQ(fs::symlink_status(file.keptAs()).type(), c.kept) << c.name;
        EXPECT_TRUE(file.recording());
        EXPECT_NE(file.asideNote().find(file.keptAs().string()), std::string::npos) << file.asideNote();
        file.save(playedBook());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tallyPath))) << c.name;
        EXPECT_EQ(readTally(tallyPath).grid(), playedBook().grid()) << c.name;
        fs::remove(tallyPath);
        fs::remove_all(file.keptAs());
    }
}

// Where even the rename fails, the player is told at start-up that games will
// not be recorded, with the path and the reason, and no save overwrites the
// file. A backup name longer than the system allows makes the rename fail,
// also for root.
TEST_F(TallyFileTest, FileThatCannotBePutAsideStopsRecordingAndSaysWhy)
{
    const fs::path longName = folder / (std::string(250, 't') + ".tld");
    folder.write(longName.filename().string(), "garbage!");
    TallyBook book;
    TallyFile file(longName);
    EXPECT_ANY_THROW(file.load(book));
    EXPECT_FALSE(file.recording());
    EXPECT_TRUE(file.keptAs().empty());
    EXPECT_NE(file.notRecording().find("Games will not be recorded"), std::string::npos);
    EXPECT_NE(file.notRecording().find(longName.string()), std::string::npos);
    EXPECT_NE(file.notRecording().find("File name too long"), std::string::npos) << file.notRecording();
    EXPECT_THROW(file.save(playedBook()), std::system_error);
    EXPECT_EQ(readFile(longName), "garbage!");
}

// A tally kept elsewhere through a symbolic link stays a link: saves write
// the file it names.
TEST_F(TallyFileTest, SaveWritesThroughASymbolicLink)
{
    const fs::path elsewhere = folder / "synced" / "tally.tld";
    fs::create_directory(elsewhere.parent_path());
    fs::create_symlink(elsewhere, tallyPath);
    TallyFile(tallyPath).save(playedBook());
    EXPECT_TRUE(fs::is_symlink(tallyPath));
    EXPECT_EQ(readTally(elsewhere).grid(), playedBook().grid());
    TallyBook more = playedBook();
    more.addtomineincrease(1);
    TallyFile(tallyPath).save(more);
    EXPECT_TRUE(fs::is_symlink(tallyPath));
    EXPECT_EQ(readTally(elsewhere).statisticText(1), "2");
}

// Temporary files that killed saves left behind are cleared on the next
// load; one that a running save still holds, and files not of this pattern,
// are not. The folder may be the player's own, so a name that only looks
// like an old temporary name (".backup" has six letters, as the random part
// had) is never taken for one.
TEST_F(TallyFileTest, LoadClearsTemporaryFilesOfKilledSaves)
{
    folder.write("quarnelsolotally.tld.partial-Ab12Cd", "half a save");
    folder.write("quarnelsolotally.tld.Qx81zP", "half a save, older style");
    folder.write("quarnelsolotally.tld.partial-notours", "player's own");
    folder.write("quarnelsolotally.tld.backup", "player's own");
    const fs::path held = folder.write("quarnelsolotally.tld.partial-Held12", "being written");
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    TallyBook book;
    TallyFile(tallyPath).load(book);
    ::close(fd);
    EXPECT_EQ(filesIn(folder.path()),
              (std::set<std::string>{"quarnelsolotally.tld.partial-notours", "quarnelsolotally.tld.backup",
                                     "quarnelsolotally.tld.Qx81zP", "quarnelsolotally.tld.partial-Held12"}));
}

// Two copies of the game on one tally: each reads it at start, plays and
// saves; no save costs the other copy's games, and each save hands back the
// tally as written, the other's games in it.
TEST_F(TallyFileTest, TwoCopiesOnOneFileKeepBothCopiesGames)
{
    TallyFile first(tallyPath), second(tallyPath);
    TallyBook one, two;
    EXPECT_FALSE(first.load(one));
    EXPECT_FALSE(second.load(two));
    const auto play = [](TallyBook &book, int total, const std::string &name) {
        book.addtomineincrease(TallyBook::GamesStarted);
        book.checkscore(total, name, "1/3/27");
    };
    play(one, 120, "One");
    one = first.save(one);
    play(two, 90, "Two");
    two = second.save(two);
    EXPECT_EQ(two.nameText(1), "One");
    EXPECT_EQ(two.nameText(2), "Two");
    EXPECT_EQ(two.newestPlace(), 2);
    play(one, 200, "One");
    one = first.save(one);

    const TallyBook kept = readTally(tallyPath);
    EXPECT_EQ(kept.statisticText(TallyBook::GamesStarted), "3");
    EXPECT_EQ(kept.nameText(1), "One");
    EXPECT_EQ(kept.score(1), 200);
    EXPECT_EQ(kept.score(2), 120);
    EXPECT_EQ(kept.nameText(3), "Two");
    EXPECT_EQ(one.grid(), kept.grid());
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"quarnelsolotally.tld"}) << "no lock file stays";
}

// Copies in processes of their own, saving after every game at the same
// time: the file ends with every game of every copy.
TEST_F(TallyFileTest, CopiesSavingAtOnceLoseNoGame)
{
    constexpr int copies = 3;
    constexpr int games = 3;
    std::vector<pid_t> started;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TallyFile file(tallyPath);
            TallyBook book;
            try {
                file.load(book);
                for (int game = 0; game < games; ++game) {
                    book.addtomineincrease(TallyBook::GamesStarted);
                    book.checkscore(100 * copy + game, "copy" + std::to_string(copy), "1/3/27");
                    book = file.save(book);
                }
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        started.push_back(pid);
    }
    testsupport::expectEveryChildSucceeds(started);
    const TallyBook kept = readTally(tallyPath);
    EXPECT_EQ(kept.statisticText(TallyBook::GamesStarted), std::to_string(copies * games));
    std::multiset<int> totals;
    for (int place = 1; place <= TallyBook::Places; ++place)
        totals.insert(kept.score(place));
    std::multiset<int> expected{TallyBook::EmptyScore};
    for (int copy = 0; copy < copies; ++copy)
        for (int game = 0; game < games; ++game)
            expected.insert(100 * copy + game);
    EXPECT_EQ(totals, expected);
}

} // namespace
