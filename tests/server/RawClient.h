#pragma once
// A bare TCP connection to a loopback port, from a chosen loopback address,
// for tests that send what no well-behaved HTTP client would.

#include <chrono>
#include <string>
#include <string_view>

class RawClient {
public:
    RawClient(int port, const char *from = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return socket >= 0; }
    // Sends all of `bytes`; false once the server has closed or reset the
    // connection (or it was never made).
    bool send(std::string_view bytes);
    // What arrives until the server closes the connection or `patience` passes.
    std::string readUntilClosed(std::chrono::milliseconds patience);
    // True when the server ends the connection within `patience`; anything
    // it sends meanwhile is read and dropped.
    bool closedByServerWithin(std::chrono::milliseconds patience);

private:
    int socket = -1;
    bool ended = false;
};

// The status of an HTTP reply ("HTTP/1.1 404 ..." gives 404); 0 for none.
int statusOf(std::string_view reply);

// A whole GET request with its headers and a blank line.
std::string getRequest(std::string_view target, std::string_view extraHeaders = {}, bool keepAlive = false);
