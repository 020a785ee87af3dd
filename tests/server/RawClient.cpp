/*
 * Drives one blocking TCP socket by hand: the constructor binds it to the chosen address and
 * connects, send pushes bytes out, and the reading methods all go through readUntil, which polls
 * against a deadline. Two fields carry the state between calls: socket is -1 when there is no
 * connection, and ended is set once the other side has closed or a transfer has failed. After
 * either, sending and reading stop at once. The free functions build a request to send and pick
 * the status out of what came back.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A receive buffer of 0 means the system's own size is left alone.
RawClient::RawClient(int port, const char *from) : RawClient(port, from, 0) {}

RawClient RawClient::withSmallReceiveBuffer(int port, const char *from)
{
    return RawClient(port, from, 4096);
}

// The source gives up its descriptor, so that its destructor does not close the socket now owned
// here.
RawClient::RawClient(RawClient &&other) noexcept : socket(other.socket), ended(other.ended)
{
    other.socket = -1;
}

// A receive buffer set before connecting holds the window the server sees.
// A client from an IPv6 address connects to ::1, any other to 127.0.0.1.
RawClient::RawClient(int port, const char *from, int receiveBuffer)
{
    // A colon occurs in IPv6 addresses and never in dotted IPv4 ones.
    const bool six = std::strchr(from, ':') != nullptr;
    socket = ::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Zeroed, so the local port stays 0 and the system picks a free one; only the address is
    // fixed.
    sockaddr_storage local{};
    sockaddr_storage server{};
    socklen_t length = 0;
    if (six) {
        auto &localSix = reinterpret_cast<sockaddr_in6 &>(local);
        auto &serverSix = reinterpret_cast<sockaddr_in6 &>(server);
        localSix.sin6_family = serverSix.sin6_family = AF_INET6;
        inet_pton(AF_INET6, from, &localSix.sin6_addr);
        serverSix.sin6_port = htons(static_cast<std::uint16_t>(port));
        serverSix.sin6_addr = in6addr_loopback;
        length = sizeof(sockaddr_in6);
    } else {
        auto &localFour = reinterpret_cast<sockaddr_in &>(local);
        auto &serverFour = reinterpret_cast<sockaddr_in &>(server);
        localFour.sin_family = serverFour.sin_family = AF_INET;
        inet_pton(AF_INET, from, &localFour.sin_addr);
        serverFour.sin_port = htons(static_cast<std::uint16_t>(port));
        serverFour.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    }
    // A failure throws nothing: it leaves socket at -1, which connected() reports as false.
    if (::bind(socket, reinterpret_cast<sockaddr *>(&local), length) != 0
        || ::connect(socket, reinterpret_cast<sockaddr *>(&server), length) != 0) {
        close();
    }
}

RawClient::~RawClient()
{
    close();
}

// Calling it again does nothing, since socket is -1 by then; the destructor relies on that after
// an explicit close.
void RawClient::close()
{
    if (socket >= 0)
        ::close(socket);
    socket = -1;
}

// The kernel may take only part of the bytes, so the rest is sent in further rounds. MSG_NOSIGNAL
// turns a write to a closed connection into an error instead of a SIGPIPE that would end the test
// program.
bool RawClient::send(std::string_view bytes)
{
    while (socket >= 0 && !ended && !bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            ended = true;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return socket >= 0 && !ended;
}

// An empty marker is never found, so readUntil goes on to the close or the deadline.
std::string RawClient::readUntilClosed(std::chrono::milliseconds patience)
{
    std::string received;
    readUntil(received, {}, patience);
    return received;
}

bool RawClient::readUntil(std::string &received, std::string_view marker, std::chrono::milliseconds patience)
{
    const auto holdsMarker = [&] { return !marker.empty() && received.find(marker) != std::string::npos; };
    // Fixed once at the start: a server that sends a byte now and then cannot stretch the
    // patience.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (socket >= 0 && !ended && !holdsMarker()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd watched{socket, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the deadline decides
        // whether to go on.
        if (poll(&watched, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[65536];
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is an orderly close, a negative value a reset or other error; both count as the end of
        // the connection.
        if (got <= 0) {
            ended = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return holdsMarker();
}

// Also true when the end was already seen by an earlier call; false for a client that never
// connected, as nothing sets ended then.
bool RawClient::closedByServerWithin(std::chrono::milliseconds patience)
{
    readUntilClosed(patience);
    return ended;
}

// "HTTP/1.1 " is 9 characters long, so the three digits stand at 9 to 11 and a usable reply has at
// least 12 characters.
int statusOf(std::string_view reply)
{
    if (!reply.starts_with("HTTP/1.") || reply.size() < 12)
        return 0;
    return std::atoi(std::string(reply.substr(9, 3)).c_str());
}

// Extra headers are put in as they stand, so each must bring its own "\r\n". HTTP/1.1 keeps
// connections open by default, which is why only the closing case writes a Connection header.
std::string getRequest(std::string_view target, std::string_view extraHeaders, bool keepAlive)
{
    std::string request = "GET ";
    request.append(target);
    request += " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    request.append(extraHeaders);
    request += keepAlive ? "" : "Connection: close\r\n";
    request += "\r\n";
    return request;
}
