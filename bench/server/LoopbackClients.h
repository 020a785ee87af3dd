#pragma once
// What the stream benchmarks' clients need of the system: enough descriptors
// for thousands of connections, and a plain connection to the server under
// measure on the loopback address.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace benchclients {

// The soft descriptor limit raised to the hard one: a benchmark holds
// thousands of sockets at once.
inline void raiseDescriptorLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A blocking socket connected to 127.0.0.1:port, or -1.
inline int connectTo(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

} // namespace benchclients
