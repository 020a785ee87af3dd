// Replies held back before they leave: released at their time in order, and
// all at once when the server stops, however long their pause.
#include "ReplyHold.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

TEST(ReplyHold, ReleasesEachAtItsTimeEarliestFirst)
{
    ReplyHold holds;
    std::mutex lock;
    std::vector<int> released;
    std::promise<void> last;
    const auto now = ReplyHold::Clock::now();
    holds.hold(now + 60ms, [&] {
        const std::lock_guard guard(lock);
        released.push_back(2);
        last.set_value();
    });
    holds.hold(now + 20ms, [&] {
        const std::lock_guard guard(lock);
        released.push_back(1);
    });
    ASSERT_EQ(last.get_future().wait_for(10s), std::future_status::ready);
    const std::lock_guard guard(lock);
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
}

TEST(ReplyHold, ClosingReleasesEverythingAtOnceAndHoldsNothingAfter)
{
    ReplyHold holds;
    int released = 0;
    const auto later = ReplyHold::Clock::now() + 1h;
    holds.hold(later, [&] { ++released; });
    holds.hold(later, [&] { ++released; });
    holds.closing();
    EXPECT_EQ(released, 2) << "released on the closing thread, before closing() returns";
    holds.hold(later, [&] { ++released; });
    EXPECT_EQ(released, 3) << "a reply held while closing goes at once";
}

TEST(ReplyHold, ItsEndReleasesWhatIsHeld)
{
    int released = 0;
    {
        ReplyHold holds;
        holds.hold(ReplyHold::Clock::now() + 1h, [&] { ++released; });
    }
    EXPECT_EQ(released, 1);
}
