// The workers' two lanes: bulk tasks, however many wait and however long
// they take, leave threads for the first lane, whose tasks are taken first.
#include "TaskPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Tasks that hold their thread until the test lets them go.
class Gate {
public:
    void wait() { opened.wait(); }
    void open() { opening.set_value(); }

private:
    std::promise<void> opening;
    std::shared_future<void> opened = opening.get_future().share();
};

TEST(TaskPool, BulkTasksLeaveThreadsForTheFirstLane)
{
    Gate gate;
    std::promise<void> firstRan;
    {
        TaskPool pool(4, 3);
        for (int i = 0; i < 20; ++i)
            pool.postBulk([&] { gate.wait(); });
        pool.post([&] { firstRan.set_value(); });
        EXPECT_EQ(firstRan.get_future().wait_for(3s), std::future_status::ready)
            << "a thread stays free while bulk tasks wait";
        gate.open();
        pool.drain();
    }
}

TEST(TaskPool, TheFirstLaneGoesAheadOfBulkTasksWaiting)
{
    Gate gate;
    std::mutex lock;
    std::vector<char> order;
    const auto note = [&](char lane) {
        const std::lock_guard guard(lock);
        order.push_back(lane);
    };
    {
        TaskPool pool(1, 1);
        std::promise<void> holding;
        pool.post([&] {
            holding.set_value();
            gate.wait();
        });
        holding.get_future().wait();
        // Queued while the one thread is held, bulk tasks first.
        for (int i = 0; i < 3; ++i)
            pool.postBulk([&] { note('b'); });
        for (int i = 0; i < 2; ++i)
            pool.post([&] { note('f'); });
        gate.open();
        pool.drain();
        // Every bulk task still runs, and the pool ends with all run.
        pool.postBulk([&] { note('b'); });
    }
    EXPECT_EQ(std::string(order.begin(), order.end()), "ffbbbb");
}

} // namespace
