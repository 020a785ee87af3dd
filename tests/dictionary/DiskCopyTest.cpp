#include "Mydict.h"
#include "diskcopy.h"
#include "FileSizeLimit.h"
#include "RecordFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using dicttest::listOf;
using dicttest::RecordingMessages;
using dicttest::records;
namespace fs = std::filesystem;

namespace {

const char *const notFound = "English.dic dictionary not found!";

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId &) const = default;
};

FileId fileId(const fs::path &file)
{
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return {info.st_dev, info.st_ino};
}

std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto &entry : fs::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DiskCopy : public ::testing::Test {
protected:
    fs::path ourPath() const { return wordCopyPath(copyFolder, list.list()); }

    testsupport::TempFolder temp;
    fs::path copyFolder = temp / "cache";
    dicttest::OwnedList list = listOf("bat\ncat\ndog\nzymurgy\n");
    RecordingMessages messages;
};

} // namespace

// A player's own file named English in the current folder is never read,
// replaced or deleted, even when the copy is kept in that very folder.
TEST_F(DiskCopy, LeavesAPlayersEnglishFileInTheCurrentFolderUntouched)
{
    const auto playersList = records({"BAT", "CAT", "XYZZY"});
    auto english = temp.write("English", playersList);
    auto before = fileId(english);
    auto previous = fs::current_path();
    fs::current_path(temp.path());
    {
        TDictn dictionary(list.list(), ".", messages);
        EXPECT_TRUE(dictionary.IsWord("cat"));
        EXPECT_FALSE(dictionary.IsWord("xyzzy"));
    }
    fs::current_path(previous);
    EXPECT_EQ(testsupport::readFile(english), playersList);
    EXPECT_EQ(fileId(english), before);
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"English"});
    EXPECT_TRUE(messages.shown.empty());
}

// A copy left by an earlier run that is byte for byte the list is used as it
// is, and goes with the run that ends last.
TEST_F(DiskCopy, ReusesAGoodLeftOverCopy)
{
    fs::create_directories(copyFolder);
    temp.write("cache/" + ourPath().filename().string(), list.bytes);
    auto leftOver = fileId(ourPath());
    {
        TDictn dictionary(list.list(), copyFolder, messages);
        EXPECT_EQ(dictionary.copyFile(), ourPath());
        EXPECT_EQ(fileId(ourPath()), leftOver);
        EXPECT_TRUE(dictionary.IsWord("zymurgy"));
    }
    EXPECT_TRUE(namesIn(copyFolder).empty());
}

// Anything at our path that is not exactly the list (cut short by a crash,
// altered, another list) is never answered from: a fresh copy replaces it.
TEST_F(DiskCopy, DoesNotTrustAStaleOrForeignFileAtItsPath)
{
    auto altered = list.bytes;
    altered[1 + 15] = 'K'; // CAT becomes KAT, same size
    const std::pair<const char *, std::string> cases[] = {
        {"cut short", list.bytes.substr(0, list.bytes.size() / 2)},
        {"same size, one byte changed", altered},
        {"longer", list.bytes + records({"ZZZ"})},
        {"another list", records({"BAT", "XYZZY"})},
        {"empty", ""},
    };
    fs::create_directories(copyFolder);
    for (const auto &[name, bytes] : cases) {
        temp.write("cache/" + ourPath().filename().string(), bytes);
        {
            TDictn dictionary(list.list(), copyFolder, messages);
            EXPECT_TRUE(dictionary.IsWord("cat")) << name;
            EXPECT_FALSE(dictionary.IsWord("xyzzy")) << name;
            EXPECT_FALSE(dictionary.IsWord("zzz")) << name;
            EXPECT_EQ(testsupport::readFile(ourPath()), list.bytes) << name;
        }
        EXPECT_TRUE(namesIn(copyFolder).empty()) << name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A link planted at our path is replaced, not followed: the file it points
// to is neither read nor written.
TEST_F(DiskCopy, DoesNotFollowALinkAtItsPath)
{
    const auto playersList = records({"XYZZY"});
    auto players = temp.write("players.rec", playersList);
    fs::create_directories(copyFolder);
    fs::create_symlink(players, ourPath());
    {
        TDictn dictionary(list.list(), copyFolder, messages);
        EXPECT_TRUE(dictionary.IsWord("dog"));
        EXPECT_FALSE(dictionary.IsWord("xyzzy"));
    }
    EXPECT_EQ(testsupport::readFile(players), playersList);
    EXPECT_TRUE(namesIn(copyFolder).empty());
}

// Two programs at once share one copy; the first to end leaves it for the
// other, the last deletes it. Run as two real processes.
TEST_F(DiskCopy, SharesOneCopyBetweenTwoProcessesAndTheLastDeletesIt)
{
    int started[2], release[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        {
            TDictn dictionary(list.list(), copyFolder, messages);
            char go = 0;
            if (dictionary.IsWord("cat") && ::write(started[1], "s", 1) == 1 && ::read(release[0], &go, 1) == 1)
                status = dictionary.IsWord("dog") ? 0 : 1;
        }
        ::_exit(status);
    }
    char signal = 0;
    ASSERT_EQ(::read(started[0], &signal, 1), 1);
    auto childsCopy = fileId(ourPath());
    {
        TDictn dictionary(list.list(), copyFolder, messages);
        EXPECT_EQ(fileId(ourPath()), childsCopy);
        ASSERT_EQ(::write(release[1], "e", 1), 1);
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(fs::exists(ourPath()));
        EXPECT_TRUE(dictionary.IsWord("bat"));
    }
    EXPECT_TRUE(namesIn(copyFolder).empty());
    for (int fd : {started[0], started[1], release[0], release[1]})
        ::close(fd);
}

// One component ending while another is starting up leaves neither without
// a copy, in any order.
TEST_F(DiskCopy, KeepsTheCopyWhileAnyComponentStillUsesIt)
{
    std::optional<TDictn> first(std::in_place, list.list(), copyFolder, messages);
    std::optional<TDictn> second(std::in_place, list.list(), copyFolder, messages);
    auto shared = fileId(ourPath());
    first.reset();
    ASSERT_TRUE(fs::exists(ourPath()));
    std::optional<TDictn> third(std::in_place, list.list(), copyFolder, messages);
    EXPECT_EQ(fileId(ourPath()), shared);
    second.reset();
    EXPECT_TRUE(third->IsWord("cat"));
    EXPECT_TRUE(fs::exists(ourPath()));
    third.reset();
    EXPECT_TRUE(namesIn(copyFolder).empty());
    EXPECT_TRUE(messages.shown.empty());
}

// The message keeps its text on the first line and names the copy's real
// path and the reason on the second.
void expectNotFoundNaming(const std::vector<std::string> &shown, const std::string &path, const std::string &reason)
{
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, shown[0].find('\n')), notFound);
    EXPECT_NE(shown[0].find('\n'), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(path), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(reason), std::string::npos) << shown[0];
}

// Without a built-in list there is nothing to copy: one message, no file,
// every word refused.
TEST_F(DiskCopy, ReportsAMissingListOnceAndRefusesEveryWord)
{
    TDictn dictionary(RecordList{}, copyFolder, messages);
    expectNotFoundNaming(messages.shown, copyFolder.string(), "no word list was built into the program");
    EXPECT_FALSE(dictionary.isOpen());
    EXPECT_FALSE(dictionary.IsWord("cat"));
    EXPECT_TRUE(namesIn(copyFolder).empty());
}

// A copy that cannot be written does not stop the program: one message,
// every word refused, nothing left behind.
TEST_F(DiskCopy, ReportsACopyThatCannotBeWrittenAndRefusesEveryWord)
{
    temp.write("a file", "not a folder");
    fs::create_directories(ourPath() / "in the way");
    const struct {
        fs::path folder;
        const char *reason;
    } cases[] = {{temp / "a file" / "cache", "Not a directory"}, {copyFolder, "not a regular file"}};
    for (const auto &[folder, reason] : cases) {
        RecordingMessages shown;
        TDictn dictionary(list.list(), folder, shown);
        expectNotFoundNaming(shown.shown, (folder / ourPath().filename()).string(), reason);
        EXPECT_FALSE(dictionary.IsWord("cat")) << folder;
    }
    EXPECT_EQ(namesIn(copyFolder), std::vector<std::string>{ourPath().filename().string()});
    EXPECT_EQ(namesIn(temp.path()), (std::vector<std::string>{"a file", "cache"}));
}

namespace {

class DefaultCopyFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : variables) {
            const char *value = std::getenv(name);
            saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < saved.size(); ++i)
            set(variables[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    static void set(const char *name, const char *value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    static constexpr const char *variables[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved;
    testsupport::TempFolder temp;
};

} // namespace

// The runtime folder when usable, then the cache folder, then ~/.cache.
TEST_F(DefaultCopyFolder, PrefersTheRuntimeFolderThenTheCache)
{
    const std::string runtime = temp.path().string();
    const std::string missing = (temp / "missing").string();
    // A folder that all users share, and one of another user, are not the
    // user's runtime folder: another user could block the copy there.
    const fs::path shared = temp / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path foreign = temp / "foreign";
    fs::create_directory(foreign);
    fs::permissions(foreign, fs::perms::owner_all);
    const bool canGiveAway = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0;
    const std::string sharedText = shared.string();
    const std::string foreignText = canGiveAway ? foreign.string() : sharedText;
    struct Case {
        const char *runtime;
        const char *cache;
        const char *home;
        fs::path expected;
    } cases[] = {
        {runtime.c_str(), "/c", "/h", temp / "quarnelsolo"},
        {missing.c_str(), "/c", "/h", "/c/quarnelsolo"},
        {sharedText.c_str(), "/c", "/h", "/c/quarnelsolo"},
        {foreignText.c_str(), "/c", "/h", "/c/quarnelsolo"},
        {"relative", "/c", "/h", "/c/quarnelsolo"},
        {nullptr, "/c", "/h", "/c/quarnelsolo"},
        {nullptr, nullptr, "/h", "/h/.cache/quarnelsolo"},
        {nullptr, "relative", "/h", "/h/.cache/quarnelsolo"},
        {nullptr, nullptr, nullptr, fs::path()},
    };
    for (const auto &c : cases) {
        set("XDG_RUNTIME_DIR", c.runtime);
        set("XDG_CACHE_HOME", c.cache);
        set("HOME", c.home);
        EXPECT_EQ(defaultWordCopyFolder(), c.expected)
            << (c.runtime ? c.runtime : "-") << ' ' << (c.cache ? c.cache : "-") << ' ' << (c.home ? c.home : "-");
    }
}

// A copy cut short, overwritten or grown while the game runs is noticed at
// the next lookup: it is written again when it can be, otherwise the lookup
// goes on with the list in memory. Either way the player is told once, and
// every answer stays right.
TEST_F(DiskCopy, ACopyDamagedWhileInUseIsWrittenAgainOrLeftForTheListInMemory)
{
    const auto overwrite = [](const fs::path &file, std::size_t at, const std::string &bytes) {
        std::FILE *stream = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(stream, nullptr);
        std::fseek(stream, static_cast<long>(at), SEEK_SET);
        std::fwrite(bytes.data(), 1, bytes.size(), stream);
        std::fclose(stream);
    };
    const struct {
        const char *what;
        std::function<void(const fs::path &)> damage;
    } damages[] = {
        {"cut to one record", [](const fs::path &file) { fs::resize_file(file, 15); }},
        {"cut to nothing", [](const fs::path &file) { fs::resize_file(file, 0); }},
        {"overwritten in place",
         [&](const fs::path &file) {
             overwrite(file, 0, records({"AAA", "AAB", "AAC", "AAD"}));
         }},
        {"grown by a record", [&](const fs::path &file) { overwrite(file, fs::file_size(file), records({"ZZZ"})); }},
    };
    for (const auto &[what, damage] : damages) {
        for (const bool writable : {true, false}) {
            SCOPED_TRACE(std::string(what) + (writable ? ", written again" : ", in memory"));
            RecordingMessages shown;
            TDictn dictionary(list.list(), copyFolder, shown);
            ASSERT_TRUE(dictionary.IsWord("cat"));
            // A change in the same clock tick as the copy's writing would keep
            // its change time; real damage comes later than that.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            damage(ourPath());
            {
                std::optional<testsupport::FileSizeLimit> fullDisk;
                if (!writable)
                    fullDisk.emplace(16);
                for (int round = 0; round < 2; ++round) {
                    EXPECT_TRUE(dictionary.IsWord("bat"));
                    EXPECT_TRUE(dictionary.IsWord("zymurgy"));
                    EXPECT_FALSE(dictionary.IsWord("aaa"));
                    EXPECT_FALSE(dictionary.IsWord("cow"));
                }
            }
            ASSERT_EQ(shown.shown.size(), 1u);
            EXPECT_NE(shown.shown[0].find(ourPath().string()), std::string::npos) << shown.shown[0];
            EXPECT_NE(shown.shown[0].find(writable ? "written again" : "word list in memory"), std::string::npos)
                << shown.shown[0];
            EXPECT_EQ(dictionary.searchesInMemory(), !writable);
            if (writable) {
                EXPECT_EQ(testsupport::readFile(ourPath()), list.bytes) << "the copy is whole again";
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                damage(ourPath());
                EXPECT_TRUE(dictionary.IsWord("dog"));
                EXPECT_EQ(shown.shown.size(), 1u) << "told once, however often it happens";
            } else {
                EXPECT_TRUE(namesIn(copyFolder).empty()) << "the damaged copy is not left behind";
            }
        }
    }
}

// A list that also stands in a file (as the built-in one does in the program
// file) is copied from there by the system; whatever is wrong with that file
// (missing, cut short, other bytes at the offset) the copy is still exact,
// written from the list in memory instead.
TEST_F(DiskCopy, ACopyFromTheListsFileIsExactOrWrittenFromMemory)
{
    const std::string prefix = "some leading bytes ";
    struct Case {
        const char *name;
        std::optional<std::string> fileContent; // none: no file at all
    } const cases[] = {
        {"the records at their offset", prefix + list.bytes + "trailing"},
        {"no such file", std::nullopt},
        {"the file ends inside the records", prefix + list.bytes.substr(0, list.bytes.size() / 2)},
        {"other bytes at the offset", prefix + std::string(list.bytes.size(), ' ')},
    };
    for (const Case &c : cases) {
        const fs::path source = temp / "program";
        fs::remove(source);
        if (c.fileContent)
            temp.write("program", *c.fileContent);
        RecordList stored = list.list();
        stored.storedAt = RecordFileRange{source, prefix.size()};
        {
            TDictn dictionary(stored, copyFolder, messages);
            EXPECT_TRUE(messages.shown.empty()) << c.name;
            EXPECT_EQ(testsupport::readFile(wordCopyPath(copyFolder, stored)), list.bytes) << c.name;
            EXPECT_TRUE(dictionary.IsWord("zymurgy")) << c.name;
        }
        EXPECT_FALSE(fs::exists(wordCopyPath(copyFolder, stored))) << c.name << ": copy left behind";
    }
}
