#include "ReadyNotice.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char *variable = "NOTIFY_SOCKET";

// Fills `address` from the variable's value; false for a value that names
// no socket we may write to.
bool socketAddress(const QByteArray &name, sockaddr_un &address, socklen_t &length)
{
    if (name.isEmpty() || (name[0] != '/' && name[0] != '@')
        || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    if (name[0] == '@')
        address.sun_path[0] = '\0';
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(name.size())
                                    + (name[0] == '/' ? 1 : 0));
    return true;
}

} // namespace

void announceReady()
{
    const QByteArray name = qgetenv(variable);
    if (name.isEmpty())
        return;
    qunsetenv(variable);
    sockaddr_un address{};
    socklen_t length = 0;
    if (!socketAddress(name, address, length))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    constexpr std::string_view notice = "READY=1";
    // A supervisor that has gone away is no reason to stop the game.
    (void)::sendto(fd, notice.data(), notice.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                   reinterpret_cast<const sockaddr *>(&address), length);
    ::close(fd);
}
