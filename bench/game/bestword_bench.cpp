// The best-word finder on 1,000 seeded boards, beside the brute force that
// tests every word of the list against each board. Per-board times are taken
// one by one so that the median and the 99th percentile can be reported.
// Figures go to docs/PERFORMANCE.md.

#include "BestWord.h"
#include "LetterDraw.h"
#include "Tiles.h"
#include "builtinwordlist.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

template <class Find> double microseconds(Find find)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(find());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[at];
}

// Every board once per iteration; counters in microseconds per board.
void BM_BestWordFinder(benchmark::State &state)
{
    const auto records = builtInWordList().bytes;
    const BestWordFinder finder(records);
    const auto &boards = seededBoards();
    std::vector<double> times;
    for (auto _ : state) {
        for (const BoardCells &board : boards)
            times.push_back(microseconds([&] { return finder.find(board); }));
    }
    state.counters["median_us"] = percentile(times, 0.5);
    state.counters["p99_us"] = percentile(times, 0.99);
    state.counters["max_us"] = percentile(times, 1.0);
    state.SetItemsProcessed(static_cast<std::int64_t>(times.size()));
}
BENCHMARK(BM_BestWordFinder)->Unit(benchmark::kMillisecond)->Iterations(5);

// The brute force and the finder on the same boards, one after the other for
// each board, so that machine load falls on both alike.
void BM_BruteForceBesideFinder(benchmark::State &state)
{
    const auto records = builtInWordList().bytes;
    const BestWordFinder finder(records);
    const auto &boards = seededBoards();
    double brute = 0, fast = 0;
    std::vector<double> bruteTimes;
    for (auto _ : state) {
        for (const BoardCells &board : boards) {
            bruteTimes.push_back(microseconds([&] { return bruteForceBestWord(records, board); }));
            brute += bruteTimes.back();
            fast += microseconds([&] { return finder.find(board); });
        }
    }
    state.counters["brute_median_us"] = percentile(bruteTimes, 0.5);
    state.counters["speedup"] = brute / fast;
}
BENCHMARK(BM_BruteForceBesideFinder)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
