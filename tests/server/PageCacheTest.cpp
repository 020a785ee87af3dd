// The list page's cache on its own, with a clock the test turns.
#include "PageCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Turned {
    std::chrono::steady_clock::time_point now{};
    PageCache::Clock clock()
    {
        return [this] { return now; };
    }
};

// Renders "<key>#<n>", n counting this key's renders from 1.
struct Renderer {
    std::vector<std::string> rendered;
    std::string operator()(const std::string &key)
    {
        rendered.push_back(key);
        int count = 0;
        for (const std::string &seen : rendered)
            count += seen == key;
        return key + "#" + std::to_string(count);
    }
};

struct Step {
    enum Kind { get, advance, change } kind;
    std::string key;                 // get
    std::chrono::milliseconds by{0}; // advance
    std::string expected;            // get: the page served
};

struct CacheCase {
    const char *name;
    std::vector<Step> steps;
};

} // namespace

TEST(PageCache, ServesAKeptPageUntilItAgesOrAChangeIsNoted)
{
    const Step::Kind get = Step::get, advance = Step::advance, change = Step::change;
    const CacheCase cases[] = {
        {"a fresh page is served again", {{get, "", 0ms, "#1"}, {advance, "", 999ms, ""}, {get, "", 0ms, "#1"}}},
        {"an aged page is rendered again", {{get, "", 0ms, "#1"}, {advance, "", 1000ms, ""}, {get, "", 0ms, "#2"}}},
        {"a change makes the next request render",
         {{get, "", 0ms, "#1"}, {change, "", 0ms, ""}, {get, "", 0ms, "#2"}, {get, "", 0ms, "#2"}}},
        {"a change before the first page changes nothing after it",
         {{change, "", 0ms, ""}, {get, "", 0ms, "#1"}, {get, "", 0ms, "#1"}}},
        {"keys keep pages of their own",
         {{get, "verified=1", 0ms, "verified=1#1"}, {get, "", 0ms, "#1"}, {get, "verified=1", 0ms, "verified=1#1"}}},
        {"a change ends the pages of every key",
         {{get, "a", 0ms, "a#1"},
          {get, "b", 0ms, "b#1"},
          {change, "", 0ms, ""},
          {get, "a", 0ms, "a#2"},
          {get, "b", 0ms, "b#2"}}},
    };
    for (const CacheCase &c : cases) {
        Turned time;
        PageCache cache(1000ms, time.clock());
        Renderer render;
        for (const Step &step : c.steps) {
            switch (step.kind) {
            case Step::get:
                EXPECT_EQ(cache.page(step.key, [&] { return render(step.key); }), step.expected) << c.name;
                break;
            case Step::advance:
                time.now += step.by;
                break;
            case Step::change:
                cache.changed();
                break;
            }
        }
    }
}

// A change noted while a page is being rendered may have come after the
// rendering read the store: that page is never served again.
TEST(PageCache, APageRenderedDuringAChangeIsNotKept)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    int renders = 0;
    const auto racing = [&] {
        ++renders;
        if (renders == 1)
            cache.changed();
        return std::to_string(renders);
    };
    EXPECT_EQ(cache.page("", racing), "1");
    EXPECT_EQ(cache.page("", racing), "2");
    EXPECT_EQ(cache.page("", racing), "2");
}

TEST(PageCache, AFailedRenderKeepsNothing)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    EXPECT_THROW(cache.page("", []() -> std::string { throw std::runtime_error("store away"); }), std::runtime_error);
    EXPECT_EQ(cache.page("", [] { return std::string("back"); }), "back");
}

TEST(PageCache, AgeZeroRendersEveryTime)
{
    PageCache cache(0ms);
    int renders = 0;
    const auto counting = [&] { return std::to_string(++renders); };
    EXPECT_EQ(cache.page("", counting), "1");
    EXPECT_EQ(cache.page("", counting), "2");
}

// Keys come from requests: however many there are, at most maxPages pages
// are kept, and the oldest goes first.
TEST(PageCache, KeepsABoundedNumberOfPages)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    Renderer render;
    for (std::size_t i = 0; i <= PageCache::maxPages; ++i) {
        const std::string key = "k" + std::to_string(i);
        cache.page(key, [&] { return render(key); });
        time.now += 1ms;
    }
    EXPECT_EQ(cache.page("k1", [&] { return render("k1"); }), "k1#1") << "a newer page is still kept";
    EXPECT_EQ(cache.page("k0", [&] { return render("k0"); }), "k0#2") << "the oldest page was let go";
}

// The board and day pages are dropped one key at a time: a post to one
// board leaves every other board's page kept, and a render of the key under
// way when its change is noted is not kept.
TEST(PageCache, AChangeToOneKeyDropsThatPageOnly)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    Renderer render;
    const auto get = [&](const std::string &key) { return cache.page(key, [&] { return render(key); }); };
    get("board/1");
    get("board/2");
    cache.changed("board/1");
    EXPECT_EQ(get("board/1"), "board/1#2");
    EXPECT_EQ(get("board/2"), "board/2#1");

    int renders = 0;
    const auto racing = [&] {
        if (++renders == 1)
            cache.changed("board/3");
        return std::to_string(renders);
    };
    EXPECT_EQ(cache.page("board/3", racing), "1");
    EXPECT_EQ(cache.page("board/3", racing), "2") << "the page rendered during its change was not kept";
    EXPECT_EQ(cache.page("board/3", racing), "2");
}

// Pages of many sizes under a byte bound: the oldest go until the new one
// fits, and one larger than the whole bound is served without being kept.
TEST(PageCache, KeepsPagesWithinItsByteBound)
{
    Turned time;
    PageCache cache(1000ms, time.clock(), {100, 10});
    int renders = 0;
    const auto sized = [&](std::size_t size) {
        return [&renders, size] {
            ++renders;
            return std::string(size, 'x');
        };
    };
    cache.page("a", sized(4));
    cache.page("b", sized(4));
    EXPECT_EQ(cache.keptBytes(), 8u);
    cache.page("c", sized(4)); // 12 > 10: "a" goes
    EXPECT_EQ(cache.keptPages(), 2u);
    EXPECT_EQ(cache.keptBytes(), 8u);
    renders = 0;
    cache.page("b", sized(4));
    cache.page("c", sized(4));
    EXPECT_EQ(renders, 0) << "b and c are kept";
    cache.page("a", sized(4));
    EXPECT_EQ(renders, 1) << "a was let go";

    cache.page("huge", sized(11));
    cache.page("huge", sized(11));
    EXPECT_EQ(renders, 3) << "a page past the whole bound is never kept";
    EXPECT_LE(cache.keptBytes(), 10u);
}

// A page that links to something that may go away without a change being
// noted is rendered again once it no longer holds.
TEST(PageCache, APageThatNoLongerHoldsIsRenderedAgain)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    bool roomKept = true;
    int renders = 0;
    const std::function<PageCache::Made()> render = [&] {
        ++renders;
        if (!roomKept)
            return PageCache::Made{"plain", {}};
        return PageCache::Made{"linked", [&] { return roomKept; }};
    };
    EXPECT_EQ(cache.page("board/1", render), "linked");
    EXPECT_EQ(cache.page("board/1", render), "linked");
    EXPECT_EQ(renders, 1);
    roomKept = false;
    EXPECT_EQ(cache.page("board/1", render), "plain");
    EXPECT_EQ(cache.page("board/1", render), "plain");
    EXPECT_EQ(renders, 2);
}

// A slow page of one key must not hold the pages of the others: each key
// renders beside the rest, while requests for one key share its render.
TEST(PageCache, KeysRenderBesideEachOther)
{
    PageCache cache(1000ms);
    std::promise<void> started;
    std::promise<void> otherDone;
    std::future<void> other = otherDone.get_future();
    std::thread slow([&] {
        cache.page("board/1", [&] {
            started.set_value();
            // Waits, bounded, for another key's page to be rendered meanwhile.
            return other.wait_for(10s) == std::future_status::ready ? std::string("beside") : std::string("after");
        });
    });
    EXPECT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
    cache.page("board/2", [] { return std::string("2"); });
    otherDone.set_value();
    slow.join();
    EXPECT_EQ(cache.page("board/1", [] { return std::string("again"); }), "beside");
}

// keptIfFresh() is for a socket thread: it hands out only a page that page()
// would serve as it is, and neither renders nor waits for a render.
TEST(PageCache, FreshGivesOnlyAServablePageAndNeverWaits)
{
    Turned time;
    PageCache cache(1000ms, time.clock());
    EXPECT_EQ(cache.keptIfFresh(""), std::nullopt) << "nothing rendered yet";
    std::optional<std::string> duringRender = "unset";
    cache.page("", [&] {
        duringRender = cache.keptIfFresh("");
        return std::string("page");
    });
    EXPECT_EQ(duringRender, std::nullopt) << "a render under way is not waited for";
    EXPECT_EQ(cache.keptIfFresh(""), "page");
    EXPECT_EQ(cache.keptIfFresh("verified"), std::nullopt) << "another key's page";
    time.now += 999ms;
    EXPECT_EQ(cache.keptIfFresh(""), "page");
    time.now += 1ms;
    EXPECT_EQ(cache.keptIfFresh(""), std::nullopt) << "aged";
    cache.page("", [] { return std::string("again"); });
    cache.changed();
    EXPECT_EQ(cache.keptIfFresh(""), std::nullopt) << "a change was noted";
    bool asked = false;
    cache.page("held", [&] { return PageCache::Made{"held", [&] { return asked = true; }}; });
    EXPECT_EQ(cache.keptIfFresh("held"), std::nullopt) << "a page that may stop holding is left to page()";
    EXPECT_FALSE(asked) << "nor is it asked whether it holds";
}
