// The one reader of network replies, against a server on a loopback port:
// its bounds on size and time, its two kinds of sink, and error pages.
#include "BoundedReply.h"

#include <httplib.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using Ending = BoundedReply::Ending;
using namespace std::chrono_literals;

// Takes a few bytes, then no more, as a full disk would.
class FullDiskSink : public ReplySink {
public:
    bool take(const char *, std::size_t size) override { return (taken += size) <= 4; }
    std::size_t taken = 0;
};

class BoundedReplyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/text", [](const httplib::Request &, httplib::Response &response) {
            response.set_content("hello world", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request &, httplib::Response &response) {
            response.status = 404;
            response.set_content("error page", "text/html");
        });
        server.Get("/slow", [this](const httplib::Request &, httplib::Response &response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink &sink) {
                std::this_thread::sleep_for(50ms);
                return !stopping && offset < 200 && sink.write("x", 1);
            });
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override
    {
        stopping = true;
        // Kept-alive connections would hold the server's stop for its whole
        // keep-alive time; closing them lets it end at once.
        network.clearConnectionCache();
        server.stop();
        serving.join();
    }

    QNetworkReply *get(const std::string &path, int toPort = 0)
    {
        return network.get(QNetworkRequest(QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(toPort ? toPort : port).arg(QString::fromStdString(path)))));
    }

    std::optional<BoundedReply::Result> readAll(BoundedReply &reader, QNetworkReply *reply, ReplySink &sink,
                                                const BoundedReply::Bounds &bounds)
    {
        std::optional<BoundedReply::Result> result;
        reader.read(reply, sink, bounds, [&result](const BoundedReply::Result &ended) { result = ended; });
        EXPECT_TRUE(reader.busy());
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        EXPECT_FALSE(reader.busy());
        return result;
    }

    httplib::Server server;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::thread serving;
    QNetworkAccessManager network;
};

TEST_F(BoundedReplyTest, EndsWithinItsBoundsAndSaysHow)
{
    struct Case {
        const char *path;
        BoundedReply::Bounds bounds;
        Ending ending;
        int status;
        std::string kept;
    } const cases[] = {
        {"/text", {100, 5s, false}, Ending::whole, 200, "hello world"},
        {"/text", {11, 5s, true}, Ending::whole, 200, "hello world"},
        {"/text", {10, 5s, false}, Ending::tooLarge, 200, ""},
        {"/missing", {100, 5s, false}, Ending::whole, 404, "error page"},
        {"/missing", {100, 5s, true}, Ending::whole, 404, ""},
        {"/slow", {1000, 300ms, false}, Ending::timedOut, 200, ""},
    };
    for (const Case &c : cases) {
        BoundedReply reader;
        TextSink sink;
        const auto result = readAll(reader, get(c.path), sink, c.bounds);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->ending, c.ending) << c.path << " " << c.bounds.maxBytes;
        EXPECT_EQ(result->status, c.status) << c.path;
        EXPECT_EQ(result->success(), c.ending == Ending::whole && c.status == 200) << c.path;
        if (c.ending == Ending::whole)
            EXPECT_EQ(sink.text, c.kept) << c.path;
        else
            EXPECT_LE(sink.text.size(), c.bounds.maxBytes) << c.path;
    }
}

TEST_F(BoundedReplyTest, ASinkThatRefusesAndAServerThatIsNotThere)
{
    BoundedReply reader;
    FullDiskSink full;
    auto result = readAll(reader, get("/text"), full, {100, 5s, true});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ending, Ending::sinkFailed);
    EXPECT_FALSE(result->success());

    // A port nobody listens on: one given to a socket that is closed again.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length), 0);
    ::close(probe);
    const int unused = ntohs(address.sin_port);
    TextSink sink;
    result = readAll(reader, get("/text", unused), sink, {100, 5s, false});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ending, Ending::broken);
    EXPECT_EQ(result->status, 0);
}

TEST_F(BoundedReplyTest, AnAbandonedReadIsNeverReported)
{
    BoundedReply reader;
    TextSink sink;
    bool reported = false;
    reader.read(get("/slow"), sink, {1000, 5s, false}, [&reported](const BoundedReply::Result &) { reported = true; });
    QTest::qWait(120);
    reader.abandon();
    EXPECT_FALSE(reader.busy());
    QTest::qWait(300);
    EXPECT_FALSE(reported);
    // The reader can go again at once.
    const auto result = readAll(reader, get("/text"), sink = TextSink(), {100, 5s, false});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ending, Ending::whole);
}

} // namespace
