// Handlers that end with their tokens.
#include "GameFixture.h"
#include "Subscription.h"

#include <optional>

// A handler is called while its token lives, and not after it died.
TEST(Subscription, EndsWhenItsTokenDies)
{
    HandlerList<int> list;
    int sum = 0;
    {
        const Subscription token = list.add([&](int n) { sum += n; });
        list.call(2);
        EXPECT_TRUE(token.active());
    }
    list.call(3);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(list.size(), 0u);
}

// Moving a token moves the handler's life with it; a token moved over ends
// what it held; end() ends at once and twice is harmless.
TEST(Subscription, MovesWithItsTokenAndEndsOnRequest)
{
    HandlerList<> list;
    int first = 0, second = 0;
    std::optional<Subscription> holder;
    {
        Subscription token = list.add([&] { ++first; });
        holder.emplace(std::move(token));
        EXPECT_FALSE(token.active()); // NOLINT(bugprone-use-after-move): a moved-from token must say it holds nothing
    }
    list.call();
    EXPECT_EQ(first, 1) << "the moved-to token keeps it";

    *holder = list.add([&] { ++second; });
    list.call();
    EXPECT_EQ(first, 1) << "the token moved over ended its handler";
    EXPECT_EQ(second, 1);

    holder->end();
    holder->end();
    list.call();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(holder->active());
}

// A token may outlive its list; ending it then does nothing.
TEST(Subscription, OutlivesItsList)
{
    Subscription token;
    {
        HandlerList<> list;
        token = list.add([] {});
        EXPECT_TRUE(token.active());
    }
    EXPECT_FALSE(token.active());
    token.end();
}

// During a call, a handler may end its own subscription or a later one; an
// ended handler is not called, the others still are, in the order added.
TEST(Subscription, HandlersMayEndSubscriptionsWhileCalled)
{
    HandlerList<> list;
    std::vector<int> order;
    Subscription second;
    Subscription first = list.add([&] {
        order.push_back(1);
        first.end();
        second.end();
    });
    second = list.add([&] { order.push_back(2); });
    const Subscription third = list.add([&] { order.push_back(3); });
    list.call();
    list.call();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 3}));
}

// The core's word handlers end with their tokens: a controller that goes
// hears no more words.
TEST_F(GameTest, WordHandlerEndsWithItsToken)
{
    int heard = 0;
    std::optional<Subscription> token = core.onWordAccepted([&](const PlayedTurn &) { ++heard; });
    startGame();
    playWord("cat");
    EXPECT_EQ(heard, 1);
    token.reset();
    playWord("dog");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(core.wordsdone(), 2);
}
