#pragma once
// Rendered pages kept between requests, so that a busy list or board page
// costs one database query a second rather than one a request.
//
// A kept page is served while it is younger than the cache's age limit and
// no change to it was noted since its rendering began. The server notes each
// result it stores, either as a change to every page (changed) or to the
// pages that show it (changed(key)), so a post it acknowledged is on the
// next page it serves; changes made elsewhere (another server on the same
// database, the admin command) show within the age limit. A key is rendered
// by one request at a time: when many requests find its page stale
// together, one renders and the others take its result, while other keys
// render beside it.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// What a PageCache's kept pages may take at most, the oldest going first; a
// page larger than `bytes` alone is served and not kept.
struct PageCacheBounds {
    std::size_t pages = 16;
    std::size_t bytes = std::size_t(16) << 20;
};

class PageCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds defaultMaxAge{1000};
    // Pages kept at most by default; a further key pushes out the oldest page.
    static constexpr std::size_t maxPages = PageCacheBounds{}.pages;

    // What the kept pages may take at most (PageCacheBounds).
    using Bounds = PageCacheBounds;

    // `clock`: empty for the steady clock; tests turn their own.
    explicit PageCache(std::chrono::milliseconds maxAge = defaultMaxAge, Clock clock = {}, Bounds bounds = {});

    // The page for `key` (what the page depends on in the request, so that
    // requests that differ only in what the page ignores share one page):
    // the kept one while it is fresh, otherwise render()'s. A render that
    // throws keeps nothing and passes the exception on.
    std::string page(const std::string &key, const std::function<std::string()> &render);
    // The kept page for `key` while it is fresh, else none: never renders,
    // never waits for a render under way and never asks a page whether it
    // holds (one that may stop holding is left to page()), for a caller
    // that must not wait.
    std::optional<std::string> keptIfFresh(const std::string &key);

    // A page that may also stop holding without a change being noted (say,
    // a link to something that goes away): `holds`, when set, is asked
    // each time the kept page would be served, away from the cache's lock,
    // and a page that no longer holds is rendered again.
    struct Made {
        std::string body;
        std::function<bool()> holds;
    };
    std::string page(const std::string &key, const std::function<Made()> &render);

    // A change this server made: no page rendered before it is served again.
    void changed();
    // A change to the page of `key` only.
    void changed(const std::string &key);

    // Pages and bytes kept now.
    std::size_t keptPages() const;
    std::size_t keptBytes() const;

private:
    struct Kept {
        std::string body;
        std::function<bool()> holds;
        std::chrono::steady_clock::time_point rendered;
        std::list<std::string>::iterator place; // its place in `age`
        std::uint64_t serial = 0;               // tells it from the key's later pages
    };
    // A render under way. `stale` once a change to its key is noted, which
    // may have come after the render read the store: its page is not kept.
    struct Render {
        bool done = false;
        bool failed = false;
        bool stale = false;
        std::string body;
    };
    // The kept page for key when it is fresh; `mutex` held.
    const Kept *fresh(const std::string &key, std::chrono::steady_clock::time_point now) const;
    void keep(const std::string &key, Made made, std::chrono::steady_clock::time_point rendered);
    void forget(std::map<std::string, Kept>::iterator page);

    std::chrono::milliseconds maxAge;
    Clock clock;
    Bounds bounds;
    mutable std::mutex mutex; // guards everything below
    std::condition_variable rendered;
    std::map<std::string, Kept> pages;
    std::list<std::string> age; // keys of the kept pages, oldest first
    std::size_t bytes = 0;      // of the kept pages' bodies
    std::uint64_t kept = 0;     // pages kept so far
    std::map<std::string, std::shared_ptr<Render>> renders;
};
