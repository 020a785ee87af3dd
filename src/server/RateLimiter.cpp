/*
 * Counts posts per address in the current clock minute, under one mutex; a new minute starts the
 * count over, so second 59 and second 60 fall in different windows.
 */
#include "RateLimiter.h"

RateLimiter::RateLimiter(int perMinute) : limit(perMinute) {}

bool RateLimiter::allow(const std::string &address, std::int64_t nowSeconds)
{
    if (limit <= 0)
        return true;
    const std::int64_t minute = nowSeconds / 60;
    const std::lock_guard guard(lock);
    if (windows.size() > pruneAbove)
        std::erase_if(windows, [minute](const auto &item) { return item.second.minute != minute; });
    Window &window = windows[address];
    if (window.minute != minute)
        window = Window{minute, 0};
    if (window.count >= limit)
        return false;
    ++window.count;
    return true;
}
