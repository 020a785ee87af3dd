// The rate limit under an address spray: every post from a new address, with
// the table already holding `range(0)` clients this minute. A post must cost
// the same whatever the table holds (no scan per post).
#include "RateLimiter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string addressNumber(long n)
{
    return "10." + std::to_string((n >> 16) & 255) + "." + std::to_string((n >> 8) & 255) + "."
           + std::to_string(n & 255);
}

void PostFromNewAddress(benchmark::State &state)
{
    const long held = state.range(0);
    RateLimiter limiter(10, RateLimiter::defaultMaxClients);
    for (long n = 0; n < held; ++n)
        limiter.allow(addressNumber(n), 60);
    std::vector<std::string> fresh;
    for (long n = 0; n < 4096; ++n)
        fresh.push_back("2001:db8:" + std::to_string(n) + "::1");
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(limiter.allow(fresh[next], 61));
        next = (next + 1) % fresh.size();
    }
}
BENCHMARK(PostFromNewAddress)->Arg(1000)->Arg(90000);

} // namespace

BENCHMARK_MAIN();
