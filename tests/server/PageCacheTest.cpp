// The list page's cache on its own, with a clock the test turns.
#include "PageCache.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
