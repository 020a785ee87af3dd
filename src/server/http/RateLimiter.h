#pragma once
// Posts per minute per client, counted in fixed one-minute windows. An IPv6
// client is counted by its /64, the block one subscriber is usually given,
// so that stepping through the addresses of one's own block gains nothing.
// Safe to call from every worker at once.
//
// Only the current minute is kept: when the minute turns, the whole table
// is dropped at once, so no post ever scans it. At most `maxClients`
// clients are counted per minute; a client past that is refused until the
// minute turns, which keeps the table's memory bounded.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
public:
    static constexpr std::size_t defaultMaxClients = 100000;

    // `perMinute` 0 lets everything through (for load tests).
    explicit RateLimiter(int perMinute, std::size_t maxClients = defaultMaxClients);

    // Counts one post from `address` at `nowSeconds`; false past the limit.
    bool allow(const std::string &address, std::int64_t nowSeconds);
    // Whether `address` has used up this minute's count, without counting:
    // for a limit on failures, which must refuse before it is known whether
    // the request would fail.
    bool spent(const std::string &address, std::int64_t nowSeconds);

    // What an address is counted under: an IPv4 address as it is, an IPv6
    // address as its /64 ("2001:db8:1:2::/64"); an IPv4-mapped IPv6
    // address as the IPv4 address.
    static std::string clientKey(const std::string &address);

private:
    int limit;
    std::size_t maxClients;
    std::mutex lock;
    std::int64_t minute = 0;
    std::unordered_map<std::string, int> counts; // this minute's posts per client
};
