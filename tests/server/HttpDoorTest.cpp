// Who gets in when the connections are many, through the HTTP layer alone on
// a loopback port: connections waiting for their headers make room for
// newcomers, the longest waiting first; a request in work or a stream is
// never closed for another; the last tenth of the cap is kept for hosts
// holding none; hosts are IPv4 addresses or IPv6 /64s; and a query past the
// arguments' bound is answered at once.
#include "LoopbackDaemon.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Time enough for anything the server does at once, on a busy machine.
constexpr auto atOnce = 3s;
// Long enough for the server to have closed a connection it meant to.
constexpr auto settled = 300ms;

// A daemon whose /slow waits until the test lets it answer, whose /events
// is a stream, and whose every other path answers "ok".
struct DoorServer {
    explicit DoorServer(HttpLimits limits, const std::string &host = "127.0.0.1")
        : daemon(
            {},
            [this](const HttpRequest &request) {
                if (request.target == "/slow")
                    release.wait();
                if (request.target == "/events")
                    return HttpReply::eventStream({});
                return HttpReply::text(200, "ok");
            },
            limits, {}, host)
    {
    }
    ~DoorServer()
    {
        letGo();
        daemon.stop();
    }
    void letGo()
    {
        if (!released) {
            released = true;
            releasing.set_value();
        }
    }

    std::promise<void> releasing;
    std::shared_future<void> release = releasing.get_future().share();
    bool released = false;
    LoopbackDaemon daemon;
};

HttpLimits capped(int maxConnections, int maxPerAddress)
{
    HttpLimits limits;
    limits.maxConnections = maxConnections;
    limits.maxPerAddress = maxPerAddress;
    return limits;
}

// Whether a new connection from `from` is served /healthz.
bool servedFrom(int port, const char *from)
{
    RawClient client(port, from);
    return client.send(getRequest("/healthz")) && statusOf(client.readUntilClosed(atOnce)) == 200;
}

std::vector<std::unique_ptr<RawClient>> silentFrom(int port, const char *from, int count)
{
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<RawClient>(port, from));
        EXPECT_TRUE(held.back()->connected());
        // In the order sent: the server sees them open one after another.
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(settled);
    return held;
}

TEST(HttpDoor, TheLongestWaitingConnectionMakesRoomForANewcomer)
{
    DoorServer server(capped(3, 8));
    const int port = server.daemon.port();
    auto held = silentFrom(port, "127.0.0.2", 3);

    EXPECT_TRUE(servedFrom(port, "127.0.0.3")) << "a host holding none gets in at the cap";
    EXPECT_TRUE(held[0]->closedByServerWithin(atOnce)) << "the longest waiting made room";
    EXPECT_FALSE(held[1]->closedByServerWithin(settled));
    EXPECT_FALSE(held[2]->closedByServerWithin(10ms));

    // The first of another host takes the place the served one left; its
    // second, from a host holding less than a quarter of its cap, gets in
    // the same way; a third, from one holding a quarter, is refused, and no
    // room is made for it.
    auto more = silentFrom(port, "127.0.0.4", 2);
    EXPECT_TRUE(held[1]->closedByServerWithin(atOnce)) << "made room for a host holding one of eight";
    EXPECT_FALSE(held[2]->closedByServerWithin(settled));
    RawClient refused(port, "127.0.0.4");
    EXPECT_TRUE(refused.closedByServerWithin(atOnce));
    EXPECT_FALSE(more[0]->closedByServerWithin(settled)) << "no room was made for a host holding two of eight";
    EXPECT_FALSE(more[1]->closedByServerWithin(10ms));
}

TEST(HttpDoor, ARequestInWorkOrAStreamIsNeverClosedForAnother)
{
    DoorServer server(capped(2, 8));
    const int port = server.daemon.port();
    RawClient working(port, "127.0.0.2");
    RawClient streaming(port, "127.0.0.2");
    ASSERT_TRUE(working.send(getRequest("/slow", {}, true)));
    ASSERT_TRUE(streaming.send(getRequest("/events", {}, true)));
    std::string streamed;
    ASSERT_TRUE(streaming.readUntil(streamed, "\r\n\r\n", atOnce)) << "the stream has begun";
    std::this_thread::sleep_for(settled);

    RawClient refused(port, "127.0.0.3");
    EXPECT_TRUE(refused.closedByServerWithin(atOnce)) << "no connection waits for its headers";
    EXPECT_FALSE(streaming.closedByServerWithin(settled));

    // Answered, the kept-alive connection waits for its next request, and
    // may make room from then on.
    server.letGo();
    std::string answered;
    ASSERT_TRUE(working.readUntil(answered, "ok", atOnce)) << answered;
    std::this_thread::sleep_for(settled);
    EXPECT_TRUE(servedFrom(port, "127.0.0.4"));
    EXPECT_TRUE(working.closedByServerWithin(atOnce));
    EXPECT_FALSE(streaming.closedByServerWithin(settled));
}

TEST(HttpDoor, TheLastTenthOfTheCapIsKeptForHostsHoldingNone)
{
    DoorServer server(capped(10, 20));
    const int port = server.daemon.port();
    auto held = silentFrom(port, "127.0.0.2", 9);

    RawClient refused(port, "127.0.0.2");
    EXPECT_TRUE(refused.closedByServerWithin(atOnce)) << "a host holding nine does not take the last place";
    EXPECT_TRUE(servedFrom(port, "127.0.0.3")) << "a host holding none does";
    for (const auto &client : held)
        EXPECT_FALSE(client->closedByServerWithin(10ms)) << "and no one made room for it";
}

// The server listens on both families; an IPv4 client comes as an
// IPv4-mapped address, which counts as its IPv4 address, not as the /64
// every mapped address shares.
TEST(HttpDoor, HostsAreIPv4AddressesOrIPv6Slash64s)
{
    DoorServer server(capped(100, 2), "::");
    const int port = server.daemon.port();
    if (!RawClient(port, "127.0.0.9").connected())
        GTEST_SKIP() << "IPv6 sockets here take no IPv4 (net.ipv6.bindv6only)";
    for (const char *from : {"::1", "127.0.0.2"}) {
        SCOPED_TRACE(from);
        auto held = silentFrom(port, from, 2);
        RawClient refused(port, from);
        EXPECT_TRUE(refused.closedByServerWithin(atOnce));
    }
    EXPECT_TRUE(servedFrom(port, "127.0.0.3"));
}

TEST(HttpDoor, AQueryPastTheArgumentsBoundIsAnsweredAtOnce)
{
    const auto query = [](std::size_t count, const char *argument) {
        std::string text = "/healthz?";
        for (std::size_t i = 0; i < count; ++i)
            text += (i ? "&" : "") + std::string(argument) + (argument[0] == 'n' ? std::to_string(i) + "=1" : "");
        return text;
    };
    struct Case {
        std::size_t arguments;
        const char *argument;
        int status;
    };
    const Case cases[] = {
        {3, "n", 200},
        {HttpLimits::maxQueryArguments, "n", 200}, // more than the library's memory would file
        {HttpLimits::maxQueryArguments + 1, "n", 400},
        {250, "n", 400},
        {1000, "a", 400},
    };
    DoorServer server(HttpLimits{});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        RawClient client(server.daemon.port());
        ASSERT_TRUE(client.send(getRequest(query(c.arguments, c.argument))));
        const auto begun = std::chrono::steady_clock::now();
        const std::string reply = client.readUntilClosed(atOnce);
        EXPECT_EQ(statusOf(reply), c.status) << reply.substr(0, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, atOnce);
    }
}

} // namespace
