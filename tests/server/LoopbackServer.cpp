#include "LoopbackServer.h"

#include <stdexcept>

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
    config.workers = 4;
    return config;
}
