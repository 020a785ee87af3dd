#include "VirtualDisplay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {
namespace {

// The script's own limits are thirty seconds for the server and thirty for
// the window manager.
constexpr auto startLimit = std::chrono::seconds(70);

// Reads the first line the holder writes, until it ends its output or the
// deadline passes.
std::string firstLine(int fd)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            return line;
        line += c;
    }
    return {};
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::string &windowManager)
{
    std::vector<std::string> args = {QS_PRIVATE_DISPLAY_SCRIPT, "--size",
                                     std::to_string(width) + "x" + std::to_string(height)};
    if (!windowManager.empty())
        args.insert(args.end(), {"--window-manager", windowManager});
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t parent = getpid();
    holder = fork();
    if (holder < 0) {
        const int error = errno;
        close(output[0]);
        close(output[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (holder == 0) {
        // A test that dies without its destructors still takes the display
        // with it: the holder hears of its parent's end and stops it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        dup2(output[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    std::string line = firstLine(output[0]);
    close(output[0]);
    if (line.empty() || line.front() != ':') {
        stop();
        throw std::runtime_error(std::string(QS_PRIVATE_DISPLAY_SCRIPT)
                                 + " gave no display within seventy seconds (its reason is above)");
    }
    display = line;
}

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

// The holder stops the window manager and the server before it ends.
void VirtualDisplay::stop()
{
    if (holder <= 0)
        return;
    kill(holder, SIGTERM);
    while (waitpid(holder, nullptr, 0) < 0 && errno == EINTR) {
    }
    holder = -1;
}

} // namespace testsupport
