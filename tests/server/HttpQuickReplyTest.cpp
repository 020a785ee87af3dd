// Quick replies through the HTTP layer on a loopback port: a request the
// quick handler answers is served on the socket thread, even while every
// worker is held up, and is observed like any other; one it leaves, or
// fails on, goes to a worker as before.
#include "LoopbackDaemon.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

// Time enough for anything the server does at once, on a busy machine.
constexpr auto atOnce = 3s;

// "/kept" is answered quickly, "/left" is not, "/fails" throws there;
// everything else only a worker answers.
std::optional<HttpReply> quickly(const HttpRequest &request)
{
    if (request.target == "/kept")
        return HttpReply::text(200, "from memory");
    if (request.target == "/fails")
        throw std::runtime_error("not at hand");
    return std::nullopt;
}

// A worker that answers "/hold" only once the test lets it go.
class HeldWorker {
public:
    HttpReply handle(const HttpRequest &request)
    {
        ++handled;
        if (request.target == "/hold") {
            std::unique_lock guard(lock);
            holding = true;
            changed.notify_all();
            changed.wait_for(guard, 10s, [this] { return released; });
        }
        return HttpReply::text(200, "from a worker");
    }

    bool waitUntilHolding()
    {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, atOnce, [this] { return holding; });
    }

    void release()
    {
        const std::lock_guard guard(lock);
        released = true;
        changed.notify_all();
    }

    std::atomic<int> handled{0};

private:
    std::mutex lock;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
};

std::string bodyOf(const std::string &reply)
{
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

} // namespace

TEST(HttpQuickReply, IsServedWhileEveryWorkerIsBusyAndOthersWaitForAWorker)
{
    HeldWorker worker;
    std::atomic<int> observed{0};
    HttpLimits limits;
    limits.workers = 1;
    LoopbackDaemon daemon(
        nullptr, [&](const HttpRequest &request) { return worker.handle(request); }, limits,
        [&](const HttpRequest &request, const HttpReply &reply, auto) {
            if (request.target == "/kept" && reply.body.starts_with("from memory"))
                ++observed;
        },
        "127.0.0.1", quickly);

    RawClient holder(daemon.port());
    ASSERT_TRUE(holder.send(getRequest("/hold")));
    ASSERT_TRUE(worker.waitUntilHolding()) << "the one worker took the held request";

    RawClient quick(daemon.port());
    ASSERT_TRUE(quick.send(getRequest("/kept")));
    const std::string reply = quick.readUntilClosed(atOnce);
    EXPECT_EQ(statusOf(reply), 200) << reply;
    EXPECT_EQ(bodyOf(reply), "from memory\n");
    EXPECT_EQ(observed, 1) << "a quick reply is logged and counted";

    // These need the worker, which is held: no reply until it is let go.
    RawClient left(daemon.port());
    RawClient failed(daemon.port());
    ASSERT_TRUE(left.send(getRequest("/left")));
    ASSERT_TRUE(failed.send(getRequest("/fails")));
    std::string early;
    EXPECT_FALSE(left.readUntil(early, "\r\n\r\n", 300ms)) << "answered without a worker: " << early;

    worker.release();
    EXPECT_EQ(bodyOf(holder.readUntilClosed(atOnce)), "from a worker\n");
    for (RawClient *client : {&left, &failed}) {
        const std::string answered = client->readUntilClosed(atOnce);
        EXPECT_EQ(statusOf(answered), 200) << answered;
        EXPECT_EQ(bodyOf(answered), "from a worker\n");
    }
    EXPECT_EQ(worker.handled, 3) << "the held request and the two the quick handler left";
}
