// Clients that try to wear the server down: too many connections, requests
// that never finish, requests that ask for too much. Each is cut short and
// everyone else is still served.
#include "EngineSuite.h"
#include "LoopbackServer.h"
#include "RawClient.h"

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Time enough for anything the server does at once, on a busy machine.
constexpr auto atOnce = 3s;

class HostileClientTest : public EngineTest {
protected:
    std::unique_ptr<ScoreStore> store = database.open();
};

struct CapCase {
    const char *name;
    int maxPerAddress;
    int maxConnections;
    const char *heldFrom[3]; // the connections that fill the cap
    const char *refusedFrom; // the next one, closed at once
    const char *servedFrom;  // still served; null where the cap is the total
};

TEST_P(HostileClientTest, ConnectionsPastACapAreClosedAtOnceAndOthersServed)
{
    const CapCase cases[] = {
        {"per address", 3, 100, {"127.0.0.1", "127.0.0.1", "127.0.0.1"}, "127.0.0.1", "127.0.0.2"},
        // A host holding a quarter of its cap or more is refused at the cap
        // in all (one holding less may have a waiting connection closed for
        // it: HttpDoorTest).
        {"in all", 4, 3, {"127.0.0.1", "127.0.0.2", "127.0.0.1"}, "127.0.0.2", nullptr},
    };
    for (const CapCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScoreServerConfig config = LoopbackServer::defaults();
        config.maxPerAddress = c.maxPerAddress;
        config.maxConnections = c.maxConnections;
        LoopbackServer server(*store, config);
        std::vector<std::unique_ptr<RawClient>> held;
        for (const char *from : c.heldFrom) {
            held.push_back(std::make_unique<RawClient>(server.port(), from));
            ASSERT_TRUE(held.back()->connected());
        }
        // The held connections are taken by the server before the next comes.
        std::this_thread::sleep_for(300ms);
        RawClient refused(server.port(), c.refusedFrom);
        EXPECT_TRUE(refused.closedByServerWithin(atOnce));
        if (c.servedFrom) {
            RawClient other(server.port(), c.servedFrom);
            ASSERT_TRUE(other.send(getRequest("/healthz")));
            const std::string reply = other.readUntilClosed(atOnce);
            EXPECT_EQ(statusOf(reply), 200) << reply;
        }
        // A place that comes free is taken again, once the server has seen
        // the connection close.
        held.pop_back();
        int status = 0;
        for (const auto giveUp = std::chrono::steady_clock::now() + 10s;
             status != 200 && std::chrono::steady_clock::now() < giveUp;) {
            std::this_thread::sleep_for(100ms);
            RawClient again(server.port(), c.heldFrom[2]);
            again.send(getRequest("/healthz"));
            status = statusOf(again.readUntilClosed(atOnce));
        }
        EXPECT_EQ(status, 200);
    }
}

// However it spends its time, a client that has not finished a request's
// line and headers by the deadline is disconnected.
TEST_P(HostileClientTest, ClientsPastTheHeaderDeadlineAreClosed)
{
    ScoreServerConfig config = LoopbackServer::defaults();
    config.headerTimeoutSeconds = 1;
    LoopbackServer server(*store, config);

    RawClient silent(server.port());
    RawClient trickling(server.port());
    RawClient idleAfterReply(server.port());
    ASSERT_TRUE(idleAfterReply.send(getRequest("/healthz", {}, true)));
    ASSERT_TRUE(trickling.send("GET /healthz HTTP/1.1\r\n"));

    // One header byte every 100 ms keeps every read busy; the deadline is
    // for the whole request, so it ends all the same.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    bool trickleCut = false;
    while (!trickleCut && std::chrono::steady_clock::now() < giveUp)
        trickleCut = !trickling.send("X") || trickling.closedByServerWithin(100ms);
    EXPECT_TRUE(trickleCut) << "a client trickling its headers is cut off";
    EXPECT_TRUE(silent.closedByServerWithin(atOnce)) << "a client that sends nothing";
    const std::string reply = idleAfterReply.readUntilClosed(atOnce + 1s);
    EXPECT_EQ(statusOf(reply), 200) << reply;
    EXPECT_TRUE(idleAfterReply.closedByServerWithin(10ms)) << "an idle kept-alive connection";
}

// The bounds leave well-behaved clients alone: a kept-alive connection
// carries several requests, and a request body is refused with its reason.
TEST_P(HostileClientTest, KeptAliveConnectionCarriesSeveralRequests)
{
    LoopbackServer server(*store);
    RawClient client(server.port());
    ASSERT_TRUE(
        client.send(getRequest("/healthz", {}, true) + getRequest("/nothing", {}, true) + getRequest("/healthz")));
    const std::string replies = client.readUntilClosed(atOnce);
    EXPECT_EQ(statusOf(replies), 200) << replies;
    EXPECT_NE(replies.find("HTTP/1.1 404"), std::string::npos) << replies;
    EXPECT_NE(replies.rfind("HTTP/1.1 200"), replies.find("HTTP/1.1 200")) << replies;
    EXPECT_EQ(replies.find("Connection: close"), replies.rfind("Connection: close"))
        << "only the last reply closes: " << replies;

    RawClient withBody(server.port());
    ASSERT_TRUE(withBody.send("GET /healthz HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"));
    EXPECT_EQ(statusOf(withBody.readUntilClosed(atOnce)), 413);
}

struct GreedyCase {
    const char *name;
    std::string extraHeaders;
    int status;
    std::string body; // expected when not empty
};

std::string manyRanges(int count)
{
    std::string header = "Range: bytes=0-0";
    for (int i = 1; i < count; ++i)
        header += "," + std::to_string(i * 2) + "-" + std::to_string(i * 2);
    return header + "\r\n";
}

TEST_P(HostileClientTest, RangesAndHeadersAreBounded)
{
    std::filesystem::create_directory(folder / "release");
    std::string content;
    for (int i = 0; i < 100000; ++i)
        content += static_cast<char>('a' + i % 26);
    folder.write("release/big.bin", content);
    ScoreServerConfig config = LoopbackServer::defaults();
    config.releaseDir = (folder / "release").string();
    LoopbackServer server(*store, config);

    std::string manyHeaders;
    for (int i = 0; i < 65; ++i)
        manyHeaders += "X-" + std::to_string(i) + ": 1\r\n";
    const GreedyCase cases[] = {
        {"whole file", "", 200, content},
        {"one range", "Range: bytes=10-19\r\n", 206, content.substr(10, 10)},
        {"the last bytes", "Range: bytes=-3\r\n", 206, content.substr(content.size() - 3)},
        {"open-ended range", "Range: bytes=99998-\r\n", 206, content.substr(99998)},
        {"range past the end", "Range: bytes=200000-\r\n", 416, ""},
        {"two ranges", "Range: bytes=0-1,5-6\r\n", 416, ""},
        {"2,500 ranges", manyRanges(2500), 431, ""},
        {"65 header fields", manyHeaders, 431, ""},
        {"20 KB of one header", "X-Filler: " + std::string(20000, 'x') + "\r\n", 431, ""},
    };
    for (const GreedyCase &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.port());
        client.send(getRequest("/quarnelsolo/big.bin", c.extraHeaders));
        const std::string reply = client.readUntilClosed(atOnce);
        EXPECT_EQ(statusOf(reply), c.status) << reply.substr(0, 200);
        // Every answer about the file, a refused range too, says ranges are served.
        if (c.status != 431) {
            EXPECT_NE(reply.find("Accept-Ranges: bytes"), std::string::npos) << reply.substr(0, 300);
        }
        const std::size_t bodyAt = reply.find("\r\n\r\n");
        if (!c.body.empty() && bodyAt != std::string::npos) {
            EXPECT_EQ(reply.substr(bodyAt + 4), c.body);
        }
    }
}

// The memory each connection has for its request is small, so that idle
// streams cost little; it still takes what clients send: a browser's
// headers with a page's target, and the longest target served (a post with
// its record) with the headers the game sends.
TEST_P(HostileClientTest, ConnectionMemoryTakesWhatClientsSend)
{
    const std::string browserHeaders =
        "User-Agent: Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
        "Safari/537.36\r\n"
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/avif,image/webp,image/apng,*/*;q=0.8,"
        "application/signed-exchange;v=b3;q=0.7\r\n"
        "Accept-Encoding: gzip, deflate, br\r\nAccept-Language: en-GB,en;q=0.9,de;q=0.8,fr;q=0.7\r\n"
        "Cache-Control: max-age=0\r\nUpgrade-Insecure-Requests: 1\r\n"
        "Sec-Ch-Ua: \"Not_A Brand\";v=\"8\", \"Chromium\";v=\"120\", \"Google Chrome\";v=\"120\"\r\n"
        "Sec-Ch-Ua-Mobile: ?0\r\nSec-Ch-Ua-Platform: \"Linux\"\r\nSec-Fetch-Dest: document\r\n"
        "Sec-Fetch-Mode: navigate\r\nSec-Fetch-Site: same-origin\r\nSec-Fetch-User: ?1\r\n"
        "Referer: https://scores.example.org/counter/quarnelsolo.shtml?verified=1&from="
        + std::string(500, 'r') + "\r\n";
    const std::string gameHeaders = "Connection: Keep-Alive\r\nAccept-Encoding: gzip, deflate\r\n"
                                    "Accept-Language: en-GB,*\r\nUser-Agent: Mozilla/5.0\r\n";
    const std::string page = "/counter/quarnelsolo.shtml?padding=";
    const std::string longest = page + std::string(ScoreServer::maxTargetLength - page.size(), 'p');
    const struct {
        const char *name;
        std::string target;
        const std::string &headers;
    } cases[] = {
        {"a browser's 1.4 KB of headers", page + std::string(300, 'p'), browserHeaders},
        {"the longest target with the game's headers", longest, gameHeaders},
    };
    LoopbackServer server(*store);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.port());
        ASSERT_TRUE(client.send(getRequest(c.target, c.headers)));
        const std::string reply = client.readUntilClosed(atOnce);
        EXPECT_EQ(statusOf(reply), 200) << reply.substr(0, 200);
    }
}

QS_ON_BOTH_ENGINES(HostileClientTest);

} // namespace
