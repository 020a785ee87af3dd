#pragma once
// A bare TCP connection to a loopback port, from a chosen loopback address
// (an IPv6 one connects to ::1), for tests that send what no well-behaved
// HTTP client would.

#include <chrono>
#include <string>
#include <string_view>

class RawClient {
public:
    RawClient(int port, const char *from = "127.0.0.1");
    // A client whose socket takes only a few kilobytes unread, so that a
    // reader that stops reading fills the way back to the server soon.
    static RawClient withSmallReceiveBuffer(int port, const char *from = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;
    RawClient(RawClient &&other) noexcept;

    bool connected() const { return socket >= 0; }
    // Sends all of `bytes`; false once the server has closed or reset the
    // connection (or it was never made).
    bool send(std::string_view bytes);
    // What arrives until the server closes the connection or `patience` passes.
    std::string readUntilClosed(std::chrono::milliseconds patience);
    // True when the server ends the connection within `patience`; anything
    // it sends meanwhile is read and dropped.
    bool closedByServerWithin(std::chrono::milliseconds patience);
    // Reads on into `received` until it holds `marker` (true), the server
    // closes or `patience` passes.
    bool readUntil(std::string &received, std::string_view marker, std::chrono::milliseconds patience);
    // Closes the connection from this end.
    void close();

private:
    RawClient(int port, const char *from, int receiveBuffer);
    int socket = -1;
    bool ended = false;
};

// The status of an HTTP reply ("HTTP/1.1 404 ..." gives 404); 0 for none.
int statusOf(std::string_view reply);

// A whole GET request with its headers and a blank line.
std::string getRequest(std::string_view target, std::string_view extraHeaders = {}, bool keepAlive = false);
