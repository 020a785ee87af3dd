#include "EndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> endingSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe is process-wide, as signal dispositions are.
int pipeEnds[2] = {-1, -1};

void onEndingSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto ignored = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void restoreDefaults()
{
    for (const int signal : endingSignals)
        std::signal(signal, SIG_DFL);
}

} // namespace

EndSignals::EndSignals(std::function<void()> handler, QObject *parent) : QObject(parent), onSignal(std::move(handler))
{
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndSignals::deliver);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endingSignals)
        ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals()
{
    restoreDefaults();
}

void EndSignals::deliver()
{
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (delivered)
        return;
    delivered = true;
    restoreDefaults();
    if (onSignal)
        onSignal();
}
