#pragma once
// One HTTP request as the server's handlers see it, and the reply they
// give. The HTTP layer fills the request once its line and headers are in;
// handlers never touch the connection, so they may run on any thread.

#include "HttpStream.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string peer;                                         // the connecting address as text: "127.0.0.1", "::1"
    std::string client;                                       // the peer, or whom a trusted proxy names
    std::string method;                                       // "GET"
    std::string target;                                       // as received: path and query, still percent-encoded
    std::string version;                                      // "HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers; // in arrival order
    std::string body; // of a POST, whole, within its route's bound (HttpRoute.h)

    // The first header of that name (any case); empty when there is none.
    std::string_view header(std::string_view name) const;
    // Every header of that name (any case), in arrival order.
    std::vector<std::string_view> headerValues(std::string_view name) const;
};

// A file sent as the body: the HTTP layer owns and closes the descriptor.
struct HttpFileBody {
    int descriptor = -1;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    HttpFileBody file; // used instead of body when its descriptor is set
    // Sent instead of any body when set: the reply goes on as pushed.
    std::shared_ptr<HttpStream> stream;
    std::vector<std::pair<std::string, std::string>> headers;
    // How long the reply waits before it leaves, its connection idle and no
    // worker held (ReplyHold); zero: at once.
    std::chrono::milliseconds holdFor{0};

    // A short text reply; the line break is added.
    static HttpReply text(int status, std::string_view text);
    // A server-sent event stream: 200, text/event-stream, never cached or
    // transformed on the way. The handler keeps `stream` to push to.
    static HttpReply eventStream(HttpStreamLimits limits = {});
    // The body's length, as the access log counts it; a stream counts none.
    std::uint64_t bodyBytes() const { return stream ? 0 : file.descriptor >= 0 ? file.length : body.size(); }
};
