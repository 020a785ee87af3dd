/*
 * Runs an HTTP daemon on a system-chosen port in its own thread and joins that thread on stop, and
 * passes streams between threads under a mutex.
 */
#include "LoopbackDaemon.h"

#include <stdexcept>

LoopbackDaemon::LoopbackDaemon(HttpDaemon::Router router, HttpDaemon::Handler handler, HttpLimits limits,
                               HttpDaemon::Observer observer, const std::string &host, HttpDaemon::Quick quick)
    : daemon(limits, {}, std::move(router), std::move(handler), std::move(observer), std::move(quick))
{
    boundPort = daemon.bind(host, 0);
    if (boundPort <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    serving = std::thread([this] { daemon.run(); });
}

LoopbackDaemon::~LoopbackDaemon()
{
    stop();
}

void LoopbackDaemon::stop()
{
    daemon.stop();
    // The thread is no longer joinable after its first join, so the destructor may follow an
    // explicit stop().
    if (serving.joinable())
        serving.join();
}

void StreamCatcher::add(std::shared_ptr<HttpStream> stream)
{
    const std::lock_guard guard(lock);
    streams.push_back(std::move(stream));
    added.notify_all();
}

std::shared_ptr<HttpStream> StreamCatcher::wait(std::size_t index)
{
    std::unique_lock guard(lock);
    // Index 0 needs one stream, and one added before the call ends the wait at once.
    added.wait_for(guard, std::chrono::seconds(5), [&] { return streams.size() > index; });
    return streams.size() > index ? streams[index] : nullptr;
}
