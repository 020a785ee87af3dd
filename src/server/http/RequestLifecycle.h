#pragma once
// One request on libmicrohttpd, from its headers to the end of its reply,
// and the count of the requests under way, which a stop waits for.
//
// The library calls onRequest first when the headers are in, then once for
// each piece of a body, and again for the end of the request. A request
// that cannot be served (its path does not take the method, it announces a
// body its route does not read, its query has too many arguments, or the
// server is stopping) is answered at
// that first call; where a body was announced the library closes the
// connection after the reply rather than read it. A body is kept as it
// comes, up to its route's bound, and must be in by its deadline (the
// connection table's). Any request served goes to a worker at the last
// call, in its route's lane, while its connection waits, suspended; the call after the worker
// resumes it queues the reply, or the stream the handler made
// (StreamTable).

#include "AddressSet.h"
#include "ConnectionTable.h"
#include "HttpDaemon.h"
#include "StreamTable.h"

#include <microhttpd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class ReplyHold;
class TaskPool;

class RequestLifecycle {
public:
    using Clock = std::chrono::steady_clock;

    // Requests take their peer and target from `connections`; the client is
    // whom X-Forwarded-For names when the peer is one of `trustedProxies`.
    // `router` names what each path takes (null: GET and HEAD everywhere);
    // `quick` (may be null) answers what it can before a worker would; a
    // body must be in `bodyTimeout` after its headers.
    RequestLifecycle(ConnectionTable &connections, StreamTable &streams, netaddress::AddressSet trustedProxies,
                     HttpDaemon::Router router, HttpDaemon::Handler handler, HttpDaemon::Observer observer,
                     HttpDaemon::Quick quick, Clock::duration bodyTimeout);
    ~RequestLifecycle();
    RequestLifecycle(const RequestLifecycle &) = delete;
    RequestLifecycle &operator=(const RequestLifecycle &) = delete;

    // Starts the workers that answer requests; before the library starts.
    void startWorkers(int workers);
    // Waits up to `most` for a stop to be asked; true once one has been.
    bool waitForStop(Clock::duration most);
    // Asks for a stop; safe from any thread.
    void askStop();
    // Hands no new request to the workers and answers any that comes with
    // 503; gives the replies under way up to `grace` to go out, and waits
    // until every suspended connection is back from its worker.
    void settle(Clock::duration grace);
    // Ends the workers; once the library has stopped.
    void endWorkers();

    // The library's callbacks; `self` is the lifecycle.
    static MHD_Result onRequest(void *self, MHD_Connection *connection, const char *url, const char *method,
                                const char *version, const char *uploadData, std::size_t *uploadSize, void **context);
    static void onCompleted(void *self, MHD_Connection *connection, void **context, MHD_RequestTerminationCode);

private:
    struct Exchange;
    Exchange *begin(MHD_Connection *connection, const char *method, const char *version);
    void admit(Exchange &exchange, ConnectionTable::Connection *open);
    MHD_Result takeBody(Exchange &exchange, const char *bytes, std::size_t *size);
    void answer(Exchange &exchange);
    bool answerQuickly(Exchange &exchange);
    void observe(const Exchange &exchange, Clock::duration handling);
    void resumed(Exchange &exchange);
    void answerAtOnce(Exchange &exchange, HttpReply reply, bool thenClose = true);
    void refuseWhileClosing(Exchange &exchange);
    MHD_Result queue(MHD_Connection *connection, HttpReply &reply);

    ConnectionTable &connections;
    StreamTable &streams;
    const netaddress::AddressSet trustedProxies;
    const HttpDaemon::Router router;
    const HttpDaemon::Handler handler;
    const HttpDaemon::Observer observer;
    const HttpDaemon::Quick quick;
    const Clock::duration bodyTimeout;
    std::unique_ptr<TaskPool> pool;
    std::unique_ptr<ReplyHold> holds; // replies that wait before they leave (HttpReply::holdFor)

    std::mutex stateLock;
    std::condition_variable changed;   // the counts below, for settle()
    std::condition_variable stopAsked; // `stopping`, for waitForStop()
    bool stopping = false;
    std::atomic<bool> closing{false}; // no new requests go to the workers
    int underWay = 0;                 // handed to a worker, reply not yet sent
    int suspended = 0;                // waiting for a worker's reply
};
