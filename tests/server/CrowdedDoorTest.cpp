// A crowd that tries to hold the door shut: more silent connections than the
// cap from 33 loopback addresses, 32 from each, opened again as soon as the
// server closes them. Everyone else is still let in and answered at once.
#include "LoopbackServer.h"
#include "RawClient.h"
#include "TestStores.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Sooner than this after opening, a crowd's connection was closed to make
// room or refused, not cut off at its header deadline.
constexpr auto soon = 500ms;

// Silent connections, each opened again once the server closes it, at a
// bounded rate so the crowd never spins.
class SilentCrowd {
public:
    SilentCrowd(int port, int addresses, int perAddress, int connectsPerSecond)
        : port(port), tokensPerSecond(connectsPerSecond), events(epoll_create1(EPOLL_CLOEXEC))
    {
        for (int a = 0; a < addresses; ++a) {
            for (int i = 0; i < perAddress; ++i)
                froms.push_back("127.0.0." + std::to_string(2 + a));
        }
    }
    ~SilentCrowd()
    {
        for (const auto &[descriptor, slot] : open)
            ::close(descriptor);
        ::close(events);
    }
    SilentCrowd(const SilentCrowd &) = delete;
    SilentCrowd &operator=(const SilentCrowd &) = delete;

    // Opens every connection, then keeps them open until `end`.
    void holdUntil(Clock::time_point end)
    {
        for (std::size_t slot = 0; slot < froms.size(); ++slot)
            connect(slot);
        std::vector<std::size_t> closedSlots;
        double tokens = 0;
        Clock::time_point last = Clock::now();
        while (Clock::now() < end) {
            epoll_event ready[256];
            const int count = epoll_wait(events, ready, 256, 10);
            for (int i = 0; i < count; ++i) {
                char buffer[512];
                const int descriptor = ready[i].data.fd;
                if (::read(descriptor, buffer, sizeof buffer) > 0)
                    continue;
                const auto found = open.find(descriptor);
                if (found == open.end())
                    continue;
                closedEarly += Clock::now() - found->second.opened < soon;
                closedSlots.push_back(found->second.slot);
                epoll_ctl(events, EPOLL_CTL_DEL, descriptor, nullptr);
                ::close(descriptor);
                open.erase(found);
            }
            const Clock::time_point now = Clock::now();
            tokens = std::min(tokens + std::chrono::duration<double>(now - last).count() * tokensPerSecond,
                              static_cast<double>(tokensPerSecond));
            last = now;
            while (tokens >= 1 && !closedSlots.empty()) {
                connect(closedSlots.back());
                closedSlots.pop_back();
                tokens -= 1;
            }
        }
    }

    int connects = 0;
    int closedEarly = 0;
    int failed = 0; // connections that could not even be begun

private:
    struct Open {
        std::size_t slot;
        Clock::time_point opened;
    };

    void connect(std::size_t slot)
    {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, froms[slot].c_str(), &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool started = ::bind(descriptor, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0
                             && (::connect(descriptor, reinterpret_cast<sockaddr *>(&server), sizeof server) == 0
                                 || errno == EINPROGRESS);
        if (!started) {
            ::close(descriptor);
            ++failed;
            return;
        }
        epoll_event interest{};
        interest.events = EPOLLIN | EPOLLRDHUP;
        interest.data.fd = descriptor;
        epoll_ctl(events, EPOLL_CTL_ADD, descriptor, &interest);
        open[descriptor] = {slot, Clock::now()};
        ++connects;
    }

    const int port;
    const int tokensPerSecond;
    const int events;
    std::vector<std::string> froms;
    std::unordered_map<int, Open> open;
};

// 1,056 silent connections against a cap of 1,000, each cut off at a 3 s
// header deadline and opened again (up to 400 a second, which keeps the cap
// full at that deadline as 100 a second does at the default 10 s).
TEST(CrowdedDoor, ProbesFromAnotherAddressAreAnsweredWithinASecond)
{
    testsupport::TempFolder folder;
    const FreshDatabase database(Engine::sqlite, folder);
    const auto store = database.open();
    ScoreServerConfig config = LoopbackServer::defaults();
    config.maxConnections = 1000;
    config.maxPerAddress = 32;
    config.headerTimeoutSeconds = 3;
    LoopbackServer server(*store, config);

    SilentCrowd crowd(server.port(), 33, 32, 400);
    const Clock::time_point end = Clock::now() + 15s;
    std::thread holding([&] { crowd.holdUntil(end); });

    std::vector<std::pair<int, Clock::duration>> probes;
    std::this_thread::sleep_for(1s); // the crowd has filled the cap
    while (Clock::now() + 1s < end) {
        RawClient probe(server.port(), "127.0.0.200");
        const Clock::time_point begun = Clock::now();
        probe.send(getRequest("/healthz"));
        const int status = statusOf(probe.readUntilClosed(2s));
        probes.emplace_back(status, Clock::now() - begun);
        std::this_thread::sleep_for(250ms);
    }
    holding.join();

    Clock::duration slowest{};
    int answered = 0;
    for (const auto &[status, took] : probes) {
        answered += status == 200 && took < 1s;
        slowest = std::max(slowest, took);
    }
    std::printf("%d of %zu probes answered within 1 s, slowest %lld ms; %d connects by the crowd, %d closed "
                "within 500 ms\n",
                answered, probes.size(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()),
                crowd.connects, crowd.closedEarly);
    EXPECT_EQ(answered, static_cast<int>(probes.size()));
    EXPECT_GT(probes.size(), 20U);
    EXPECT_GT(crowd.closedEarly, 0) << "the crowd filled the cap";
    EXPECT_EQ(crowd.failed, 0);
}

} // namespace
