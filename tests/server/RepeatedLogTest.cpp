// A failure logged once per request, held to a line a second with a count:
// on an injected clock, so that the windows are exact.
#include "RepeatedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class RepeatedLogTest : public ::testing::Test {
protected:
    std::chrono::steady_clock::time_point now{std::chrono::hours(100)};
    std::vector<std::string> lines;

    RepeatedLog::Sink sink()
    {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    RepeatedLog::Clock clock()
    {
        return [this] { return now; };
    }
};

TEST_F(RepeatedLogTest, AFloodIsOneLineASecondWithItsCount)
{
    RepeatedLog log(sink(), clock());
    // 1,000 failures a second for two and a half seconds, as a frozen
    // database gives.
    for (int i = 0; i < 2500; ++i) {
        log.note("timeout " + std::to_string(i));
        now += 1ms;
    }
    const std::vector<std::string> expected = {
        "timeout 0",
        "timeout 1000 (1000 times in the last 1.0 s)",
        "timeout 2000 (1000 times in the last 1.0 s)",
    };
    EXPECT_EQ(lines, expected);

    // The end of the burst is told by the next flush after its window,
    // not before it; then nothing is held.
    log.flush();
    EXPECT_EQ(lines.size(), 3U);
    now += 2s;
    log.flush();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[3], "timeout 2499 (499 times in the last 2.5 s)");
    now += 5s;
    log.flush();
    EXPECT_EQ(lines.size(), 4U);
}

TEST_F(RepeatedLogTest, FailuresFarApartAreEachWrittenAsTheyAre)
{
    RepeatedLog log(sink(), clock());
    for (const char *message : {"first", "second", "third"}) {
        log.note(message);
        now += 1s;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RepeatedLogTest, WhatIsHeldAtTheEndIsWrittenThen)
{
    {
        RepeatedLog log(sink(), clock());
        log.note("gone");
        now += 100ms;
        log.note("gone");
        now += 100ms;
        log.note("gone again");
        EXPECT_EQ(lines.size(), 1U);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"gone", "gone again (2 times in the last 0.2 s)"}));
}

TEST_F(RepeatedLogTest, ASingleHeldFailureIsWrittenWithoutACount)
{
    RepeatedLog log(sink(), clock());
    log.note("one");
    now += 500ms;
    log.note("two");
    now += 600ms;
    log.flush();
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}

TEST(RepeatedLog, FromManyThreadsNoFailureIsLostFromTheCounts)
{
    std::vector<std::string> lines;
    auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    std::atomic<int> ticks{0};
    {
        // Each call moves the clock on by a millisecond, whichever thread makes it.
        RepeatedLog log([&lines](std::string_view line) { lines.emplace_back(line); },
                        [&] { return now + std::chrono::milliseconds(ticks++); });
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&log] {
                for (int i = 0; i < 2500; ++i)
                    log.note("down");
            });
        for (auto &thread : threads)
            thread.join();
    }
    std::uint64_t total = 0;
    for (const std::string &line : lines) {
        const auto open = line.find(" (");
        total += open == std::string::npos ? 1 : std::stoull(line.substr(open + 2));
    }
    EXPECT_EQ(total, 10000U);
    EXPECT_LE(lines.size(), 12U); // ten seconds of the clock, and the end
}

} // namespace
