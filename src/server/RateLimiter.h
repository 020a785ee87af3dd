#pragma once
// Posts per minute per client address, counted in fixed one-minute windows.
// Safe to call from every worker at once.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
public:
    // `perMinute` 0 lets everything through (for load tests).
    explicit RateLimiter(int perMinute);

    // Counts one post from `address` at `nowSeconds`; false past the limit.
    bool allow(const std::string &address, std::int64_t nowSeconds);

private:
    struct Window {
        std::int64_t minute = 0;
        int count = 0;
    };
    // Bounds the table: past this many addresses, finished windows are dropped.
    static constexpr std::size_t pruneAbove = 100000;

    int limit;
    std::mutex lock;
    std::unordered_map<std::string, Window> windows;
};
