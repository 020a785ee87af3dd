// The boards' pars kept in memory: each worked out once however many ask at
// once, a bounded number kept, the least recently shown let go first.
#include "ParCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A par that tells its board, and a count of the searches.
struct Searches {
    std::atomic<int> count{0};
    ParCache::Work of(std::uint32_t board)
    {
        return [this, board] {
            ++count;
            return ParCache::Par{static_cast<int>(board) * 10, false};
        };
    }
};

} // namespace

TEST(ParCache, ManyAskingForOneBoardAtOnceSearchItOnce)
{
    ParCache pars;
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> searches{0};
    std::atomic<int> asked{0};
    constexpr int askers = 8;
    // The first search waits until every asker has asked, so that all of
    // them meet it under way.
    const ParCache::Work slow = [&] {
        ++searches;
        std::unique_lock guard(lock);
        opened.wait(guard, [&] { return open; });
        return ParCache::Par{625, false};
    };
    std::vector<std::thread> threads;
    std::vector<int> answers(askers);
    for (int i = 0; i < askers; ++i)
        threads.emplace_back([&, i] {
            ++asked;
            answers[static_cast<std::size_t>(i)] = pars.par(7, slow).value;
        });
    while (asked < askers)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let them reach the cache
    {
        const std::lock_guard guard(lock);
        open = true;
    }
    opened.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(searches, 1);
    for (const int answer : answers)
        EXPECT_EQ(answer, 625);
}

TEST(ParCache, KeepsABoundedNumberOfBoardsLettingTheLeastRecentlyShownGo)
{
    ParCache pars(3);
    Searches searched;
    for (const std::uint32_t board : {1u, 2u, 3u})
        EXPECT_EQ(pars.par(board, searched.of(board)).value, static_cast<int>(board) * 10);
    pars.par(1, searched.of(1)); // shown again: now the most recent
    pars.par(4, searched.of(4)); // past the bound: board 2 goes
    EXPECT_EQ(pars.size(), 3u);
    EXPECT_EQ(searched.count, 4);
    for (const std::uint32_t kept : {1u, 3u, 4u})
        pars.par(kept, searched.of(kept));
    EXPECT_EQ(searched.count, 4) << "boards 1, 3 and 4 are still kept";
    pars.par(2, searched.of(2));
    EXPECT_EQ(searched.count, 5) << "board 2 was let go";
}

TEST(ParCache, AFailedSearchKeepsNothingAndTheStoreMarkSticks)
{
    ParCache pars;
    EXPECT_THROW(pars.par(9, []() -> ParCache::Par { throw std::runtime_error("store away"); }), std::runtime_error);
    EXPECT_EQ(pars.size(), 0u);
    EXPECT_FALSE(pars.par(9, [] { return ParCache::Par{90, false}; }).inStore);
    pars.storedPar(9);
    const ParCache::Par again = pars.par(9, []() -> ParCache::Par { throw std::logic_error("kept: not searched"); });
    EXPECT_EQ(again.value, 90);
    EXPECT_TRUE(again.inStore);
}
