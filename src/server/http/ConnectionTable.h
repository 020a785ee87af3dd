#pragma once
// The HTTP daemon's open connections: who each one is, and until when it may
// take to send its next request's line and headers, or the body announced. libmicrohttpd reports
// connections opening and closing here, on the socket thread that holds
// each; the daemon's sweeper cuts off those past their deadline.
//
// Who may connect. Connections are counted per host (netaddress::hostOf: an
// IPv4 address, or an IPv6 /64), and one past the per-host cap is closed at
// once. A share of the cap in all (reservedPercent) is kept for hosts that
// hold no connection: past the rest, only such a newcomer is taken. Once the
// cap in all is reached, a newcomer, or a host holding few connections (less
// than a quarter of the per-host cap), still gets in: the connection that has
// waited longest for a request's line and headers (never spoken, trickling,
// or idle after a reply) is closed to make room. A connection whose request
// is in (being read, at a worker, being answered, or an event stream) is
// never closed for another. So a crowd of silent connections from a few
// hosts cannot keep anyone else out; only when no connection waits for its
// headers is a new one closed at once.

#include "AddressSet.h"

#include <microhttpd.h>

#include <sys/socket.h>

#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::time_point never = Clock::time_point::max();
    // The share of the cap in all, in percent, that only hosts holding no
    // connection may take.
    static constexpr int reservedPercent = 10;

    // One open connection. All but the target are read and written under
    // the table's lock; the target only by its socket thread.
    struct Connection {
        int descriptor = -1;
        std::string peer;
        netaddress::Address host;
        std::string target; // of the request whose headers are being read
        Clock::time_point deadline = never;
        bool waitingForHeaders = false; // and so in `waiting`, where it may be closed for another
        bool closing = false;           // shut down by the table; the library has not closed it yet
        std::list<Connection *>::iterator waitingAt;
    };

    ConnectionTable(int maxConnections, int maxPerHost, Clock::duration headerTimeout);
    ConnectionTable(const ConnectionTable &) = delete;
    ConnectionTable &operator=(const ConnectionTable &) = delete;

    // The table's entry for `connection`; null when it has none.
    static Connection *of(MHD_Connection *connection);

    // The request's line and headers are in: its deadline is met.
    void headersIn(Connection *connection);
    // A body is announced: it has `within` from now to come in whole.
    void bodyExpected(Connection *connection, Clock::duration within);
    // And it is in.
    void bodyIn(Connection *connection);
    // Its reply is sent: a kept-alive connection has the same time for the
    // next request's headers.
    void replySent(Connection *connection);

    // Ends the connections past their deadline.
    void sweep();

    // The library's callbacks; `self` is the table.
    static MHD_Result onAccept(void *self, const sockaddr *address, socklen_t length);
    static void onConnection(void *self, MHD_Connection *connection, void **context,
                             MHD_ConnectionNotificationCode code);
    static void *onTarget(void *self, const char *target, MHD_Connection *connection);

private:
    bool admits(const netaddress::Address &host);
    bool closeLongestWaiting();
    void startWaiting(Connection *connection, Clock::time_point deadline);
    void stopWaiting(Connection *connection, Clock::time_point deadline);
    void shutDown(Connection *connection);
    void opened(Connection *connection);
    void closed(Connection *connection);

    const int maxConnections;
    const int maxPerHost;
    const int reserved;   // of maxConnections, for hosts holding none
    const int fewPerHost; // a host holding less may have a waiting connection closed for it
    const Clock::duration headerTimeout;

    // Everything below is the lock's, taken on every socket thread and by
    // the sweeper. A connection is counted once it has opened, not when it
    // is admitted, so each other socket thread may admit one more at the
    // cap: a few past it, within the library's margin.
    std::mutex lock;
    int open = 0;
    int closingCount = 0; // shut down, not yet closed: their places are as good as free
    std::unordered_map<netaddress::Address, int, netaddress::AddressHash> perHost;
    std::unordered_set<Connection *> connections;
    std::list<Connection *> waiting; // for their headers, longest first
};
