#include "ConnectionTable.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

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

} // namespace

ConnectionTable::Connection *ConnectionTable::of(MHD_Connection *connection)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Connection *>(info->socket_context) : nullptr;
}

void ConnectionTable::setDeadline(Connection *connection, Clock::time_point deadline)
{
    if (!connection)
        return;
    const std::lock_guard guard(lock);
    connection->deadline = deadline;
}

// Shutting the socket down makes the library see the end of the stream and
// close it in its own thread; the lock keeps the descriptor from being
// closed meanwhile.
void ConnectionTable::sweep()
{
    const Clock::time_point now = Clock::now();
    const std::lock_guard guard(lock);
    for (Connection *connection : connections) {
        if (connection->deadline <= now) {
            shutdown(connection->descriptor, SHUT_RDWR);
            connection->deadline = never;
        }
    }
}

// The library's own cap in all stops it accepting, which leaves new
// connections waiting unanswered; this one closes them at once.
MHD_Result ConnectionTable::onAccept(void *self, const sockaddr *, socklen_t)
{
    const auto &table = *static_cast<const ConnectionTable *>(self);
    return table.openConnections < table.maxConnections ? MHD_YES : MHD_NO;
}

void ConnectionTable::onConnection(void *self, MHD_Connection *connection, void **context,
                                   MHD_ConnectionNotificationCode code)
{
    auto &table = *static_cast<ConnectionTable *>(self);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        ++table.openConnections;
        auto *opened = new Connection;
        if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
            opened->descriptor = info->connect_fd;
        if (const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
            opened->peer = addressText(info->client_addr);
        opened->deadline = Clock::now() + table.headerTimeout;
        *context = opened;
        const std::lock_guard guard(table.lock);
        table.connections.insert(opened);
    } else if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        --table.openConnections;
        auto *closed = static_cast<Connection *>(*context);
        {
            const std::lock_guard guard(table.lock);
            table.connections.erase(closed);
        }
        delete closed;
        *context = nullptr;
    }
}

void *ConnectionTable::onTarget(void *, const char *target, MHD_Connection *connection)
{
    if (Connection *open = of(connection))
        open->target = target ? target : "";
    return nullptr;
}
