#include "PageCache.h"

PageCache::PageCache(std::chrono::milliseconds maxAge, Clock clock, Bounds bounds)
    : maxAge(maxAge), clock(std::move(clock)), bounds(bounds)
{
    if (!this->clock)
        this->clock = [] { return std::chrono::steady_clock::now(); };
}

const PageCache::Kept *PageCache::fresh(const std::string &key, std::chrono::steady_clock::time_point now) const
{
    const auto found = pages.find(key);
    if (found == pages.end() || now - found->second.rendered >= maxAge)
        return nullptr;
    return &found->second;
}

std::string PageCache::page(const std::string &key, const std::function<std::string()> &render)
{
    return page(key, [&render] { return Made{render(), {}}; });
}

std::string PageCache::page(const std::string &key, const std::function<Made()> &render)
{
    std::shared_ptr<Render> mine;
    {
        std::unique_lock lock(mutex);
        for (;;) {
            if (const Kept *kept = fresh(key, clock())) {
                if (!kept->holds)
                    return kept->body;
                std::string body = kept->body;
                const std::function<bool()> holds = kept->holds;
                const std::uint64_t serial = kept->serial;
                lock.unlock();
                if (holds())
                    return body;
                lock.lock();
                // Only the page just asked about goes; a newer one may hold.
                if (const auto page = pages.find(key); page != pages.end() && page->second.serial == serial)
                    forget(page);
                continue;
            }
            const auto under = renders.find(key);
            if (under == renders.end())
                break;
            // Another request renders this key: its page is as new as one
            // rendered here would be.
            const std::shared_ptr<Render> theirs = under->second;
            rendered.wait(lock, [&] { return theirs->done; });
            if (!theirs->failed)
                return theirs->body;
        }
        mine = std::make_shared<Render>();
        renders.emplace(key, mine);
    }
    // Taken before the rendering reads anything, so the page's age counts
    // from the oldest moment it may show.
    const auto started = clock();
    Made made;
    try {
        made = render();
    } catch (...) {
        {
            const std::lock_guard lock(mutex);
            if (const auto under = renders.find(key); under != renders.end() && under->second == mine)
                renders.erase(under);
            mine->done = mine->failed = true;
        }
        rendered.notify_all();
        throw;
    }
    std::string body = made.body;
    {
        const std::lock_guard lock(mutex);
        mine->body = body;
        mine->done = true;
        if (!mine->stale) {
            renders.erase(key);
            keep(key, std::move(made), started);
        }
    }
    rendered.notify_all();
    return body;
}

void PageCache::keep(const std::string &key, Made made, std::chrono::steady_clock::time_point when)
{
    if (const auto old = pages.find(key); old != pages.end())
        forget(old);
    const std::size_t size = made.body.size();
    if (size > bounds.bytes || bounds.pages == 0)
        return;
    while (!pages.empty() && (pages.size() >= bounds.pages || bytes + size > bounds.bytes))
        forget(pages.find(age.front()));
    bytes += size;
    age.push_back(key);
    pages.emplace(key, Kept{std::move(made.body), std::move(made.holds), when, std::prev(age.end()), ++kept});
}

void PageCache::forget(std::map<std::string, Kept>::iterator page)
{
    bytes -= page->second.body.size();
    age.erase(page->second.place);
    pages.erase(page);
}

std::optional<std::string> PageCache::keptIfFresh(const std::string &key)
{
    const std::lock_guard lock(mutex);
    const Kept *kept = fresh(key, clock());
    if (!kept || kept->holds)
        return std::nullopt;
    return kept->body;
}

void PageCache::changed()
{
    const std::lock_guard lock(mutex);
    pages.clear();
    age.clear();
    bytes = 0;
    // Requests that come after the change render anew rather than wait for
    // a page that may predate it.
    for (auto &under : renders)
        under.second->stale = true;
    renders.clear();
}

void PageCache::changed(const std::string &key)
{
    const std::lock_guard lock(mutex);
    if (const auto page = pages.find(key); page != pages.end())
        forget(page);
    if (const auto under = renders.find(key); under != renders.end()) {
        under->second->stale = true;
        renders.erase(under);
    }
}

std::size_t PageCache::keptPages() const
{
    const std::lock_guard lock(mutex);
    return pages.size();
}

std::size_t PageCache::keptBytes() const
{
    const std::lock_guard lock(mutex);
    return bytes;
}
