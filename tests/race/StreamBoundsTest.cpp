// The bounds on event streams: seats per room's spectators, per racer and
// per server, and one stream's time, bytes and heartbeat.
#include "StreamBounds.h"

#include <gtest/gtest.h>

namespace {

using namespace race;

std::optional<ErrorCode> codeOf(const std::optional<RaceError> &refusal)
{
    return refusal ? std::optional<ErrorCode>(refusal->code) : std::nullopt;
}

TEST(StreamSeats, SpectatorsAndRacersHaveSeatsOfTheirOwnPerRoom)
{
    StreamSeats seats;
    for (int n = 0; n < spectatorStreamsPerRoom; ++n)
        ASSERT_EQ(seats.admit("amber-otter-482913", Viewer{}), std::nullopt) << n;
    EXPECT_EQ(codeOf(seats.admit("amber-otter-482913", Viewer{})), ErrorCode::spectatorsFull);
    EXPECT_EQ(seats.admit("amber-otter-482914", Viewer{}), std::nullopt) << "another room has its own";
    EXPECT_EQ(seats.admit("amber-otter-482913", Viewer{1}), std::nullopt) << "racers do not take spectators' seats";
    EXPECT_EQ(seats.admit("amber-otter-482913", Viewer{1}), std::nullopt);
    EXPECT_EQ(codeOf(seats.admit("amber-otter-482913", Viewer{1})), ErrorCode::streamOpen);
    seats.release("amber-otter-482913", Viewer{1});
    EXPECT_EQ(seats.admit("amber-otter-482913", Viewer{1}), std::nullopt);
    seats.release("amber-otter-482913", Viewer{});
    EXPECT_EQ(seats.admit("amber-otter-482913", Viewer{}), std::nullopt);
    EXPECT_EQ(seats.open(), spectatorStreamsPerRoom + 1 + 2);
    seats.release("no-such-room", Viewer{});
    EXPECT_EQ(seats.open(), spectatorStreamsPerRoom + 1 + 2) << "a seat never taken is not given back";
}

TEST(StreamSeats, TheServerBoundCountsEveryStream)
{
    StreamSeats seats;
    for (int n = 0; n < streamsPerServer; ++n)
        ASSERT_EQ(seats.admit("room-" + std::to_string(n / 50), Viewer{}), std::nullopt) << n;
    EXPECT_EQ(codeOf(seats.admit("another", Viewer{3})), ErrorCode::serverFull);
}

TEST(StreamBudget, EndsAStreamAtItsTimeOrBytesAndAsksForHeartbeats)
{
    const Millis opened = 1'798'790'400'000;
    StreamBudget budget(opened);
    EXPECT_FALSE(budget.heartbeatDue(opened + heartbeatMillis - 1));
    EXPECT_TRUE(budget.heartbeatDue(opened + heartbeatMillis));
    budget.sent(100, opened + 10'000);
    EXPECT_FALSE(budget.heartbeatDue(opened + heartbeatMillis));
    EXPECT_FALSE(budget.spent(opened + streamLifeMillis - 1));
    EXPECT_TRUE(budget.spent(opened + streamLifeMillis));
    budget.sent(streamMaxBytes - 100, opened + 20'000);
    EXPECT_TRUE(budget.spent(opened + 20'000));
}

} // namespace
