// The best-word finder on 1,000 seeded boards, beside the brute force that
// tests every word of the list against each board. Per-board times are taken
// one by one so that the median and the 99th percentile can be reported, as
// wall-clock time and as the thread's own processor time, which stays fair
// when other work shares the machine.
// Figures go to docs/PERFORMANCE.md.

#include "BestWord.h"
#include "LetterDraw.h"
#include "Tiles.h"
#include "builtinwordlist.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

constexpr std::uint32_t boardCount = 1000;

// Boards as play sees them: a new game's seven rows up to a full ten.
const std::vector<BoardCells> &seededBoards()
{
    static const std::vector<BoardCells> boards = [] {
        std::vector<BoardCells> made;
        for (std::uint32_t seed = 1; seed <= boardCount; ++seed) {
            auto outcomes = seededOutcomes(seed);
            made.push_back(BoardCells::dealt([&] { return tileForOutcome(outcomes()); },
                                             1 + static_cast<int>(seed % BoardCells::firstFilledRow)));
        }
        return made;
    }();
    return boards;
}

double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

template <class Find>
Timing timed(Find find)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadMicroseconds();
    benchmark::DoNotOptimize(find());
    return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count(),
            threadMicroseconds() - cpuStart};
}

double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(times.size() - 1)));
    return times[at];
}

// The index the finder builds on its first search: its time and size.
void BM_FinderIndex(benchmark::State &state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const BestWordFinder finder(builtInWordList().bytes);
        bytes = finder.indexBytes();
    }
    state.counters["index_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FinderIndex)->Unit(benchmark::kMillisecond);

// Every board once per iteration, the index already built; counters in
// microseconds per board.
void BM_BestWordFinder(benchmark::State &state)
{
    const auto records = builtInWordList().bytes;
    const BestWordFinder finder(records);
    finder.indexBytes();
    const auto &boards = seededBoards();
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        for (const BoardCells &board : boards) {
            const Timing t = timed([&] { return finder.find(board); });
            wall.push_back(t.wall);
            cpu.push_back(t.cpu);
        }
    }
    state.counters["median_us"] = percentile(wall, 0.5);
    state.counters["p99_us"] = percentile(wall, 0.99);
    state.counters["cpu_median_us"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_us"] = percentile(cpu, 0.99);
    state.counters["cpu_max_us"] = percentile(cpu, 1.0);
    state.SetItemsProcessed(static_cast<std::int64_t>(wall.size()));
}
BENCHMARK(BM_BestWordFinder)->Unit(benchmark::kMillisecond)->Iterations(5);

// The brute force and the finder on the same boards, one after the other for
// each board, so that machine load falls on both alike.
void BM_BruteForceBesideFinder(benchmark::State &state)
{
    const auto records = builtInWordList().bytes;
    const BestWordFinder finder(records);
    finder.indexBytes();
    const auto &boards = seededBoards();
    double brute = 0, fast = 0;
    std::vector<double> bruteTimes;
    for (auto _ : state) {
        for (const BoardCells &board : boards) {
            bruteTimes.push_back(timed([&] { return bruteForceBestWord(records, board); }).cpu);
            brute += bruteTimes.back();
            fast += timed([&] { return finder.find(board); }).cpu;
        }
    }
    state.counters["brute_cpu_median_us"] = percentile(bruteTimes, 0.5);
    state.counters["speedup"] = brute / fast;
}
BENCHMARK(BM_BruteForceBesideFinder)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
