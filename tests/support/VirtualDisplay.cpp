#include "VirtualDisplay.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace testsupport {
namespace {

constexpr auto startLimit = std::chrono::seconds(30);

// Starts `args` with its output going to `log` (discarded when empty);
// `env` replaces the environment when given.
pid_t spawn(const std::vector<std::string> &args, char **env = environ, const std::string &log = {})
{
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char *output = log.empty() ? "/dev/null" : log.c_str();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(failed));
    return pid;
}

void stop(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Whether the server takes connections yet.
bool serverAnswers(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::string &windowManager)
{
    startServer(width, height);
    if (windowManager.empty())
        return;
    try {
        startManager(windowManager);
    } catch (...) {
        stop(server);
        throw;
    }
}

VirtualDisplay::~VirtualDisplay()
{
    stop(manager);
    stop(server);
}

// Xvfb picks a free display number itself and writes it to the descriptor
// given with -displayfd, so parallel tests never race for a number. It must
// not reset when its last client leaves: a client connecting during the
// reset (the window manager, right after our own probes) fails to open it.
void VirtualDisplay::startServer(int width, int height)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    server = spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"});
    close(pipeEnds[1]);

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        stop(server);
        throw std::runtime_error("Xvfb did not report a display within thirty seconds");
    }
    display = ":" + number;
    // Only a server that takes connections is handed on.
    while (!serverAnswers(display)) {
        if (std::chrono::steady_clock::now() > deadline) {
            stop(server);
            throw std::runtime_error("Xvfb on " + display + " took no connection within thirty seconds");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void VirtualDisplay::startManager(const std::string &program)
{
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0)
            variables.emplace_back(*entry);
    variables.push_back("DISPLAY=" + display);
    std::vector<char *> env;
    for (std::string &variable : variables)
        env.push_back(variable.data());
    env.push_back(nullptr);
    char log[] = "/tmp/qs-window-manager-XXXXXX";
    const int logFile = mkstemp(log);
    if (logFile >= 0)
        close(logFile);
    // openbox marks itself as the window manager early in its start, but a
    // map request that reaches it before its start is over is lost, and that
    // window never appears. It runs its --startup command once it is done.
    const std::string started = std::string(log) + ".started";
    manager = spawn({program, "--startup", "touch " + started}, env.data(), logFile >= 0 ? log : "");

    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    std::string failure;
    while (failure.empty() && access(started.c_str(), F_OK) != 0) {
        if (waitpid(manager, nullptr, WNOHANG) == manager) {
            manager = -1;
            failure = program + " ended before it took over the display " + display;
        } else if (std::chrono::steady_clock::now() > deadline) {
            stop(manager);
            failure = program + " did not finish its start on " + display + " within thirty seconds";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // What the manager said is kept only when it failed, to say why.
    std::string said;
    if (FILE *file = logFile >= 0 ? std::fopen(log, "r") : nullptr) {
        char buffer[2048];
        said.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
    if (logFile >= 0)
        unlink(log);
    unlink(started.c_str());
    if (!failure.empty())
        throw std::runtime_error(failure + (said.empty() ? "" : "; it said: " + said));
}

} // namespace testsupport
