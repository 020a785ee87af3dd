#pragma once
// The server's HTTP layer, on libmicrohttpd. A socket thread (or a few,
// each with its own share of the connections) watches the sockets without
// blocking, so a client that trickles its request or reads its reply slowly
// costs a descriptor and a little memory, never a thread.
// A request whose line and headers (and body, where its route takes one)
// are in goes to a pool of workers; its connection waits, suspended, until
// the reply is ready. A reply may be an event stream (HttpStream.h), whose
// connection waits, suspended, whenever it has nothing to send, so that
// idle streams cost no thread and little memory.
//
// What one client can take is bounded: connections in all and per host, an
// IPv4 address or an IPv6 /64 (streams count among them; who is let in at
// either cap, and which waiting connection is closed to make room, is
// ConnectionTable.h's), the time from connecting, or from the last reply, to
// the end of the next request's headers, the time from there to the end of
// its body, the body's length, the query's arguments, and the memory of a
// connection, which bounds the request line and headers while they are read.
//
// Whose turn comes first: a route says whether it serves pages, which may
// take a while to make (HttpRoute::Lane). Other requests are handed to a
// worker ahead of any page waiting, and pages never take all the workers,
// so a flood of page requests cannot hold up a health check or a post.

#include "AddressSet.h"
#include "HttpExchange.h"
#include "HttpRoute.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <memory>
#include <string>

struct HttpLimits {
    // Room for ten thousand idle event streams beside the ordinary traffic.
    static constexpr int defaultMaxConnections = 12000;
    // Each connection's memory in the library, which bounds a request's line
    // and headers together (each header field also takes a few dozen bytes
    // of it): 4 KiB takes a 2,048-byte target with a handful of short
    // headers, or a browser's 1.4 KB of headers with a page's target, and
    // keeps an idle event stream near 6 KB in all.
    static constexpr std::size_t defaultConnectionMemory = 4 * 1024;

    int workers = 8; // requests handled at once
    // Threads watching the sockets. The library keeps a list of suspended
    // connections for each, and walks the whole list whenever one of them
    // is resumed (a reply from a worker, a push to a stream): with thousands
    // of idle streams, several threads each walk only their share. Four
    // keep posts and the list page beside 1,000 live races as quick as
    // without them, where one thread lost a quarter of the posts
    // (docs/PERFORMANCE.md, "Side by side").
    int socketThreads = 4;
    int maxConnections = defaultMaxConnections; // open connections in all
    int maxPerAddress = 32;                     // open connections from one host
    int headerTimeoutSeconds = 10;              // connect or last reply to the end of the headers
    int bodyTimeoutSeconds = 10;                // the end of the headers to the end of the body
    // A request whose line and headers do not fit gets 414 or 431 from the
    // library.
    std::size_t connectionMemory = defaultConnectionMemory;
    // A query of more arguments gets 400 at once, before any route sees it:
    // no route reads more than a dozen.
    static constexpr std::size_t maxQueryArguments = 100;
};

class HttpDaemon {
public:
    // What the path (percent-decoded, without the query) takes; runs on a
    // socket thread for every request, on several at once where there are
    // several, so it must be quick, safe from any thread and never wait.
    using Router = std::function<HttpRoute(std::string_view path)>;
    // Runs on a worker; may throw, which answers 500.
    using Handler = std::function<HttpReply(const HttpRequest &)>;
    // Runs on the worker once the reply is made, before it is sent: the
    // place to log or count requests.
    using Observer =
        std::function<void(const HttpRequest &, const HttpReply &, std::chrono::steady_clock::duration handling)>;
    // Runs on a socket thread, before a request would go to a worker: a
    // reply it can give from memory at once (a page kept fresh), or none.
    // A request answered here is never suspended, so it costs no resume,
    // and with thousands of idle streams suspended every resume walks them
    // all. It must never wait (no store, no lock held for long); the
    // observer sees its replies on the socket thread, as the layer's own
    // refusals.
    using Quick = std::function<std::optional<HttpReply>(const HttpRequest &)>;

    // A request's client is its peer, or whom X-Forwarded-For names when
    // the peer is one of `trustedProxies` (ClientAddress.h). A null router
    // takes GET and HEAD on every path, and no body.
    HttpDaemon(HttpLimits limits, netaddress::AddressSet trustedProxies, Router router, Handler handler,
               Observer observer = {}, Quick quick = {});
    ~HttpDaemon();
    HttpDaemon(const HttpDaemon &) = delete;
    HttpDaemon &operator=(const HttpDaemon &) = delete;

    // Opens the listening socket; port 0 takes any free port. Returns the
    // port bound, or -1 when the address cannot be used.
    int bind(const std::string &host, int port);
    // Serves until stop(); then takes no new connections, answers the
    // requests under way and returns. False when it could not serve.
    bool run();
    // Safe from any thread, before or during run(). Streams end once what
    // they hold has gone out, within the stop's grace.
    void stop();

    // Open connections taken in all: the limit asked for, or less where the
    // process may not open that many descriptors.
    int connectionCap() const;

private:
    // The open connections (ConnectionTable), the requests on them
    // (RequestLifecycle), the streams (StreamTable) and the library's daemon
    // they belong to.
    struct Parts;
    std::unique_ptr<Parts> in;
};
