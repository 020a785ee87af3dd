#include "PageCache.h"

#include <algorithm>

PageCache::PageCache(std::chrono::milliseconds maxAge, Clock clock) : maxAge(maxAge), clock(std::move(clock))
{
    if (!this->clock)
        this->clock = [] { return std::chrono::steady_clock::now(); };
}

const PageCache::Kept *PageCache::fresh(const std::string &key, std::chrono::steady_clock::time_point now) const
{
    const auto found = pages.find(key);
    if (found == pages.end() || found->second.generation != generation.load() || now - found->second.rendered >= maxAge)
        return nullptr;
    return &found->second;
}

std::string PageCache::page(const std::string &key, const std::function<std::string()> &render)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (const Kept *kept = fresh(key, clock()))
            return kept->body;
    }
    const std::lock_guard<std::mutex> renderLock(rendering);
    {
        // Another request may have rendered it while this one waited.
        const std::lock_guard<std::mutex> lock(mutex);
        if (const Kept *kept = fresh(key, clock()))
            return kept->body;
    }
    // Taken before the rendering reads anything: a change during the render
    // leaves the new page stale at once.
    Kept made{{}, generation.load(), clock()};
    made.body = render();
    const std::lock_guard<std::mutex> lock(mutex);
    if (pages.size() >= maxPages && pages.find(key) == pages.end()) {
        const auto oldest = std::min_element(pages.begin(), pages.end(), [](const auto &a, const auto &b) {
            return a.second.rendered < b.second.rendered;
        });
        pages.erase(oldest);
    }
    return (pages[key] = std::move(made)).body;
}

void PageCache::changed()
{
    ++generation;
}
