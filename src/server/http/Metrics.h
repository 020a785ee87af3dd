#pragma once
// Counters and histograms kept in memory and written out in the Prometheus
// text exposition format (version 0.0.4). Metrics are registered once at
// start-up; counting is lock-free, so any worker thread may count at once.
// Knows nothing of HTTP: the server layer hands render() to /metrics.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace metrics {

// label name, label value; names must be valid Prometheus label names.
using Labels = std::vector<std::pair<std::string, std::string>>;

class Counter {
public:
    void add(std::uint64_t amount = 1) { value.fetch_add(amount, std::memory_order_relaxed); }
    std::uint64_t get() const { return value.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> value{0};
};

// Observations counted into fixed buckets by upper bound, with their sum.
class Histogram {
public:
    explicit Histogram(std::vector<double> upperBounds);
    void observe(double value);

    struct Snapshot {
        std::vector<std::uint64_t> cumulative; // one per bound, then +Inf
        double sum = 0;
    };
    Snapshot snapshot() const;
    const std::vector<double> &bounds() const { return upperBounds; }

private:
    std::vector<double> upperBounds;
    std::deque<std::atomic<std::uint64_t>> counts; // per bucket, not cumulative; last is +Inf
    std::atomic<std::uint64_t> sumMicros{0};       // the sum in millionths, kept exact under races
};

// Bounds for request latency in seconds: 1 ms to 10 s.
const std::vector<double> &latencyBounds();

class Registry {
public:
    // The returned references stay valid as long as the registry. A second
    // registration of the same name and labels returns the first one.
    Counter &counter(const std::string &name, const std::string &help, const Labels &labels = {});
    Histogram &histogram(const std::string &name, const std::string &help, const Labels &labels,
                         const std::vector<double> &upperBounds = latencyBounds());

    // Every metric, grouped by name in the order first registered.
    std::string render() const;

    // The media type of render()'s text.
    static constexpr const char *contentType = "text/plain; version=0.0.4; charset=utf-8";

private:
    struct Family {
        std::string name;
        std::string help;
        bool isHistogram = false;
        std::deque<std::pair<Labels, Counter>> counters;
        std::deque<std::pair<Labels, Histogram>> histograms;
    };
    Family &family(const std::string &name, const std::string &help, bool isHistogram);

    mutable std::mutex lock; // registration and rendering; counting needs none
    std::deque<Family> families;
};

} // namespace metrics
