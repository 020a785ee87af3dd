// The readiness notice on NOTIFY_SOCKET: sent once to a path or an abstract
// name, never for a value that names no socket, and the variable is gone
// afterwards either way.
#include "ReadyNotice.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstddef>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A datagram socket bound at `name` ("@..." for an abstract name).
struct Listener {
    explicit Listener(const std::string &name)
    {
        fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        socklen_t length = sizeof address;
        if (name[0] == '@') {
            address.sun_path[0] = '\0';
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        }
        bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    }
    ~Listener() { ::close(fd); }
    // What is waiting; empty when nothing is. The notice is sent before
    // announceReady returns, and a local datagram is queued by then, so
    // there is nothing to wait for.
    std::string received() const
    {
        pollfd watch{fd, POLLIN, 0};
        if (::poll(&watch, 1, 0) != 1)
            return {};
        char notice[64] = {};
        const ssize_t size = ::recv(fd, notice, sizeof notice, 0);
        return size > 0 ? std::string(notice, static_cast<std::size_t>(size)) : std::string();
    }
    int fd = -1;
    bool bound = false;
};

} // namespace

TEST(ReadyNotice, GoesToThePathOrAbstractNameOnceAndTheVariableIsRemoved)
{
    testsupport::TempFolder folder;
    const std::string path = (folder / "notify").string();
    const std::string abstract = "@quarnelsolo-test-" + std::to_string(::getpid());
    struct Case {
        const char *name;
        std::string listenAt;
        std::string variable;
        std::string expected;
    } const cases[] = {
        {"a path", path, path, "READY=1"},
        {"an abstract name", abstract, abstract, "READY=1"},
        {"a relative path names no socket", path, "notify", ""},
        {"too long for a socket address", path, "/" + std::string(200, 'x'), ""},
    };
    for (const Case &c : cases) {
        ::unlink(path.c_str());
        const Listener listener(c.listenAt);
        ASSERT_TRUE(listener.bound) << c.name;
        qputenv("NOTIFY_SOCKET", QByteArray::fromStdString(c.variable));
        announceReady();
        EXPECT_FALSE(qEnvironmentVariableIsSet("NOTIFY_SOCKET")) << c.name;
        EXPECT_EQ(listener.received(), c.expected) << c.name;
        announceReady();
        EXPECT_EQ(listener.received(), "") << c.name << ": said twice";
    }
}
