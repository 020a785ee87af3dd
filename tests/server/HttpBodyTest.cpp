// Request bodies through the HTTP layer on a loopback port: a route that
// takes POST gets its body whole within its bound; a body past the bound,
// one that comes too slowly, or one where the route takes none is refused
// without being read; a method a route does not take is named in Allow.
#include "LoopbackDaemon.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using namespace std::chrono_literals;

// Time enough for anything the server does at once, on a busy machine.
constexpr auto atOnce = 3s;
constexpr std::size_t bound = 16;

HttpRoute routeOf(std::string_view path)
{
    if (path == "/post")
        return HttpRoute::post(bound);
    if (path == "/either")
        return HttpRoute::post(bound, true);
    return {};
}

// Echoes what the handler was given, so the test sees it arrived whole.
HttpReply echo(const HttpRequest &request)
{
    return HttpReply::text(200, request.method + " [" + request.body + "] "
                                    + std::string(request.header("Content-Type")) + " "
                                    + std::string(request.header("Authorization")));
}

std::string post(std::string_view target, std::string_view body, std::string_view extraHeaders = {})
{
    return "POST " + std::string(target) + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + std::string(extraHeaders)
           + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

std::string chunked(std::string_view target, std::initializer_list<std::string_view> chunks)
{
    std::string request = "POST " + std::string(target)
                          + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (const std::string_view chunk : chunks) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        request += size;
        request += chunk;
        request += "\r\n";
    }
    return request + "0\r\n\r\n";
}

std::string headerOf(const std::string &reply, std::string_view name)
{
    const std::size_t at = reply.find("\r\n" + std::string(name) + ": ");
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + name.size() + 4;
    return reply.substr(from, reply.find("\r\n", from) - from);
}

std::string bodyOf(const std::string &reply)
{
    const std::size_t at = reply.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : reply.substr(at + 4);
}

struct BodyCase {
    const char *name;
    std::string request;
    int status;
    std::string body;       // expected when not empty
    std::string allow = {}; // the Allow header expected, when not empty
};

TEST(HttpBody, PostsWithinTheirRoutesBoundAreReadWholeAndOthersRefused)
{
    std::atomic<int> handled{0};
    LoopbackDaemon daemon(routeOf, [&](const HttpRequest &request) {
        ++handled;
        return echo(request);
    });
    const std::string full(bound, 'f');
    const BodyCase cases[] = {
        {"a short body", post("/post", "a=1&b=2", "Content-Type: application/x-www-form-urlencoded\r\n"), 200,
         "POST [a=1&b=2] application/x-www-form-urlencoded \n"},
        {"the headers reach the handler", post("/post", "{}", "Authorization: Bearer k3y\r\n"), 200,
         "POST [{}]  Bearer k3y\n"},
        {"a body of the bound exactly", post("/post", full), 200, "POST [" + full + "]  \n"},
        {"an empty body", post("/post", ""), 200, "POST []  \n"},
        {"a chunked body within the bound", chunked("/post", {"abc", "defg"}), 200, "POST [abcdefg]  \n"},
        {"GET beside POST", getRequest("/either"), 200, "GET []  \n"},
        {"one byte past the bound", post("/post", full + "x"), 413, ""},
        {"a length far past the bound", "POST /post HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\n\r\n", 413,
         ""},
        {"GET where only POST is taken", getRequest("/post"), 405, "", "POST"},
        {"POST where only GET is taken", post("/other", "a=1"), 405, "", "GET, HEAD"},
        {"POST without a body where only GET is taken", post("/other", ""), 405, "", "GET, HEAD"},
        {"DELETE where GET and POST are taken", "DELETE /either HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405,
         "", "GET, HEAD, POST"},
        {"a body with GET", "GET /either HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 413, ""},
    };
    for (const BodyCase &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(daemon.port());
        ASSERT_TRUE(client.send(c.request));
        const std::string reply = client.readUntilClosed(atOnce);
        EXPECT_EQ(statusOf(reply), c.status) << reply;
        if (!c.body.empty()) {
            EXPECT_EQ(bodyOf(reply), c.body);
        }
        if (!c.allow.empty()) {
            EXPECT_EQ(headerOf(reply, "Allow"), c.allow);
        }
        EXPECT_TRUE(client.closedByServerWithin(atOnce));
    }
    EXPECT_EQ(handled, 6) << "only the requests served reach the handler";
}

// Past the bound, a chunked body is refused as it comes: the library takes
// no reply before a body's end, so the connection is closed, unanswered,
// however much more the client would send.
TEST(HttpBody, AChunkedBodyOutgrowingItsBoundIsCutOff)
{
    std::atomic<int> handled{0};
    LoopbackDaemon daemon(routeOf, [&](const HttpRequest &request) {
        ++handled;
        return echo(request);
    });
    RawClient client(daemon.port());
    ASSERT_TRUE(client.send("POST /post HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
    bool cut = false;
    const std::string chunk = "400\r\n" + std::string(0x400, 'c') + "\r\n";
    for (int sent = 0; sent < 4096 && !cut; ++sent)
        cut = !client.send(chunk) || (sent % 64 == 63 && client.closedByServerWithin(10ms));
    cut = cut || client.closedByServerWithin(atOnce);
    EXPECT_TRUE(cut) << "4 MB were taken for a body of at most " << bound << " bytes";
    EXPECT_EQ(handled, 0);
}

// A body has its own time after the headers; a client that sends part of
// it and stops is disconnected, and the handler never sees it.
TEST(HttpBody, ABodyThatStopsComingIsCutOffAtItsDeadline)
{
    HttpLimits limits;
    limits.bodyTimeoutSeconds = 1;
    std::atomic<int> handled{0};
    LoopbackDaemon daemon(
        routeOf,
        [&](const HttpRequest &request) {
            ++handled;
            return echo(request);
        },
        limits);
    RawClient stalled(daemon.port());
    ASSERT_TRUE(stalled.send("POST /post HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc"));
    RawClient trickling(daemon.port());
    ASSERT_TRUE(trickling.send("POST /post HTTP/1.1\r\nHost: x\r\nContent-Length: 16\r\n\r\n"));
    bool trickleCut = false;
    for (int i = 0; i < 15 && !trickleCut; ++i)
        trickleCut = !trickling.send("x") || trickling.closedByServerWithin(200ms);
    EXPECT_TRUE(trickleCut) << "one byte every 200 ms does not hold the deadline off";
    EXPECT_TRUE(stalled.closedByServerWithin(atOnce));
    EXPECT_EQ(handled, 0);

    RawClient prompt(daemon.port());
    ASSERT_TRUE(prompt.send(post("/post", "in time")));
    EXPECT_EQ(statusOf(prompt.readUntilClosed(atOnce)), 200);
}

} // namespace
