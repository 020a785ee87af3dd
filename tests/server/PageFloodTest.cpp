// A flood of board pages on a server held to two cores: 990 kept-alive
// connections each asking for one board after another, every board a new
// one, so that no page is ready made. Health checks and posts are answered
// ahead of the pages all the while.
#include "ChildProgram.h"
#include "LoopbackServer.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Kept-alive connections asking for pages, each sending its next request
// once the last reply is in whole.
class PageFlood {
public:
    PageFlood(int port, int addresses, int perAddress) : port(port), events(epoll_create1(EPOLL_CLOEXEC))
    {
        for (int a = 0; a < addresses; ++a) {
            for (int i = 0; i < perAddress; ++i)
                open(("127.0.0." + std::to_string(2 + a)).c_str());
        }
    }
    // The keys of pending are exactly the sockets still open, because readFrom erases an entry
    // when it closes one; no descriptor is closed twice.
    ~PageFlood()
    {
        for (const auto &[descriptor, received] : pending)
            ::close(descriptor);
        ::close(events);
    }
    // A copy would own the same descriptors and close them a second time.
    PageFlood(const PageFlood &) = delete;
    PageFlood &operator=(const PageFlood &) = delete;

    // The 10 ms wait bounds how late the loop notices the end when no reply comes. Sockets beyond
    // the 256 of one round are not lost: epoll is level-triggered here, so the next wait reports
    // them.
    void runUntil(Clock::time_point end)
    {
        while (Clock::now() < end) {
            epoll_event ready[256];
            const int count = epoll_wait(events, ready, 256, 10);
            for (int i = 0; i < count; ++i)
                readFrom(ready[i].data.fd);
        }
    }

    // Whole replies received, whatever their status. It is a plain int written by the thread in
    // runUntil, so another thread may read it only after joining that one.
    int pages = 0;

private:
    // A connection that cannot be bound or made is closed and left out without a failure; the
    // flood is then one connection smaller.
    void open(const char *from)
    {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(descriptor, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::connect(descriptor, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0) {
            ::close(descriptor);
            return;
        }
        epoll_event interest{};
        interest.events = EPOLLIN;
        interest.data.fd = descriptor;
        epoll_ctl(events, EPOLL_CTL_ADD, descriptor, &interest);
        // Creates the empty entry that holds this socket's unfinished reply and puts the socket on
        // the destructor's list.
        pending[descriptor];
        ask(descriptor);
    }

    // The board number is counted up across all connections, from 1000, so no two requests of one
    // flood name the same board.
    void ask(int descriptor)
    {
        const std::string request = getRequest("/board/" + std::to_string(nextBoard++), {}, true);
        ::send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
    }

    // Takes one read per event. What a longer reply leaves in the socket is reported by the next
    // epoll_wait, and the parts gather in pending until the reply is whole.
    void readFrom(int descriptor)
    {
        char buffer[16384];
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        std::string &received = pending[descriptor];
        // The server closed the connection or it failed. It is not opened again, so the flood
        // shrinks by one; the entry must go too, or the destructor would close a descriptor number
        // that may belong to something else by then.
        if (got <= 0) {
            epoll_ctl(events, EPOLL_CTL_DEL, descriptor, nullptr);
            ::close(descriptor);
            pending.erase(descriptor);
            return;
        }
        received.append(buffer, static_cast<std::size_t>(got));
        const std::size_t headersEnd = received.find("\r\n\r\n");
        const std::size_t length = received.find("Content-Length: ");
        if (headersEnd == std::string::npos || length == std::string::npos)
            return;
        // The 4 is the blank line's "\r\n\r\n" and the 16 the length of "Content-Length: ". With
        // the blank line found at 150 and a length of 2000, the reply is whole at 150 + 4 + 2000 =
        // 2154 bytes.
        const std::size_t whole = headersEnd + 4 + std::strtoul(received.c_str() + length + 16, nullptr, 10);
        if (received.size() < whole)
            return;
        received.erase(0, whole);
        ++pages;
        ask(descriptor);
    }

    const int port;
    const int events;
    int nextBoard = 1000;
    std::unordered_map<int, std::string> pending;
};

// Tries a fresh connection every 20 ms, since the server may not be listening yet. After 20
// seconds it returns without a failure of its own, and the probes then report the missing server.
void waitUntilServing(int port)
{
    const auto giveUp = Clock::now() + 20s;
    while (Clock::now() < giveUp) {
        RawClient client(port);
        if (client.send(getRequest("/healthz")) && statusOf(client.readUntilClosed(1s)) == 200)
            return;
        std::this_thread::sleep_for(20ms);
    }
}

TEST(PageFlood, HealthChecksAndPostsGoAheadOfPagesOnTwoCores)
{
    testsupport::TempFolder folder;
    const int port = freeLoopbackPort();
    // taskset pins the server to processors 0 and 1, while this test's own threads may run on any.
    const pid_t server = testsupport::startProgram(
        "/usr/bin/taskset",
        {"-c", "0,1", QS_SERVER_PROGRAM, "--listen", "127.0.0.1:" + std::to_string(port), "--db",
         (folder / "scores.sqlite").string(), "--access-log", "off", "--rate-limit", "0"},
        folder);
    waitUntilServing(port);

    PageFlood flood(port, 33, 30);
    const Clock::time_point end = Clock::now() + 12s;
    // From here until the join, only this thread may touch flood.
    std::thread flooding([&] { flood.runUntil(end); });

    struct Probe {
        std::string target;
        int status;
        Clock::duration took;
    };
    std::vector<Probe> probes;
    std::this_thread::sleep_for(1s); // the pages have filled the queue
    // A round starts only with more than a second of the flood left, so that probes are sent while
    // pages are still being asked for.
    for (int round = 0; Clock::now() + 1s < end; ++round) {
        // Even rounds post, odd rounds check health. The score grows with the round (100, 102,
        // 104), so no two posts are the same.
        const std::string target = round % 2 ? "/healthz"
                                             : "/cgi-bin/quarnelsolo.cgi?name=Probe&date=12/14/26&score="
                                                   + std::to_string(100 + round) + "&word=QUARTZ&wordscore=50";
        // An address outside the flood's 2 to 34, so the probe does not share one with the page
        // connections. The connection is made before the clock starts, so the time measured is
        // that of request and reply.
        RawClient probe(port, "127.0.0.200");
        const Clock::time_point begun = Clock::now();
        probe.send(getRequest(target));
        // No reply within 5 seconds gives status 0, which fails the check for 200 below.
        const int status = statusOf(probe.readUntilClosed(5s));
        probes.push_back({target, status, Clock::now() - begun});
        std::this_thread::sleep_for(250ms);
    }
    // The join comes first: it ends the requests before the server is told to stop, and makes
    // flood.pages readable from this thread.
    flooding.join();
    kill(server, SIGTERM);
    // The server must also end by itself with status 0 on SIGTERM, straight after the load.
    EXPECT_EQ(testsupport::finishProgram(server, folder).status, 0);

    Clock::duration slowest{};
    for (const Probe &probe : probes) {
        EXPECT_EQ(probe.status, 200) << probe.target;
        EXPECT_LT(probe.took, 1s) << probe.target;
        slowest = std::max(slowest, probe.took);
    }
    std::printf("%zu probes beside %d pages, slowest %lld ms\n", probes.size(), flood.pages,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    // Guards against probes that were quick only because the flood got nothing served or never
    // connected.
    EXPECT_GT(flood.pages, 100) << "the pages were served all the same";
}

} // namespace
