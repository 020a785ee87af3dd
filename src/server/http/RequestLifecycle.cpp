#include "RequestLifecycle.h"

#include "ClientAddress.h"
#include "HttpRoute.h"
#include "ReplyHold.h"
#include "RequestTarget.h"
#include "TaskPool.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One request, from its headers to the end of its reply.
struct RequestLifecycle::Exchange {
    HttpRequest request;
    HttpRoute route;
    HttpReply reply;
    bool readingBody = false;       // a body is announced and being kept
    std::atomic<bool> ready{false}; // the reply is made
    bool queued = false;            // and handed to the library
    bool counted = false;           // in the requests under way
    bool suspended = false;         // its connection waits for a worker
};

namespace {

MHD_Result collectHeader(void *headers, MHD_ValueKind, const char *key, const char *value)
{
    static_cast<std::vector<std::pair<std::string, std::string>> *>(headers)->emplace_back(key ? key : "",
                                                                                           value ? value : "");
    return MHD_YES;
}

bool announcesBody(const HttpRequest &request)
{
    const std::string_view length = request.header("Content-Length");
    return (!length.empty() && length != "0") || !request.header("Transfer-Encoding").empty();
}

// The body's length as announced; none for a chunked body (or a length the
// library itself refuses).
std::optional<std::uint64_t> announcedLength(const HttpRequest &request)
{
    const std::string_view text = request.header("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

// How many arguments the target's query holds, counted as the parts "&"
// divides it into: what the library would have filed, had it not been shown
// an empty query (ConnectionTable::onTarget).
std::size_t queryArguments(std::string_view target)
{
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos || question + 1 == target.size())
        return 0;
    return 1
           + static_cast<std::size_t>(
               std::count(target.begin() + static_cast<std::ptrdiff_t>(question), target.end(), '&'));
}

std::string clientOf(const HttpRequest &request, const netaddress::AddressSet &trustedProxies)
{
    if (trustedProxies.empty())
        return request.peer;
    return clientaddress::resolve(request.peer, request.headerValues("X-Forwarded-For"), trustedProxies);
}

} // namespace

MHD_Result RequestLifecycle::queue(MHD_Connection *connection, HttpReply &reply)
{
    MHD_Response *response = nullptr;
    if (reply.stream) {
        response = streams.respond(reply.stream, connection);
    } else if (reply.file.descriptor >= 0) {
        response = MHD_create_response_from_fd_at_offset64(reply.file.length, reply.file.descriptor, reply.file.offset);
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

RequestLifecycle::RequestLifecycle(ConnectionTable &connections, StreamTable &streams,
                                   netaddress::AddressSet trustedProxies, HttpDaemon::Router router,
                                   HttpDaemon::Handler handler, HttpDaemon::Observer observer, HttpDaemon::Quick quick,
                                   Clock::duration bodyTimeout)
    : connections(connections), streams(streams), trustedProxies(std::move(trustedProxies)), router(std::move(router)),
      handler(std::move(handler)), observer(std::move(observer)), quick(std::move(quick)), bodyTimeout(bodyTimeout)
{
}

RequestLifecycle::~RequestLifecycle() = default;

// Pages may take all the workers but a quarter (at least one where there
// are two or more), which stay for the rest however many pages wait.
void RequestLifecycle::startWorkers(int workers)
{
    const int kept = workers < 2 ? 0 : std::max(1, workers / 4);
    pool = std::make_unique<TaskPool>(workers, workers - kept);
    holds = std::make_unique<ReplyHold>();
}

void RequestLifecycle::endWorkers()
{
    pool.reset();
    holds.reset();
}

// A condition of its own: the one for the counts is told of every request
// that ends, and waking the daemon's thread for each of those would cost a
// switch and a turn at the lock every request takes, for nothing.
bool RequestLifecycle::waitForStop(Clock::duration most)
{
    std::unique_lock guard(stateLock);
    return stopAsked.wait_for(guard, most, [this] { return stopping; });
}

void RequestLifecycle::askStop()
{
    const std::lock_guard guard(stateLock);
    stopping = true;
    stopAsked.notify_all();
}

void RequestLifecycle::settle(Clock::duration grace)
{
    // A stop does not wait out a pause: held replies go now, and any held
    // from here on goes at once.
    holds->closing();
    {
        std::unique_lock guard(stateLock);
        closing = true;
        changed.wait_for(guard, grace, [this] { return underWay == 0; });
        // The library must not be stopped with a connection still suspended:
        // every request at a worker comes back first. Workers are bounded in
        // time by the store's own deadlines.
        changed.wait(guard, [this] { return suspended == 0; });
    }
    pool->drain();
}

// On the socket thread: the quick reply, where there is one, in place of a
// worker's. One that throws leaves the request to a worker.
bool RequestLifecycle::answerQuickly(Exchange &exchange)
{
    if (!quick)
        return false;
    const Clock::time_point begun = Clock::now();
    std::optional<HttpReply> reply;
    try {
        reply = quick(exchange.request);
    } catch (...) {
        return false;
    }
    if (!reply)
        return false;
    exchange.reply = std::move(*reply);
    observe(exchange, Clock::now() - begun);
    exchange.ready = true;
    exchange.queued = true;
    return true;
}

void RequestLifecycle::answer(Exchange &exchange)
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

void RequestLifecycle::observe(const Exchange &exchange, Clock::duration handling)
{
    if (!observer)
        return;
    try {
        observer(exchange.request, exchange.reply, handling);
    } catch (...) {
        // Logging or counting must not lose the reply.
    }
}

MHD_Result RequestLifecycle::onRequest(void *self, MHD_Connection *connection, const char *, const char *method,
                                       const char *version, const char *uploadData, std::size_t *uploadSize,
                                       void **context)
{
    auto &requests = *static_cast<RequestLifecycle *>(self);
    auto *exchange = static_cast<Exchange *>(*context);
    if (!exchange) {
        exchange = requests.begin(connection, method, version);
        *context = exchange;
        if (!exchange->ready)
            return MHD_YES;
        return requests.queue(connection, exchange->reply);
    }
    if (*uploadSize > 0)
        return requests.takeBody(*exchange, uploadData, uploadSize);
    if (exchange->ready) {
        if (exchange->queued)
            return MHD_YES;
        exchange->queued = true;
        requests.resumed(*exchange);
        // A stream may hold its connection for an hour: what the request
        // carried is of no more use to anyone, and goes now.
        if (exchange->reply.stream)
            exchange->request = HttpRequest{};
        return requests.queue(connection, exchange->reply);
    }
    if (exchange->counted) // at a worker
        return MHD_YES;
    if (exchange->readingBody) {
        exchange->readingBody = false;
        requests.connections.bodyIn(ConnectionTable::of(connection));
    }
    if (!requests.closing && requests.answerQuickly(*exchange))
        return requests.queue(connection, exchange->reply);
    {
        const std::lock_guard guard(requests.stateLock);
        if (requests.closing) {
            requests.refuseWhileClosing(*exchange);
            return requests.queue(connection, exchange->reply);
        }
        ++requests.underWay;
        ++requests.suspended;
        exchange->counted = true;
        exchange->suspended = true;
    }
    MHD_suspend_connection(connection);
    auto task = [&requests, connection, exchange] {
        requests.answer(*exchange);
        const auto pause = exchange->reply.holdFor;
        if (pause.count() > 0)
            requests.holds->hold(ReplyHold::Clock::now() + pause, [connection] { MHD_resume_connection(connection); });
        else
            MHD_resume_connection(connection);
    };
    if (exchange->route.lane == HttpRoute::Lane::page)
        requests.pool->postBulk(std::move(task));
    else
        requests.pool->post(std::move(task));
    return MHD_YES;
}

// The request as handlers see it, its client worked out once for the
// handler and the observer alike; a request that cannot be served is
// answered here.
RequestLifecycle::Exchange *RequestLifecycle::begin(MHD_Connection *connection, const char *method, const char *version)
{
    ConnectionTable::Connection *open = ConnectionTable::of(connection);
    connections.headersIn(open);
    auto *exchange = new Exchange;
    HttpRequest &request = exchange->request;
    if (open) {
        request.peer = open->peer;
        request.target = std::move(open->target);
    }
    request.method = method ? method : "";
    request.version = version ? version : "";
    MHD_get_connection_values(connection, MHD_HEADER_KIND, collectHeader, &request.headers);
    request.client = clientOf(request, trustedProxies);
    admit(*exchange, open);
    return exchange;
}

// Whether the request may be served as its route stands, and its body read;
// a request that may not is answered at once.
void RequestLifecycle::admit(Exchange &exchange, ConnectionTable::Connection *open)
{
    const HttpRequest &request = exchange.request;
    if (closing) {
        refuseWhileClosing(exchange);
        return;
    }
    if (router)
        exchange.route = router(requesttarget::path(request.target));
    const bool body = announcesBody(request);
    if (queryArguments(request.target) > HttpLimits::maxQueryArguments) {
        answerAtOnce(exchange, exchange.route.refuse(400, "The query has too many arguments."), body);
    } else if (!exchange.route.allows(request.method)) {
        HttpReply refused = exchange.route.refuse(405, exchange.route.refusal());
        refused.headers.emplace_back("Allow", exchange.route.allowHeader());
        answerAtOnce(exchange, std::move(refused), body);
    } else if (body && request.method != "POST") {
        answerAtOnce(exchange, exchange.route.refuse(413, "A request body is not accepted."), true);
    } else if (body && announcedLength(request).value_or(0) > exchange.route.maxBody) {
        answerAtOnce(exchange, exchange.route.refuse(413, "The request body is too long."), true);
    } else if (body) {
        exchange.readingBody = true;
        exchange.request.body.reserve(announcedLength(request).value_or(0));
        connections.bodyExpected(open, bodyTimeout);
    }
}

// A piece of the body: kept while the whole stays within its route's bound.
// A chunked body that outgrows it has its connection closed with the rest
// unread: the library takes no reply before the end of a body, and reading
// on to the end to answer 413 would take whatever the client sends.
MHD_Result RequestLifecycle::takeBody(Exchange &exchange, const char *bytes, std::size_t *size)
{
    const std::size_t count = *size;
    *size = 0;
    if (exchange.ready) // refused already; the library discards the rest
        return MHD_YES;
    std::string &body = exchange.request.body;
    if (body.size() + count > exchange.route.maxBody) {
        std::string().swap(body);
        answerAtOnce(exchange, exchange.route.refuse(413, "The request body is too long."));
        return MHD_NO;
    }
    body.append(bytes, count);
    return MHD_YES;
}

// The connection of `exchange` is back from its worker: with its reply, or
// closed by the client meanwhile.
void RequestLifecycle::resumed(Exchange &exchange)
{
    if (!exchange.suspended)
        return;
    exchange.suspended = false;
    const std::lock_guard guard(stateLock);
    --suspended;
    changed.notify_all();
}

// A reply made on a socket thread, after which the connection closes
// where the request's body is left unread.
void RequestLifecycle::answerAtOnce(Exchange &exchange, HttpReply reply, bool thenClose)
{
    exchange.reply = std::move(reply);
    if (thenClose)
        exchange.reply.headers.emplace_back("Connection", "close");
    observe(exchange, {});
    exchange.ready = true;
    exchange.queued = true;
}

void RequestLifecycle::refuseWhileClosing(Exchange &exchange)
{
    answerAtOnce(exchange, HttpReply::text(503, "The server is stopping; try again later."));
}

void RequestLifecycle::onCompleted(void *self, MHD_Connection *connection, void **context,
                                   MHD_RequestTerminationCode code)
{
    auto &requests = *static_cast<RequestLifecycle *>(self);
    auto *exchange = static_cast<Exchange *>(*context);
    *context = nullptr;
    if (!exchange)
        return;
    if (exchange->reply.file.descriptor >= 0)
        close(exchange->reply.file.descriptor);
    if (exchange->reply.stream)
        requests.streams.finished(exchange->reply.stream, code);
    requests.resumed(*exchange);
    if (exchange->counted) {
        const std::lock_guard guard(requests.stateLock);
        --requests.underWay;
        requests.changed.notify_all();
    }
    delete exchange;
    requests.connections.replySent(ConnectionTable::of(connection));
}
