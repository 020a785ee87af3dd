#pragma once
// Rendered pages kept between requests, so that a busy list costs one
// database query a second rather than one a request.
//
// A kept page is served while it is younger than the cache's age limit and
// no change was noted since its rendering began. The server notes each
// result it stores, so a post it acknowledged is on the next page it serves;
// changes made elsewhere (another server on the same database, the admin
// command) show within the age limit. One page is rendered at a time: when
// many requests find the page stale together, one renders and the others
// take its result.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

class PageCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds defaultMaxAge{1000};
    // Pages kept at most; a further key pushes out the oldest page.
    static constexpr std::size_t maxPages = 16;

    // `clock`: empty for the steady clock; tests turn their own.
    explicit PageCache(std::chrono::milliseconds maxAge = defaultMaxAge, Clock clock = {});

    // The page for `key` (what the page depends on in the request, so that
    // requests that differ only in what the page ignores share one page):
    // the kept one while it is fresh, otherwise render()'s. A render that
    // throws keeps nothing and passes the exception on.
    std::string page(const std::string &key, const std::function<std::string()> &render);

    // A change this server made: no page rendered before it is served again.
    void changed();

private:
    struct Kept {
        std::string body;
        std::uint64_t generation = 0;
        std::chrono::steady_clock::time_point rendered;
    };
    // The kept page for key when it is fresh; guarded by `mutex`.
    const Kept *fresh(const std::string &key, std::chrono::steady_clock::time_point now) const;

    std::chrono::milliseconds maxAge;
    Clock clock;
    std::atomic<std::uint64_t> generation{0};
    std::mutex mutex;     // guards `pages`
    std::mutex rendering; // one render at a time
    std::map<std::string, Kept> pages;
};
