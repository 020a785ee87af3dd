#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <sys/socket.h>
#include <unistd.h>

int freeLoopbackPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool named = bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                       && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    const int error = errno;
    close(probe);
    if (!named)
        throw std::system_error(error, std::generic_category(), "cannot find a free loopback port");
    return ntohs(address.sin_port);
}

LoopbackServer::LoopbackServer(ScoreStore &store, ScoreServerConfig config) : server(store, std::move(config))
{
    boundPort = server.bind("127.0.0.1", 0);
    if (boundPort <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    serving = std::thread([this] { server.run(); });
}

LoopbackServer::~LoopbackServer()
{
    server.stop();
    serving.join();
}

std::string LoopbackServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(boundPort) + "/";
}

ScoreServerConfig LoopbackServer::defaults()
{
    ScoreServerConfig config;
    config.rateLimit = 0;
    config.pageRateLimit = 0;
    config.workers = 4;
    return config;
}
