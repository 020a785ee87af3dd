#include "HttpDaemon.h"

#include "ConnectionTable.h"
#include "RequestLifecycle.h"
#include "StreamTable.h"

#include <microhttpd.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

// How often connections are checked against their deadlines.
constexpr auto sweepEvery = std::chrono::milliseconds(100);
// A reply being sent is cut off after this long without progress.
constexpr unsigned int sendingTimeoutSeconds = 30;
// At a stop, how long replies already made may take to go out.
constexpr auto sendingGrace = std::chrono::seconds(5);
// Connections the library may hold above our cap while it closes the ones
// refused, or those shut down to make room, so that it never stops
// accepting.
constexpr int acceptMargin = 64;
// Descriptors kept for what is not a connection: the listener, the event
// sets, the store, the logs, release files being sent.
constexpr int otherDescriptors = 64;

// Every connection is a descriptor, and the library polls them with epoll,
// so the cap is the process's descriptor limit alone: its soft limit is
// raised to the hard one where the cap needs it, and the cap lowered to fit
// where even that is short.
int fitToDescriptors(int wanted)
{
    const rlim_t needed = static_cast<rlim_t>(wanted) + acceptMargin + otherDescriptors;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed)
        return wanted;
    return std::max(1, static_cast<int>(limit.rlim_cur) - acceptMargin - otherDescriptors);
}

HttpLimits fitted(HttpLimits limits)
{
    limits.maxConnections = fitToDescriptors(limits.maxConnections);
    return limits;
}

} // namespace

struct HttpDaemon::Parts {
    Parts(HttpLimits limits, netaddress::AddressSet trustedProxies, Router router, Handler handler, Observer observer,
          Quick quick)
        : limits(fitted(limits)), connections(this->limits.maxConnections, limits.maxPerAddress,
                                              std::chrono::seconds(limits.headerTimeoutSeconds)),
          requests(connections, streams, std::move(trustedProxies), std::move(router), std::move(handler),
                   std::move(observer), std::move(quick), std::chrono::seconds(limits.bodyTimeoutSeconds))
    {
    }

    const HttpLimits limits;
    ConnectionTable connections;
    StreamTable streams;
    RequestLifecycle requests;
    int listener = -1;
    MHD_Daemon *daemon = nullptr;
};

HttpDaemon::HttpDaemon(HttpLimits limits, netaddress::AddressSet trustedProxies, Router router, Handler handler,
                       Observer observer, Quick quick)
    : in(std::make_unique<Parts>(limits, std::move(trustedProxies), std::move(router), std::move(handler),
                                 std::move(observer), std::move(quick)))
{
}

int HttpDaemon::connectionCap() const
{
    return in->limits.maxConnections;
}

HttpDaemon::~HttpDaemon()
{
    if (in->daemon)
        MHD_stop_daemon(in->daemon);
    if (in->listener >= 0)
        close(in->listener);
}

int HttpDaemon::bind(const std::string &host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int bound = -1;
    for (addrinfo *address = found; address && in->listener < 0; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            continue;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(socket, address->ai_addr, address->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
            close(socket);
            continue;
        }
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        getsockname(socket, reinterpret_cast<sockaddr *>(&local), &length);
        bound = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&local)->sin6_port
                                                  : reinterpret_cast<sockaddr_in *>(&local)->sin_port);
        in->listener = socket;
    }
    freeaddrinfo(found);
    return bound;
}

bool HttpDaemon::run()
{
    if (in->listener < 0)
        return false;
    in->requests.startWorkers(in->limits.workers);
    const unsigned int flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    const auto socketThreads = static_cast<unsigned int>(std::max(1, in->limits.socketThreads));
    in->daemon = MHD_start_daemon(
        flags, 0, &ConnectionTable::onAccept, &in->connections, &RequestLifecycle::onRequest, &in->requests,
        MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(in->listener), MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned int>(in->limits.maxConnections + acceptMargin), MHD_OPTION_CONNECTION_TIMEOUT,
        sendingTimeoutSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, in->limits.connectionMemory,
        MHD_OPTION_NOTIFY_CONNECTION, &ConnectionTable::onConnection, &in->connections, MHD_OPTION_URI_LOG_CALLBACK,
        &ConnectionTable::onTarget, &in->connections, MHD_OPTION_NOTIFY_COMPLETED, &RequestLifecycle::onCompleted,
        &in->requests, socketThreads > 1 ? MHD_OPTION_THREAD_POOL_SIZE : MHD_OPTION_END, socketThreads, MHD_OPTION_END);
    if (!in->daemon) {
        in->requests.endWorkers();
        return false;
    }

    for (bool stopAsked = false; !stopAsked;) {
        stopAsked = in->requests.waitForStop(sweepEvery);
        in->connections.sweep();
        in->streams.sweep();
    }

    // Take no more connections; end the streams, answer what the workers
    // hold, let those replies go out, then close the rest. Every stream is
    // resumed by its end, so none is suspended when the library stops.
    const MHD_socket listening = MHD_quiesce_daemon(in->daemon);
    if (listening != MHD_INVALID_SOCKET)
        close(listening);
    in->listener = -1;
    in->streams.endAll();
    in->requests.settle(sendingGrace);
    MHD_stop_daemon(in->daemon);
    in->daemon = nullptr;
    in->requests.endWorkers();
    in->streams.reportEnded();
    return true;
}

void HttpDaemon::stop()
{
    in->requests.askStop();
}
