// The server under the attacks that take time: many connections trickling
// their requests for half a minute, and a database that stops answering.
// Everyone else is answered meanwhile; nothing needs a restart afterwards.
#include "EngineSuite.h"
#include "LoopbackServer.h"
#include "RawClient.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous bounds: the timing goals live in the benchmark.
constexpr auto answerBound = 3s;

std::string postTarget(int score)
{
    return "/cgi-bin/quarnelsolo.cgi?name=Probe&date=12/14/26&score=" + std::to_string(score)
           + "&word=QUARTZ&wordscore=50";
}

struct Probe {
    int status = 0;
    Clock::duration took{};
};

Probe probe(int port, const std::string &target)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(answerBound);
    client.set_read_timeout(answerBound);
    const Clock::time_point begun = Clock::now();
    const auto reply = client.Get(target);
    return {reply ? reply->status : 0, Clock::now() - begun};
}

long milliseconds(Clock::duration duration)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

class SlowClientsTest : public EngineTest {
protected:
    std::unique_ptr<ScoreStore> store = database.open();
};

// 200 connections send one header byte a second each for 30 s, and open
// again when the server cuts them off. Meanwhile the health check, the list
// and a post are each answered; afterwards the server closes every one of
// the slow connections itself.
TEST_P(SlowClientsTest, TwoHundredTricklingConnectionsLeaveEveryoneServed)
{
    constexpr int slowCount = 200;
    constexpr auto attack = 30s;
    ScoreServerConfig config = LoopbackServer::defaults();
    config.maxPerAddress = 1000; // every slow connection is held, none refused
    config.headerTimeoutSeconds = 5;
    LoopbackServer server(*store, config);

    std::vector<std::unique_ptr<RawClient>> slow;
    int cutOff = 0;
    const auto open = [&] {
        auto client = std::make_unique<RawClient>(server.port());
        client->send("GET /healthz HTTP/1.1\r\n");
        return client;
    };
    for (int i = 0; i < slowCount; ++i)
        slow.push_back(open());

    std::vector<std::pair<std::string, Probe>> probes;
    const Clock::time_point end = Clock::now() + attack;
    int round = 0;
    while (Clock::now() < end) {
        for (auto &client : slow) {
            if (!client->send("X") || client->closedByServerWithin(0ms)) {
                ++cutOff;
                client = open();
            }
        }
        const std::string targets[] = {"/healthz", "/counter/quarnelsolo.shtml", postTarget(100 + round)};
        for (const std::string &target : targets)
            probes.emplace_back(target, probe(server.port(), target));
        ++round;
        std::this_thread::sleep_for(1s);
    }

    Clock::duration slowest{};
    for (const auto &[target, result] : probes) {
        EXPECT_EQ(result.status, 200) << target << " was not answered";
        EXPECT_LT(result.took, answerBound) << target;
        slowest = std::max(slowest, result.took);
    }
    std::printf("%zu probes under %d trickling connections, slowest %ld ms; %d cut off\n", probes.size(), slowCount,
                milliseconds(slowest), cutOff);
    EXPECT_GT(cutOff, 0) << "the server ends trickling connections at its deadline";
    EXPECT_EQ(store->count(), round);

    int closed = 0;
    for (auto &client : slow)
        closed += client->closedByServerWithin(std::chrono::seconds(config.headerTimeoutSeconds) + answerBound);
    EXPECT_EQ(closed, slowCount) << "the server closes the slow connections itself";
}

QS_ON_BOTH_ENGINES(SlowClientsTest);

// A PostgreSQL server of the test's own, since it is stopped and continued.
class PrivatePostgres {
public:
    PrivatePostgres() : state(folder / "pg")
    {
        const std::string command = std::string(QS_PG_THROWAWAY) + " start " + state.string() + " >/dev/null";
        started = std::system(command.c_str()) == 0;
    }
    ~PrivatePostgres()
    {
        signalAll(SIGCONT);
        const std::string command = std::string(QS_PG_THROWAWAY) + " stop " + state.string() + " >/dev/null";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "could not stop the test's PostgreSQL server\n");
    }
    bool running() const { return started; }
    std::string address() const
    {
        return testsupport::readFile(state / "url").substr(0, testsupport::readFile(state / "url").find('\n'));
    }

    // The postmaster and every process it started, so that no connection
    // already made goes on being answered.
    void signalAll(int signal) const
    {
        const pid_t postmaster = postmasterPid();
        if (postmaster <= 0)
            return;
        kill(postmaster, signal);
        DIR *processes = opendir("/proc");
        while (dirent *entry = processes ? readdir(processes) : nullptr) {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid > 0 && parentOf(pid) == postmaster)
                kill(pid, signal);
        }
        if (processes)
            closedir(processes);
    }

private:
    pid_t postmasterPid() const
    {
        std::ifstream dir(state / "dir");
        std::string data;
        std::getline(dir, data);
        std::ifstream pidFile(data + "/data/postmaster.pid");
        pid_t pid = 0;
        pidFile >> pid;
        return pid;
    }
    static pid_t parentOf(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...": the name may hold spaces; skip past ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            return 0;
        char state = 0;
        pid_t parent = 0;
        std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent);
        return parent;
    }

    testsupport::TempFolder folder;
    std::filesystem::path state;
    bool started = false;
};

TEST(FrozenPostgres, AnswersWith503AndRecoversWithoutARestart)
{
    PrivatePostgres postgres;
    ASSERT_TRUE(postgres.running());
    const std::unique_ptr<ScoreStore> store = openScoreStore(postgres.address(), 4);
    LoopbackServer server(*store);
    ASSERT_EQ(probe(server.port(), postTarget(100)).status, 200);

    postgres.signalAll(SIGSTOP);
    struct Case {
        std::string target;
        const char *what;
    };
    const Case cases[] = {
        {"/healthz", "the health check"},
        {"/counter/quarnelsolo.shtml", "the list"},
        {postTarget(200), "a post"},
        {"/healthz", "the health check again"},
    };
    for (const Case &c : cases) {
        const Probe result = probe(server.port(), c.target);
        EXPECT_EQ(result.status, 503) << c.what;
        EXPECT_LT(result.took, answerBound) << c.what;
        std::printf("%s: %d in %ld ms with PostgreSQL stopped\n", c.what, result.status, milliseconds(result.took));
    }
    {
        httplib::Client client("127.0.0.1", server.port());
        const auto health = client.Get("/healthz");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->body.find("PostgreSQL"), std::string::npos) << "internal errors stay in the server's log";
        EXPECT_EQ(health->body.find("connect"), std::string::npos) << health->body;
    }

    postgres.signalAll(SIGCONT);
    int status = 0;
    const Clock::time_point giveUp = Clock::now() + 30s;
    while (status != 200 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(200ms);
        status = probe(server.port(), "/healthz").status;
    }
    EXPECT_EQ(status, 200) << "the health check recovers once PostgreSQL continues";
    EXPECT_EQ(probe(server.port(), postTarget(300)).status, 200);
    EXPECT_EQ(store->count(), 2) << "the post made while PostgreSQL was stopped was refused, not stored";
}

} // namespace
