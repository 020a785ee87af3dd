// The update's steps on disk, as the game takes them: whether a program
// belongs to the system, and what a kill at any step leaves behind.
#include "DurableFile.h"
#include "ExecutableSwap.h"
#include "InstallerFile.h"
#include "MinisignKeys.h"
#include "MinisignVerifier.h"
#include "SystemInstall.h"
#include "UpdateRules.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace us = updateservice;

TEST(SystemInstall, ProgramsOfTheSystemOrOfOthersAreNeverOurs)
{
    testsupport::TempFolder folder;
    const fs::path lists = folder / "dpkg-info";
    fs::create_directories(lists);
    fs::create_directories(folder / "game");
    const fs::path program = folder.write("game/quarnelsolo", "program");
    folder.write("dpkg-info/other.list", "/.\n/usr\n/usr/games/other\n");
    const fs::path linked = folder / "game" / "shell";
    fs::create_symlink("/usr/bin/env", linked);
    const uid_t me = ::geteuid();

    struct Case {
        const char *what;
        fs::path program;
        SystemInstallProbe probe;
        bool system;
    } const cases[] = {
        {"our own copy", program, {{"/usr", "/opt"}, lists, me}, false},
        {"the packaged game", "/usr/games/quarnelsolo", {{"/usr", "/opt"}, lists, me}, true},
        {"under /usr/local", "/usr/local/bin/quarnelsolo", {{"/usr", "/opt"}, lists, me}, true},
        {"under /opt", "/opt/quarnelsolo/quarnelsolo", {{"/usr", "/opt"}, lists, me}, true},
        {"a link into /usr", linked, {{"/usr", "/opt"}, lists, me}, true},
        {"a folder of the system", program, {{folder.path()}, lists, me}, true},
        {"another user's folder", program, {{"/usr", "/opt"}, lists, me + 1}, true},
        {"a program that is not there", folder / "game" / "missing", {{"/usr", "/opt"}, lists, me}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(installedForSystem(c.program, c.probe), c.system) << c.what;

    // A package that lists the program owns it, wherever it lies.
    folder.write("dpkg-info/quarnelsolo.list", "/.\n/srv\n" + program.string() + "\n");
    EXPECT_TRUE(installedForSystem(program, {{"/usr", "/opt"}, lists, me}));
    EXPECT_FALSE(inSystemPlace(program, {{"/usr", "/opt"}, lists, me})) << "the quick rules know no packages";
    folder.write("dpkg-info/quarnelsolo.list", "/.\n" + program.string() + ".old\n");
    EXPECT_FALSE(installedForSystem(program, {{"/usr", "/opt"}, lists, me}));

    // The system's own package lists, with no folder rule to help: a program
    // of a package is found there.
    if (fs::exists("/var/lib/dpkg/info/coreutils.list")) {
        EXPECT_TRUE(installedForSystem("/usr/bin/env", {{}, "/var/lib/dpkg/info", me}));
    }
}

TEST(SystemInstall, RootDoesNotTakeAnotherUsersFolder)
{
    testsupport::TempFolder folder;
    fs::create_directories(folder / "game");
    const fs::path program = folder.write("game/quarnelsolo", "program");
    const SystemInstallProbe probe{{"/usr", "/opt"}, folder / "none", ::geteuid()};
    EXPECT_FALSE(installedForSystem(program, probe));
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the folder away; the injected user covers the rule above";
    ASSERT_EQ(::chown((folder / "game").c_str(), 65534, 65534), 0);
    EXPECT_TRUE(installedForSystem(program, probe)) << "root may write there, but the folder is another user's";
    ASSERT_EQ(::chown((folder / "game").c_str(), 0, 0), 0);
    ASSERT_EQ(::chown(program.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(installedForSystem(program, probe)) << "the program is another user's";
}

// Runs the update's steps on disk up to one, in a child that is then killed
// outright: no destructor, no clean-up.
class KilledUpdate : public ::testing::Test {
protected:
    enum class Step { signature, download, verify, swap };

    void SetUp() override
    {
        fs::create_directories(folder / "release");
        fs::create_directories(folder / "game");
        program = folder.write("game/quarnelsolo", "#!/bin/sh\necho old program\n");
        fs::permissions(program, fs::perms::owner_all);
        installer = folder.write("release/qnssetup.run", "#!/bin/sh\necho installer\n");
        testsupport::signWithMinisign(testsupport::makerKey(), installer, false,
                                      "game=quarnelsolo version=1.0.4 file=qnssetup.run");
    }

    [[noreturn]] void runUntilKilled(Step last)
    {
        const auto stopAfter = [last](Step step) {
            if (step == last)
                std::raise(SIGKILL);
        };
        const minisign::TrustedSignature signature = minisign::checkSignature(
            testsupport::makerKey().publicLine, testsupport::readFile(installer.string() + us::signatureSuffix));
        if (!signature.valid())
            ::_exit(3);
        stopAfter(Step::signature);
        const fs::path target = folder / "game" / "qnssetup.run";
        auto *file = new InstallerFile; // never deleted: the kill comes first
        const std::string bytes = testsupport::readFile(installer);
        if (!file->create(target) || !file->write(bytes.data(), bytes.size() / 2))
            ::_exit(4);
        stopAfter(Step::download);
        const std::size_t half = bytes.size() / 2;
        if (!file->write(bytes.data() + half, bytes.size() - half)
            || !minisign::verifyFile(signature, file->descriptor(), us::installerLimit).valid)
            ::_exit(5);
        stopAfter(Step::verify);
        if (!file->install() || !(new ExecutableSwap(program))->keepBackup())
            ::_exit(6);
        stopAfter(Step::swap);
        ::_exit(7);
    }

    std::string startProgram()
    {
        std::string output;
        std::FILE *run = ::popen(program.c_str(), "r");
        if (!run)
            return "not started";
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, run))
            output += buffer;
        return ::pclose(run) == 0 ? output : "failed: " + output;
    }

    std::vector<std::string> gameFolder()
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder / "game"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder folder;
    fs::path program;
    fs::path installer;
};

TEST_F(KilledUpdate, AKillAtAnyStepLeavesAProgramThatStarts)
{
    struct Case {
        Step step;
        std::vector<std::string> left;           // the game folder after the kill
        std::vector<std::string> afterNextStart; // and after the next start's sweep
    } const cases[] = {
        {Step::signature, {"quarnelsolo"}, {"quarnelsolo"}},
        {Step::download, {"qnssetup.run.partial-*", "quarnelsolo"}, {"quarnelsolo"}},
        {Step::verify, {"qnssetup.run.partial-*", "quarnelsolo"}, {"quarnelsolo"}},
        {Step::swap,
         {"qnssetup.run", "quarnelsolo", "quarnelsolo.BAK"},
         {"qnssetup.run", "quarnelsolo", "quarnelsolo.BAK"}},
    };
    for (const Case &c : cases) {
        const int which = static_cast<int>(c.step);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            runUntilKilled(c.step);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << which << " ended with " << status;

        EXPECT_EQ(startProgram(), "old program\n") << which;
        std::vector<std::string> left = gameFolder();
        for (std::string &name : left) {
            if (name.starts_with("qnssetup.run.partial-"))
                name = "qnssetup.run.partial-*";
        }
        EXPECT_EQ(left, c.left) << which;
        InstallerFile::sweep(folder / "game" / "qnssetup.run");
        EXPECT_EQ(gameFolder(), c.afterNextStart) << which;
        EXPECT_EQ(startProgram(), "old program\n") << which;

        // The next update starts from a clean folder.
        fs::remove(folder / "game" / "qnssetup.run");
        fs::remove(folder / "game" / "quarnelsolo.BAK");
    }
}

} // namespace
