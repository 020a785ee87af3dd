#include "ConnectionTable.h"

#include <algorithm>
#include <cstring>

namespace {

std::string addressText(const sockaddr *address)
{
    // An IPv4 client of a dual-stack socket is named as IPv4.
    const std::optional<netaddress::Address> parsed = netaddress::fromSocket(address);
    return parsed ? netaddress::format(*parsed) : std::string();
}

} // namespace

ConnectionTable::ConnectionTable(int maxConnections, int maxPerHost, Clock::duration headerTimeout)
    : maxConnections(maxConnections), maxPerHost(maxPerHost), reserved(maxConnections * reservedPercent / 100),
      fewPerHost(std::max(1, maxPerHost / 4)), headerTimeout(headerTimeout)
{
}

ConnectionTable::Connection *ConnectionTable::of(MHD_Connection *connection)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Connection *>(info->socket_context) : nullptr;
}

void ConnectionTable::startWaiting(Connection *connection, Clock::time_point deadline)
{
    connection->deadline = deadline;
    if (connection->waitingForHeaders || connection->closing)
        return;
    connection->waitingForHeaders = true;
    connection->waitingAt = waiting.insert(waiting.end(), connection);
}

void ConnectionTable::stopWaiting(Connection *connection, Clock::time_point deadline)
{
    connection->deadline = deadline;
    if (!connection->waitingForHeaders)
        return;
    connection->waitingForHeaders = false;
    waiting.erase(connection->waitingAt);
}

void ConnectionTable::headersIn(Connection *connection)
{
    if (!connection)
        return;
    const std::lock_guard guard(lock);
    stopWaiting(connection, never);
}

void ConnectionTable::bodyExpected(Connection *connection, Clock::duration within)
{
    if (!connection)
        return;
    const std::lock_guard guard(lock);
    stopWaiting(connection, Clock::now() + within);
}

void ConnectionTable::bodyIn(Connection *connection)
{
    if (!connection)
        return;
    const std::lock_guard guard(lock);
    stopWaiting(connection, never);
}

void ConnectionTable::replySent(Connection *connection)
{
    if (!connection)
        return;
    const std::lock_guard guard(lock);
    startWaiting(connection, Clock::now() + headerTimeout);
}

// Shutting the socket down makes the library see the end of the stream and
// close it in its own thread; the lock keeps the descriptor from being
// closed meanwhile. Its place counts as free from now on, so that the
// connection that takes it is not refused while the library catches up.
void ConnectionTable::shutDown(Connection *connection)
{
    stopWaiting(connection, never);
    if (connection->closing)
        return;
    connection->closing = true;
    ++closingCount;
    shutdown(connection->descriptor, SHUT_RDWR);
}

void ConnectionTable::sweep()
{
    const Clock::time_point now = Clock::now();
    const std::lock_guard guard(lock);
    for (Connection *connection : connections) {
        if (connection->deadline <= now)
            shutDown(connection);
    }
}

bool ConnectionTable::closeLongestWaiting()
{
    if (waiting.empty())
        return false;
    shutDown(waiting.front());
    return true;
}

// Under the lock: whether a connection from `host` is taken, making room for
// it where the rules above let it.
bool ConnectionTable::admits(const netaddress::Address &host)
{
    const auto found = perHost.find(host);
    const int held = found == perHost.end() ? 0 : found->second;
    if (held >= maxPerHost)
        return false;
    const int taken = open - closingCount;
    if (taken < (held == 0 ? maxConnections : maxConnections - reserved))
        return true;
    return held < fewPerHost && closeLongestWaiting();
}

// The library's own cap in all stops it accepting, which leaves new
// connections waiting unanswered; this one closes them at once.
MHD_Result ConnectionTable::onAccept(void *self, const sockaddr *address, socklen_t)
{
    auto &table = *static_cast<ConnectionTable *>(self);
    const std::optional<netaddress::Address> peer = netaddress::fromSocket(address);
    if (!peer)
        return MHD_NO;
    const std::lock_guard guard(table.lock);
    return table.admits(netaddress::hostOf(*peer)) ? MHD_YES : MHD_NO;
}

void ConnectionTable::opened(Connection *connection)
{
    const std::lock_guard guard(lock);
    ++open;
    ++perHost[connection->host];
    connections.insert(connection);
    startWaiting(connection, Clock::now() + headerTimeout);
}

void ConnectionTable::closed(Connection *connection)
{
    const std::lock_guard guard(lock);
    --open;
    if (connection->closing)
        --closingCount;
    stopWaiting(connection, never);
    const auto found = perHost.find(connection->host);
    if (found != perHost.end() && --found->second <= 0)
        perHost.erase(found);
    connections.erase(connection);
}

void ConnectionTable::onConnection(void *self, MHD_Connection *connection, void **context,
                                   MHD_ConnectionNotificationCode code)
{
    auto &table = *static_cast<ConnectionTable *>(self);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto *opened = new Connection;
        if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
            opened->descriptor = info->connect_fd;
        if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)) {
            opened->peer = addressText(info->client_addr);
            if (const auto peer = netaddress::fromSocket(info->client_addr))
                opened->host = netaddress::hostOf(*peer);
        }
        *context = opened;
        table.opened(opened);
    } else if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        auto *closed = static_cast<Connection *>(*context);
        if (closed)
            table.closed(closed);
        delete closed;
        *context = nullptr;
    }
}

// Called once a request line is in, before the library files the query's
// arguments in the connection's memory. Nothing here reads them (handlers
// take the query from the target), and a query of a hundred short
// arguments outgrows that memory, which leaves the library with no room to
// answer and the connection hanging until its deadline. So the library is
// shown an empty query: the byte after the "?" ends it. The target is
// copied whole first, and the query's bytes are the library's scratch,
// which it overwrites as it files them anyway.
void *ConnectionTable::onTarget(void *, const char *target, MHD_Connection *connection)
{
    if (!target)
        return nullptr;
    if (Connection *open = of(connection))
        open->target = target;
    if (const char *question = std::strchr(target, '?'); question && question[1] != '\0') {
        char *query = const_cast<char *>(question) + 1; // NOLINT(cppcoreguidelines-pro-type-const-cast): see above
        *query = '\0';
    }
    return nullptr;
}
