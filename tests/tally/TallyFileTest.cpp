#include "BrisvaneStrgrid.h"
#include "LZRW1.h"
#include "TallyFile.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>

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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    bool failed = false;
    try {
        TallyFile(tallyPath).save(bigger);
    } catch (const std::system_error &) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);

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

} // namespace
