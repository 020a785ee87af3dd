// quarnelsolo-server as a program: its options, its start-up and a clean
// stop on SIGTERM that keeps every acknowledged post.
#include "ChildProgram.h"
#include "EngineSuite.h"
#include "LoopbackServer.h"
#include "RawClient.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

using testsupport::ProgramRun;

pid_t start(const std::vector<std::string> &arguments, const testsupport::TempFolder &folder)
{
    return testsupport::startProgram(QS_SERVER_PROGRAM, arguments, folder);
}

ProgramRun finish(pid_t pid, const testsupport::TempFolder &folder)
{
    return testsupport::finishProgram(pid, folder);
}

void waitUntilServing(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(1));
    const auto ready = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!client.Get("/healthz") && std::chrono::steady_clock::now() < ready)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(ServerProgram, HelpGoesToStandardOutput)
{
    testsupport::TempFolder folder;
    const ProgramRun run = finish(start({"--help"}, folder), folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--rate-limit"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST(ServerProgram, BadOptionIsAnErrorOnStandardError)
{
    testsupport::TempFolder folder;
    const ProgramRun run = finish(start({"--listen", "nowhere"}, folder), folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("--listen needs ADDR:PORT"), std::string::npos);
}

// The port the program says it listens on, read from its error output as
// it starts; 0 when it says nothing in time.
int announcedPort(const testsupport::TempFolder &folder)
{
    const std::string lead = "listening on 127.0.0.1:";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        const std::string err = testsupport::readFile(folder / "err.txt");
        if (const auto at = err.find(lead); at != std::string::npos)
            return std::atoi(err.c_str() + at + lead.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// Told to take any free port, the program names the one it took in the
// race tickets' pages; the race limits it is given are the ones it keeps.
TEST(ServerProgram, AnyFreePortAndTheRaceLimitsReachTheRaces)
{
    testsupport::TempFolder folder;
    const pid_t pid = start({"--listen", "127.0.0.1:0", "--db", (folder / "scores.sqlite").string(), "--access-log",
                             "off", "--race-no-room-limit", "2"},
                            folder);
    const int port = announcedPort(folder);
    ASSERT_GT(port, 0) << testsupport::readFile(folder / "err.txt");
    waitUntilServing(port);
    httplib::Client client("127.0.0.1", port);
    const auto opened = client.Post("/race", "name=Ann", "application/x-www-form-urlencoded");
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->status, 201) << opened->body;
    const std::string page = "\"page\":\"http://127.0.0.1:" + std::to_string(port) + "/race/";
    EXPECT_NE(opened->body.find(page), std::string::npos) << opened->body;

    for (int guess = 0; guess < 2; ++guess)
        EXPECT_EQ(client.Get("/race/amber-otter-" + std::to_string(100000 + guess) + "/state")->status, 404);
    EXPECT_EQ(client.Get("/race/amber-otter-100002/state")->status, 429) << "past --race-no-room-limit";
    kill(pid, SIGTERM);
    EXPECT_EQ(finish(pid, folder).status, 0);
}

class ServerProgramTest : public EngineTest {};

// Posts are answered while SIGTERM arrives; every one that got its 200 is
// in the database afterwards, and the program ends with status 0.
TEST_P(ServerProgramTest, SigtermStopsCleanlyAndKeepsEveryAcknowledgedPost)
{
    const int port = freeLoopbackPort();
    const pid_t pid = start({"--listen", "127.0.0.1:" + std::to_string(port), "--db", database.address(),
                             "--rate-limit", "0", "--access-log", (folder / "access.log").string()},
                            folder);
    waitUntilServing(port);

    std::atomic<int> acknowledged{0};
    std::atomic<bool> sending{true};
    std::thread poster([&] {
        httplib::Client own("127.0.0.1", port);
        own.set_connection_timeout(std::chrono::seconds(1));
        for (int i = 0; sending && i < 2000; ++i) {
            const auto reply = own.Get("/cgi-bin/quarnelsolo.cgi?name=Ann&date=1/1/26&score=" + std::to_string(100 + i)
                                       + "&word=CAT&wordscore=30");
            if (!reply)
                break;
            if (reply->status == 200)
                ++acknowledged;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    const ProgramRun run = finish(pid, folder);
    sending = false;
    poster.join();

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("stopped"), std::string::npos);
    EXPECT_GT(acknowledged, 0);
    EXPECT_EQ(database.open()->count(), acknowledged);
    const std::string log = testsupport::readFile(folder / "access.log");
    EXPECT_NE(log.find("\"GET /healthz HTTP/1.1\" 200 3"), std::string::npos);
}

// SIGKILL while several clients post, so that groups of posts are being
// committed and synced when it lands: every post that got its 200 is in the
// database afterwards (those cut off unanswered may be there too).
TEST_P(ServerProgramTest, SigkillKeepsEveryAcknowledgedPost)
{
    constexpr int clients = 6;
    const int port = freeLoopbackPort();
    const pid_t pid = start({"--listen", "127.0.0.1:" + std::to_string(port), "--db", database.address(),
                             "--rate-limit", "0", "--access-log", "off"},
                            folder);
    waitUntilServing(port);

    std::mutex acknowledgedLock;
    std::set<std::string> acknowledged;
    std::vector<std::thread> posters;
    for (int client = 0; client < clients; ++client) {
        posters.emplace_back([&, client] {
            httplib::Client own("127.0.0.1", port);
            own.set_connection_timeout(std::chrono::seconds(1));
            own.set_read_timeout(std::chrono::seconds(2));
            for (int i = 0; i < 2000; ++i) {
                const std::string name = "K" + std::to_string(client) + "n" + std::to_string(i);
                const auto reply = own.Get("/cgi-bin/quarnelsolo.cgi?name=" + name + "&date=1/1/26&score="
                                           + std::to_string(100 + i % 400) + "&word=CAT&wordscore=30");
                if (!reply)
                    return;
                if (reply->status == 200) {
                    const std::lock_guard guard(acknowledgedLock);
                    acknowledged.insert(name);
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    kill(pid, SIGKILL);
    finish(pid, folder);
    for (std::thread &poster : posters)
        poster.join();

    ASSERT_GT(acknowledged.size(), static_cast<std::size_t>(clients));
    std::set<std::string> stored;
    for (const StoredResult &row : database.open()->recent(1000000))
        stored.insert(row.entry.name);
    for (const std::string &name : acknowledged)
        EXPECT_TRUE(stored.contains(name)) << name << " was acknowledged but is not stored";
}

// The peak resident memory of a process, in KiB, from /proc.
long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

// 2,500 byte ranges of a 1 MB release file and one request of 5 million
// header lines are each refused at once, and the server never holds more
// than a few megabytes for them.
TEST_P(ServerProgramTest, GreedyRequestsAreCutShortInLittleMemory)
{
    constexpr long memoryBoundKiB = 64 * 1024;
    std::filesystem::create_directory(folder / "release");
    folder.write("release/qnssetup.run", std::string(1 << 20, 'q'));
    const int port = freeLoopbackPort();
    const pid_t pid = start({"--listen", "127.0.0.1:" + std::to_string(port), "--db", database.address(),
                             "--release-dir", (folder / "release").string(), "--access-log", "off"},
                            folder);
    waitUntilServing(port);

    std::string ranges = "Range: bytes=0-0";
    for (int i = 1; i < 2500; ++i)
        ranges += "," + std::to_string(i * 400) + "-" + std::to_string(i * 400 + 1);
    RawClient rangeClient(port);
    rangeClient.send(getRequest("/quarnelsolo/qnssetup.run", ranges + "\r\n"));
    const int rangeStatus = statusOf(rangeClient.readUntilClosed(std::chrono::seconds(3)));
    EXPECT_GE(rangeStatus, 400);
    EXPECT_LT(rangeStatus, 500);

    RawClient headerClient(port);
    headerClient.send("GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    constexpr int headerLines = 5'000'000;
    constexpr int linesPerWrite = 4096;
    std::string lines;
    for (int i = 0; i < linesPerWrite; ++i)
        lines += "X-" + std::to_string(i) + ": 1\r\n";
    int sentLines = 0;
    while (sentLines < headerLines && headerClient.send(lines))
        sentLines += linesPerWrite;
    const std::string reply = headerClient.readUntilClosed(std::chrono::seconds(3));
    EXPECT_LT(sentLines, headerLines) << "the server stops reading long before the end";
    if (!reply.empty()) {
        EXPECT_GE(statusOf(reply), 400) << reply;
        EXPECT_LT(statusOf(reply), 500) << reply;
    }

    httplib::Client client("127.0.0.1", port);
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    const long peak = peakResidentKiB(pid);
    std::printf("peak resident memory after the greedy requests: %ld KiB\n", peak);
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, memoryBoundKiB);
    kill(pid, SIGTERM);
    EXPECT_EQ(finish(pid, folder).status, 0);
}

QS_ON_BOTH_ENGINES(ServerProgramTest);

} // namespace
