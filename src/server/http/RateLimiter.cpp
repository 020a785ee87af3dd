#include "RateLimiter.h"

#include <arpa/inet.h>

#include <cstring>

RateLimiter::RateLimiter(int perMinute, std::size_t maxClients) : limit(perMinute), maxClients(maxClients) {}

std::string RateLimiter::clientKey(const std::string &address)
{
    in6_addr six{};
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &six) != 1)
        return address;
    char text[INET6_ADDRSTRLEN] = "";
    if (IN6_IS_ADDR_V4MAPPED(&six)) {
        inet_ntop(AF_INET, six.s6_addr + 12, text, sizeof text);
        return text;
    }
    std::memset(six.s6_addr + 8, 0, 8);
    inet_ntop(AF_INET6, &six, text, sizeof text);
    return std::string(text) + "/64";
}

bool RateLimiter::allow(const std::string &address, std::int64_t nowSeconds)
{
    if (limit <= 0)
        return true;
    const std::string key = clientKey(address);
    const std::int64_t now = nowSeconds / 60;
    std::unordered_map<std::string, int> finished; // freed after the lock is let go
    const std::lock_guard guard(lock);
    if (now != minute) {
        finished.swap(counts);
        minute = now;
    }
    const auto found = counts.find(key);
    if (found == counts.end()) {
        if (counts.size() >= maxClients)
            return false;
        counts.emplace(key, 1);
        return true;
    }
    if (found->second >= limit)
        return false;
    ++found->second;
    return true;
}

bool RateLimiter::spent(const std::string &address, std::int64_t nowSeconds)
{
    if (limit <= 0)
        return false;
    const std::string key = clientKey(address);
    const std::lock_guard guard(lock);
    if (nowSeconds / 60 != minute)
        return false;
    const auto found = counts.find(key);
    if (found == counts.end())
        return counts.size() >= maxClients;
    return found->second >= limit;
}
