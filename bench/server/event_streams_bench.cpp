// Many idle event streams on one daemon: the resident memory they add, and
// what a push to one stream costs while the others wait, suspended. The
// idle clients run in a process of their own (this program again, with
// --idle-clients), so that each side needs only its own descriptors.
//
// Each run of the benchmark holds range(0) idle streams, on connections of
// range(1) bytes of memory each, and measures a push to one more stream
// until its bytes are read back on the client's socket: the push itself
// (push_ns: the stream's lock and the library's resume) and the round trip
// (the iteration's time), which includes the socket thread's wake-up and
// its walk over the suspended connections; daemon_cpu_ns is the CPU time
// the daemon's threads spend per push, which a busy machine disturbs far
// less than the round trip's wall time. idle_cpu_pct is the daemon's
// own work while all of them wait (its sweeps), as a share of one core.
#include "LoopbackClients.h"
#include "HttpDaemon.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using benchclients::connectTo;
using benchclients::raiseDescriptorLimit;

using Clock = std::chrono::steady_clock;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

constexpr char streamRequest[] = "GET /events HTTP/1.1\r\nHost: bench\r\n\r\n";

// The idle clients' process: opens `count` streams, says "ready" on its
// output once every one has its reply's headers, then reads (and drops)
// whatever comes until its input closes.
int idleClients(int port, int count)
{
    raiseDescriptorLimit();
    const int events = epoll_create1(EPOLL_CLOEXEC);
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.fd = STDIN_FILENO;
    epoll_ctl(events, EPOLL_CTL_ADD, STDIN_FILENO, &watch);
    std::vector<char> begun(static_cast<std::size_t>(count) + 1024, 0);
    int opened = 0;
    int answered = 0;
    bool told = false;
    char buffer[4096];
    for (;;) {
        // A few hundred connections at a time, so the listener's backlog never overflows.
        while (opened < count && opened - answered < 256) {
            const int socket = connectTo(port);
            if (socket < 0 || ::send(socket, streamRequest, sizeof streamRequest - 1, MSG_NOSIGNAL) < 0) {
                std::fprintf(stderr, "idle client %d could not connect\n", opened);
                return 1;
            }
            watch.data.fd = socket;
            epoll_ctl(events, EPOLL_CTL_ADD, socket, &watch);
            ++opened;
        }
        if (!told && answered == count) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            told = true;
        }
        epoll_event ready[256];
        const int got = epoll_wait(events, ready, 256, 1000);
        for (int i = 0; i < got; ++i) {
            const int socket = ready[i].data.fd;
            const ssize_t read = ::read(socket, buffer, sizeof buffer);
            if (socket == STDIN_FILENO && read <= 0)
                return 0;
            if (read <= 0) {
                std::fprintf(stderr, "the server closed an idle stream\n");
                return 1;
            }
            if (static_cast<std::size_t>(socket) < begun.size() && !begun[static_cast<std::size_t>(socket)]) {
                begun[static_cast<std::size_t>(socket)] = 1;
                ++answered;
            }
        }
    }
}

// A daemon with `idle` streams held by the clients' process, and one more
// held here to push to.
class Scene {
public:
    Scene(int idle, std::size_t connectionMemory) : idle(idle), memory(connectionMemory)
    {
        HttpLimits limits;
        limits.maxConnections = idle + 100;
        limits.maxPerAddress = idle + 100;
        limits.connectionMemory = connectionMemory;
        daemon = std::make_unique<HttpDaemon>(limits, netaddress::AddressSet{}, nullptr,
                                              [this](const HttpRequest &) { return open(); });
        port = daemon->bind("127.0.0.1", 0);
        serving = std::thread([this] { daemon->run(); });
        probeSocket = connectTo(port);
        ::send(probeSocket, streamRequest, sizeof streamRequest - 1, MSG_NOSIGNAL);
        readHeaders();
        // The daemon's own memory is in; what follows is the idle streams'.
        malloc_trim(0);
        before = residentKiB();
        startClients();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        after = residentKiB();
        // The daemon's own work while every stream is idle: its sweeps.
        const double cpuBefore = processCpuSeconds();
        std::this_thread::sleep_for(idleSpell);
        idleCpuShare = (processCpuSeconds() - cpuBefore) / std::chrono::duration<double>(idleSpell).count();
    }

    ~Scene()
    {
        if (clientsInput >= 0)
            close(clientsInput);
        if (clients > 0)
            waitpid(clients, nullptr, 0);
        close(probeSocket);
        daemon->stop();
        serving.join();
        daemon.reset();
        malloc_trim(0);
    }

    bool matches(int otherIdle, std::size_t otherMemory) const { return idle == otherIdle && memory == otherMemory; }

    // Pushes one event to the probe stream and reads it back; the push's own time.
    Clock::duration pushAndRead()
    {
        const Clock::time_point begun = Clock::now();
        probe->push(event);
        const Clock::duration pushing = Clock::now() - begun;
        // The event comes as one chunk: its size line, the event, a line end.
        std::size_t wanted = event.size() + 5;
        char buffer[256];
        while (wanted > 0) {
            const ssize_t got = ::read(probeSocket, buffer, std::min(sizeof buffer, wanted));
            if (got <= 0)
                throw std::runtime_error("the probe stream ended");
            wanted -= static_cast<std::size_t>(got);
        }
        return pushing;
    }

    long extraKiB() const { return after - before; }
    double idleCpu() const { return idleCpuShare; }
    int streamsMade() const { return made; }

private:
    HttpReply open()
    {
        HttpReply reply = HttpReply::eventStream();
        const std::lock_guard guard(lock);
        if (!probe)
            probe = reply.stream;
        ++made;
        return reply;
    }

    void readHeaders()
    {
        std::string received;
        char buffer[1024];
        while (received.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::read(probeSocket, buffer, sizeof buffer);
            if (got <= 0)
                throw std::runtime_error("no probe stream");
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }

    void startClients()
    {
        if (idle == 0)
            return;
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string portText = std::to_string(port);
        std::string countText = std::to_string(idle);
        char program[] = "/proc/self/exe";
        char flag[] = "--idle-clients";
        char *arguments[] = {program, flag, portText.data(), countText.data(), nullptr};
        if (posix_spawn(&clients, program, &actions, nullptr, arguments, environ) != 0)
            throw std::runtime_error("cannot start the idle clients");
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        clientsInput = input[1];
        char said[16] = "";
        const ssize_t got = ::read(output[0], said, sizeof said - 1);
        close(output[0]);
        if (got <= 0 || std::strncmp(said, "ready", 5) != 0)
            throw std::runtime_error("the idle clients did not all get their streams");
    }

    const int idle;
    const std::size_t memory;
    const std::string event = "data: tick\n\n";
    std::unique_ptr<HttpDaemon> daemon;
    std::thread serving;
    int port = -1;
    int probeSocket = -1;
    pid_t clients = -1;
    int clientsInput = -1;
    long before = 0;
    long after = 0;
    static constexpr auto idleSpell = std::chrono::seconds(2);
    double idleCpuShare = 0;
    std::mutex lock;
    std::shared_ptr<HttpStream> probe;
    int made = 0;
};

std::unique_ptr<Scene> current;

void PushToOneStream(benchmark::State &state)
{
    const int idle = static_cast<int>(state.range(0));
    const auto memory = static_cast<std::size_t>(state.range(1));
    if (!current || !current->matches(idle, memory)) {
        current.reset();
        try {
            current = std::make_unique<Scene>(idle, memory);
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    Clock::duration pushing{};
    const double processBefore = processCpuSeconds();
    const double ownBefore = threadCpuSeconds();
    const Clock::time_point begun = Clock::now();
    for (auto _ : state)
        pushing += current->pushAndRead();
    // The daemon's threads, not this one: the socket thread's wake-up, its
    // walk and its write, less what its sweeps would have cost meanwhile.
    const double wall = std::chrono::duration<double>(Clock::now() - begun).count();
    const double daemonCpu =
        (processCpuSeconds() - processBefore) - (threadCpuSeconds() - ownBefore) - current->idleCpu() * wall;
    state.counters["daemon_cpu_ns"] = daemonCpu * 1e9 / static_cast<double>(state.iterations());
    state.counters["push_ns"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(pushing).count())
        / static_cast<double>(state.iterations());
    state.counters["idle_cpu_pct"] = current->idleCpu() * 100;
    state.counters["extra_MB"] = static_cast<double>(current->extraKiB()) / 1024.0;
    if (idle > 0)
        state.counters["KB_per_stream"] = static_cast<double>(current->extraKiB()) * 1.024 / idle;
}
BENCHMARK(PushToOneStream)
    ->ArgNames({"streams", "memory"})
    ->Args({0, 4096})
    ->Args({10000, 4096})
    ->Args({10000, 8192})
    ->Args({10000, 16384})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--idle-clients") == 0)
        return idleClients(std::atoi(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    current.reset();
    benchmark::Shutdown();
    return 0;
}
