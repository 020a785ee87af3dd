#include "HttpDaemon.h"

#include "TaskPool.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <unordered_set>

namespace {

using Clock = std::chrono::steady_clock;
constexpr Clock::time_point never = Clock::time_point::max();
// How often connections are checked against their deadlines.
constexpr auto sweepEvery = std::chrono::milliseconds(100);
// A reply being sent is cut off after this long without progress.
constexpr unsigned int sendingTimeoutSeconds = 30;
// At a stop, how long replies already made may take to go out.
constexpr auto sendingGrace = std::chrono::seconds(5);
// Connections the library may hold above our cap while it closes the ones
// refused, so that it never stops accepting.
constexpr int acceptMargin = 64;

// One open connection. The deadline and the descriptor are read by the
// sweeper under the connections' lock; the rest only by the socket thread.
struct Connection {
    int descriptor = -1;
    std::string peer;
    std::string target; // of the request whose headers are being read
    Clock::time_point deadline = never;
};

// One request, from its headers to the end of its reply.
struct Exchange {
    HttpRequest request;
    HttpReply reply;
    std::atomic<bool> ready{false}; // the reply is made
    bool queued = false;            // and handed to the library
    bool counted = false;           // in the requests under way
    bool suspended = false;         // its connection waits for a worker
};

std::string addressText(const sockaddr *address)
{
    char text[INET6_ADDRSTRLEN] = "";
    if (!address)
        return {};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(address)->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        const in6_addr &six = reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr;
        // An IPv4 client of a dual-stack socket is named as IPv4.
        if (IN6_IS_ADDR_V4MAPPED(&six))
            inet_ntop(AF_INET, six.s6_addr + 12, text, sizeof text);
        else
            inet_ntop(AF_INET6, &six, text, sizeof text);
    }
    return text;
}

Connection *connectionOf(MHD_Connection *connection)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Connection *>(info->socket_context) : nullptr;
}

MHD_Result collectHeader(void *headers, MHD_ValueKind, const char *key, const char *value)
{
    static_cast<std::vector<std::pair<std::string, std::string>> *>(headers)->emplace_back(key ? key : "",
                                                                                           value ? value : "");
    return MHD_YES;
}

// Nothing served takes a body; one announced is refused rather than read.
bool announcesBody(const HttpRequest &request)
{
    const std::string_view length = request.header("Content-Length");
    return (!length.empty() && length != "0") || !request.header("Transfer-Encoding").empty();
}

} // namespace

struct HttpDaemon::Internals {
    HttpLimits limits;
    Handler handler;
    Observer observer;
    int listener = -1;
    MHD_Daemon *daemon = nullptr;
    std::unique_ptr<TaskPool> pool;

    std::mutex connectionsLock;
    std::unordered_set<Connection *> connections;
    // Counted on the socket thread alone, where connections open and close.
    int openConnections = 0;

    std::mutex stateLock;
    std::condition_variable changed;
    bool stopping = false;
    std::atomic<bool> closing{false}; // no new requests go to the workers
    int underWay = 0;                 // handed to a worker, reply not yet sent
    int suspended = 0;                // waiting for a worker's reply

    Clock::duration headerTimeout() const { return std::chrono::seconds(limits.headerTimeoutSeconds); }

    void setDeadline(Connection *connection, Clock::time_point deadline)
    {
        if (!connection)
            return;
        const std::lock_guard guard(connectionsLock);
        connection->deadline = deadline;
    }

    // Ends the connections past their deadline. Shutting the socket down
    // makes the library see the end of the stream and close it in its own
    // thread; the lock keeps the descriptor from being closed meanwhile.
    void sweep()
    {
        const Clock::time_point now = Clock::now();
        const std::lock_guard guard(connectionsLock);
        for (Connection *connection : connections) {
            if (connection->deadline <= now) {
                shutdown(connection->descriptor, SHUT_RDWR);
                connection->deadline = never;
            }
        }
    }

    void answer(Exchange &exchange)
    {
        const Clock::time_point begun = Clock::now();
        try {
            exchange.reply = handler(exchange.request);
        } catch (...) {
            exchange.reply = HttpReply::text(500, "Internal error.");
        }
        observe(exchange, Clock::now() - begun);
        exchange.ready = true;
    }

    void observe(const Exchange &exchange, Clock::duration handling)
    {
        if (!observer)
            return;
        try {
            observer(exchange.request, exchange.reply, handling);
        } catch (...) {
            // Logging or counting must not lose the reply.
        }
    }

    static MHD_Result queue(MHD_Connection *connection, HttpReply &reply)
    {
        MHD_Response *response = nullptr;
        if (reply.file.descriptor >= 0) {
            response =
                MHD_create_response_from_fd_at_offset64(reply.file.length, reply.file.descriptor, reply.file.offset);
            if (!response)
                close(reply.file.descriptor);
            reply.file.descriptor = -1; // the response closes it from now on
        } else {
            // The exchange, and so the body, lives until the request ends.
            response = MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_PERSISTENT);
        }
        if (!response)
            return MHD_NO;
        if (!reply.contentType.empty())
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
        for (const auto &[name, value] : reply.headers)
            MHD_add_response_header(response, name.c_str(), value.c_str());
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned int>(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    // The library's own cap in all stops it accepting, which leaves new
    // connections waiting unanswered; this one closes them at once.
    static MHD_Result onAccept(void *self, const sockaddr *, socklen_t)
    {
        const auto &in = *static_cast<const Internals *>(self);
        return in.openConnections < in.limits.maxConnections ? MHD_YES : MHD_NO;
    }

    static void onConnection(void *self, MHD_Connection *connection, void **context,
                             MHD_ConnectionNotificationCode code)
    {
        auto &in = *static_cast<Internals *>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            ++in.openConnections;
            auto *opened = new Connection;
            if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
                opened->descriptor = info->connect_fd;
            if (const MHD_ConnectionInfo *info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
                opened->peer = addressText(info->client_addr);
            opened->deadline = Clock::now() + in.headerTimeout();
            *context = opened;
            const std::lock_guard guard(in.connectionsLock);
            in.connections.insert(opened);
        } else if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            --in.openConnections;
            auto *closed = static_cast<Connection *>(*context);
            {
                const std::lock_guard guard(in.connectionsLock);
                in.connections.erase(closed);
            }
            delete closed;
            *context = nullptr;
        }
    }

    static void *onTarget(void *, const char *target, MHD_Connection *connection)
    {
        if (Connection *open = connectionOf(connection))
            open->target = target ? target : "";
        return nullptr;
    }

    // The library calls this first when the headers are in, and again for
    // the end of the request. A reply queued at the first call makes it
    // close the connection afterwards, so the work starts at the second;
    // the connection waits suspended meanwhile, and the call after it is
    // resumed queues the reply.
    static MHD_Result onRequest(void *self, MHD_Connection *connection, const char *, const char *method,
                                const char *version, const char *, std::size_t *uploadSize, void **context)
    {
        auto &in = *static_cast<Internals *>(self);
        auto *exchange = static_cast<Exchange *>(*context);
        if (!exchange) {
            exchange = in.begin(connection, method, version);
            *context = exchange;
            if (!exchange->ready)
                return MHD_YES;
            return queue(connection, exchange->reply);
        }
        *uploadSize = 0;
        if (exchange->ready) {
            if (exchange->queued)
                return MHD_YES;
            exchange->queued = true;
            in.resumed(*exchange);
            return queue(connection, exchange->reply);
        }
        if (exchange->counted) // at a worker
            return MHD_YES;
        {
            const std::lock_guard guard(in.stateLock);
            if (in.closing) {
                in.refuseWhileClosing(*exchange);
                return queue(connection, exchange->reply);
            }
            ++in.underWay;
            ++in.suspended;
            exchange->counted = true;
            exchange->suspended = true;
        }
        MHD_suspend_connection(connection);
        in.pool->post([&in, connection, exchange] {
            in.answer(*exchange);
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    // The request as handlers see it; a request that cannot be served is
    // answered here at once, and its connection closed after the reply.
    Exchange *begin(MHD_Connection *connection, const char *method, const char *version)
    {
        // The line and headers are in: the deadline is met.
        Connection *open = connectionOf(connection);
        setDeadline(open, never);
        auto *exchange = new Exchange;
        HttpRequest &request = exchange->request;
        if (open) {
            request.peer = open->peer;
            request.target = std::move(open->target);
        }
        request.method = method ? method : "";
        request.version = version ? version : "";
        MHD_get_connection_values(connection, MHD_HEADER_KIND, collectHeader, &request.headers);
        if (closing) {
            refuseWhileClosing(*exchange);
        } else if (announcesBody(request)) {
            answerAtOnce(*exchange, HttpReply::text(413, "A request body is not accepted."));
        }
        return exchange;
    }

    // The connection of `exchange` is back from its worker: with its reply,
    // or closed by the client meanwhile.
    void resumed(Exchange &exchange)
    {
        if (!exchange.suspended)
            return;
        exchange.suspended = false;
        const std::lock_guard guard(stateLock);
        --suspended;
        changed.notify_all();
    }

    // A reply made on the socket thread, after which the connection closes.
    void answerAtOnce(Exchange &exchange, HttpReply reply)
    {
        exchange.reply = std::move(reply);
        exchange.reply.headers.emplace_back("Connection", "close");
        observe(exchange, {});
        exchange.ready = true;
        exchange.queued = true;
    }

    void refuseWhileClosing(Exchange &exchange)
    {
        answerAtOnce(exchange, HttpReply::text(503, "The server is stopping; try again later."));
    }

    static void onCompleted(void *self, MHD_Connection *connection, void **context, MHD_RequestTerminationCode)
    {
        auto &in = *static_cast<Internals *>(self);
        auto *exchange = static_cast<Exchange *>(*context);
        *context = nullptr;
        if (!exchange)
            return;
        if (exchange->reply.file.descriptor >= 0)
            close(exchange->reply.file.descriptor);
        in.resumed(*exchange);
        if (exchange->counted) {
            const std::lock_guard guard(in.stateLock);
            --in.underWay;
            in.changed.notify_all();
        }
        delete exchange;
        // A kept-alive connection has the same time for its next request.
        in.setDeadline(connectionOf(connection), Clock::now() + in.headerTimeout());
    }
};

HttpDaemon::HttpDaemon(HttpLimits limits, Handler handler, Observer observer) : in(std::make_unique<Internals>())
{
    in->limits = limits;
    in->handler = std::move(handler);
    in->observer = std::move(observer);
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
    in->pool = std::make_unique<TaskPool>(in->limits.workers);
    const unsigned int flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    in->daemon = MHD_start_daemon(
        flags, 0, &Internals::onAccept, in.get(), &Internals::onRequest, in.get(), MHD_OPTION_LISTEN_SOCKET,
        static_cast<MHD_socket>(in->listener), MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned int>(in->limits.maxConnections + acceptMargin), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned int>(in->limits.maxPerAddress), MHD_OPTION_CONNECTION_TIMEOUT, sendingTimeoutSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, in->limits.connectionMemory, MHD_OPTION_NOTIFY_CONNECTION,
        &Internals::onConnection, in.get(), MHD_OPTION_URI_LOG_CALLBACK, &Internals::onTarget, in.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &Internals::onCompleted, in.get(), MHD_OPTION_END);
    if (!in->daemon) {
        in->pool.reset();
        return false;
    }

    {
        std::unique_lock guard(in->stateLock);
        while (!in->stopping) {
            in->changed.wait_for(guard, sweepEvery);
            guard.unlock();
            in->sweep();
            guard.lock();
        }
    }

    // Take no more connections; answer what the workers hold, let those
    // replies go out, then close the rest.
    const MHD_socket listening = MHD_quiesce_daemon(in->daemon);
    if (listening != MHD_INVALID_SOCKET)
        close(listening);
    in->listener = -1;
    {
        std::unique_lock guard(in->stateLock);
        in->closing = true;
        in->changed.wait_for(guard, sendingGrace, [this] { return in->underWay == 0; });
        // The library must not be stopped with a connection still suspended:
        // every request at a worker comes back first. Workers are bounded in
        // time by the store's own deadlines.
        in->changed.wait(guard, [this] { return in->suspended == 0; });
    }
    in->pool->drain();
    MHD_stop_daemon(in->daemon);
    in->daemon = nullptr;
    in->pool.reset();
    return true;
}

void HttpDaemon::stop()
{
    const std::lock_guard guard(in->stateLock);
    in->stopping = true;
    in->changed.notify_all();
}
