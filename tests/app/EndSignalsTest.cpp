// The real game process, ended the ways a desktop session ends it: logout
// and shutdown (SIGTERM), a closed terminal (SIGHUP), Ctrl+C (SIGINT) and a
// display that goes away. Each must end like closing the window: settings
// and tally written, the word copy removed.
#include "TallyFile.h"
#include "TempFolder.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

pid_t spawn(std::vector<std::string> argv, const std::vector<std::string> &extraEnvironment)
{
    std::vector<std::string> environment = extraEnvironment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const std::string &extra : extraEnvironment)
            replaced = replaced || extra.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            environment.push_back(text);
    }
    std::vector<char *> args, envp;
    for (std::string &arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// The exit status, or nothing when the process is still running after the
// wait (it is then killed).
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

bool isEmptyFolder(const fs::path &folder)
{
    std::error_code error;
    return fs::is_empty(folder, error) && !error;
}

// False also while the folder does not exist yet.
bool holdsEntries(const fs::path &folder)
{
    std::error_code error;
    return !fs::is_empty(folder, error) && !error;
}

// The socket the game announces its readiness on (NOTIFY_SOCKET): one
// datagram "READY=1" once its window is shown and its event loop runs.
class ReadySocket {
public:
    explicit ReadySocket(const fs::path &path) : path(path)
    {
        fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~ReadySocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ReadySocket(const ReadySocket &) = delete;
    ReadySocket &operator=(const ReadySocket &) = delete;

    std::string environment() const { return "NOTIFY_SOCKET=" + path.string(); }

    // True when "READY=1" came within the limit.
    bool waitForReady(std::chrono::seconds limit) const
    {
        if (!bound)
            return false;
        pollfd watch{fd, POLLIN, 0};
        if (::poll(&watch, 1, static_cast<int>(std::chrono::milliseconds(limit).count())) != 1)
            return false;
        char notice[64] = {};
        const ssize_t size = ::recv(fd, notice, sizeof notice - 1, 0);
        return size > 0 && std::string(notice, static_cast<std::size_t>(size)) == "READY=1";
    }

private:
    fs::path path;
    int fd = -1;
    bool bound = false;
};

class GameEnding : public ::testing::Test {
protected:
    GameEnding()
    {
        fs::create_directory(config);
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }

    pid_t startGame(const std::vector<std::string> &environment)
    {
        std::vector<std::string> all = environment;
        all.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        // The start-up update check stays on loopback (nothing listens there).
        all.push_back("QUARNELSOLO_SERVICE_URL=http://127.0.0.1:9/");
        all.push_back(ready.environment());
        return spawn({QS_GAME, "--config-dir", config.string()}, all);
    }

    // The word copy appears while the main window is built.
    bool started() const
    {
        return waitUntil([&] { return holdsEntries(runtime / "quarnelsolo"); }, 30s);
    }

    void expectNormalEnd(const char *how) const
    {
        EXPECT_TRUE(fs::exists(config / "quarnelsolo.ini")) << how << ": settings not written";
        EXPECT_TRUE(fs::exists(config / "quarnelsolotally.tld")) << how << ": tally not written";
        EXPECT_TRUE(isEmptyFolder(runtime / "quarnelsolo")) << how << ": word copy left behind";
    }

    testsupport::TempFolder temp;
    fs::path config = temp / "config";
    fs::path runtime = temp / "runtime";
    ReadySocket ready{temp / "ready"};
};

class EndingSignal : public GameEnding, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, EndsTheGameLikeClosingItsWindow)
{
    const pid_t game = startGame({"QT_QPA_PLATFORM=offscreen"});
    ASSERT_GT(game, 0);
    ASSERT_TRUE(started());
    // The signal meets the running game rather than its construction (a test
    // of its own below).
    ASSERT_TRUE(ready.waitForReady(30s)) << "the game never said it was ready";
    ::kill(game, GetParam());
    const auto status = waitForExit(game, 30s);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_EQ(*status, 0);
    expectNormalEnd(strsignal(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LogoutShutdownTerminal, EndingSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto &info) { return std::string(sigabbrev_np(info.param)); });

// A signal while the start-up message box is still open (here the tally path
// holds a FIFO, which is put aside and reported) ends the game normally too.
TEST_F(GameEnding, SignalDuringTheStartUpMessageEndsNormally)
{
    ASSERT_EQ(::mkfifo((config / "quarnelsolotally.tld").c_str(), 0600), 0);
    const pid_t game = startGame({"QT_QPA_PLATFORM=offscreen"});
    ASSERT_GT(game, 0);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(config / "quarnelsolotally.tld.unreadable"); }, 30s));
    std::this_thread::sleep_for(500ms);
    ::kill(game, SIGTERM);
    const auto status = waitForExit(game, 30s);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_EQ(*status, 0);
    expectNormalEnd("SIGTERM during the start-up message");
}

// Settings files a save cannot replace: the game reads none of them (a FIFO
// is not waited on, a device or a huge file not read whole) and leaves each
// as it is. At a signal-driven end the failed settings save must not wait
// for a click on its message box: nobody is there to click at a logout.
struct UnwritableSettings {
    const char *name;
    std::function<void(const fs::path &)> make;
};

void PrintTo(const UnwritableSettings &settings, std::ostream *out)
{
    *out << settings.name;
}

class UnwritableSettingsAtTheEnd : public GameEnding, public ::testing::WithParamInterface<UnwritableSettings> {};

TEST_P(UnwritableSettingsAtTheEnd, SigtermEndsAtOnceWithTheTallyKept)
{
    const fs::path settings = config / "quarnelsolo.ini";
    GetParam().make(settings);
    const auto settingsBefore = fs::symlink_status(settings).type();
    // Finished games of earlier runs, which the end must not lose.
    TallyBook finished;
    finished.checkscore(612, "Ann", "12/14/26");
    finished.checkscore(587, "Bo", "12/15/26");
    finished.checkscore(433, "Cy", "12/16/26");
    TallyFile(config / "quarnelsolotally.tld").save(finished);

    const pid_t game = startGame({"QT_QPA_PLATFORM=offscreen"});
    ASSERT_GT(game, 0);
    ASSERT_TRUE(ready.waitForReady(30s)) << "the settings file held up the start";
    ::kill(game, SIGTERM);
    const auto status = waitForExit(game, 2000ms);
    ASSERT_TRUE(status) << "the game was still running 2 s after SIGTERM";
    EXPECT_EQ(*status, 0);

    const TallyBook kept = readTally(config / "quarnelsolotally.tld");
    for (int place = 1; place <= 3; ++place) {
        EXPECT_EQ(kept.score(place), finished.score(place)) << "place " << place;
        EXPECT_EQ(kept.nameText(place), finished.nameText(place)) << "place " << place;
    }
    EXPECT_EQ(fs::symlink_status(settings).type(), settingsBefore) << "the settings file was replaced";
    EXPECT_TRUE(isEmptyFolder(runtime / "quarnelsolo")) << "word copy left behind";
}

INSTANTIATE_TEST_SUITE_P(
    FifoDeviceHugeLine, UnwritableSettingsAtTheEnd,
    ::testing::Values(
        UnwritableSettings{"Fifo", [](const fs::path &file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        UnwritableSettings{"LinkToUrandom", [](const fs::path &file) { fs::create_symlink("/dev/urandom", file); }},
        UnwritableSettings{"TenMegabyteLine",
                           [](const fs::path &file) {
                               std::ofstream out(file, std::ios::binary);
                               out << "[quarnelsolo]\nName=" << std::string(10 * 1000 * 1000, 'a') << "\n";
                           }}),
    [](const auto &info) { return std::string(info.param.name); });

// When the display goes away Qt ends the process itself. The tally is still
// written and the word copy removed; the settings are not, as the window
// they describe is gone. The game ends with status 1, not with a crash in
// what exit() tears down.
TEST_F(GameEnding, LostDisplayKeepsTheTallyAndRemovesTheWordCopy)
{
    if (::access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    auto display = std::make_unique<testsupport::VirtualDisplay>(1024, 768, "");

    const pid_t game = startGame({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->name()});
    ASSERT_GT(game, 0);
    const bool up = started() && ready.waitForReady(30s);
    display.reset();
    ASSERT_TRUE(up);
    const auto status = waitForExit(game, 30s);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_EQ(*status, 1) << "not the status of a lost display (a crash is 128 + its signal)";
    EXPECT_TRUE(fs::exists(config / "quarnelsolotally.tld")) << "tally not written";
    EXPECT_TRUE(isEmptyFolder(runtime / "quarnelsolo")) << "word copy left behind";
}

} // namespace
