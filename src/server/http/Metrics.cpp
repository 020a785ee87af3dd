#include "Metrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace metrics {

namespace {

// Label values escape backslash, double quote and line feed; help texts
// escape backslash and line feed.
std::string escaped(const std::string &text, bool quotes)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' && quotes)
            out += "\\\"";
        else
            out += c;
    }
    return out;
}

std::string number(double value)
{
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "NaN";
}

// `{a="x",b="y"}`, with `extra` appended; empty when there are no labels.
std::string labelText(const Labels &labels, const std::pair<std::string, std::string> *extra = nullptr)
{
    if (labels.empty() && !extra)
        return {};
    std::string out = "{";
    bool first = true;
    auto add = [&](const std::pair<std::string, std::string> &label) {
        if (!first)
            out += ',';
        first = false;
        out += label.first + "=\"" + escaped(label.second, true) + "\"";
    };
    for (const auto &label : labels)
        add(label);
    if (extra)
        add(*extra);
    return out + "}";
}

bool validName(const std::string &name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
    });
}

} // namespace

Histogram::Histogram(std::vector<double> bounds) : upperBounds(std::move(bounds)), counts(upperBounds.size() + 1)
{
    if (!std::is_sorted(upperBounds.begin(), upperBounds.end()))
        throw std::invalid_argument("histogram bounds must be in increasing order");
}

void Histogram::observe(double value)
{
    // Buckets hold values up to and including their bound.
    const auto bucket = std::lower_bound(upperBounds.begin(), upperBounds.end(), value) - upperBounds.begin();
    counts[static_cast<std::size_t>(bucket)].fetch_add(1, std::memory_order_relaxed);
    if (value > 0)
        sumMicros.fetch_add(static_cast<std::uint64_t>(std::llround(value * 1e6)), std::memory_order_relaxed);
}

Histogram::Snapshot Histogram::snapshot() const
{
    Snapshot shot;
    std::uint64_t running = 0;
    for (const auto &count : counts) {
        running += count.load(std::memory_order_relaxed);
        shot.cumulative.push_back(running);
    }
    shot.sum = static_cast<double>(sumMicros.load(std::memory_order_relaxed)) / 1e6;
    return shot;
}

const std::vector<double> &latencyBounds()
{
    static const std::vector<double> bounds = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10};
    return bounds;
}

Registry::Family &Registry::family(const std::string &name, const std::string &help, bool isHistogram)
{
    if (!validName(name))
        throw std::invalid_argument("not a metric name: " + name);
    for (Family &known : families) {
        if (known.name == name) {
            if (known.isHistogram != isHistogram)
                throw std::invalid_argument(name + " is registered as another type");
            return known;
        }
    }
    Family &made = families.emplace_back();
    made.name = name;
    made.help = help;
    made.isHistogram = isHistogram;
    return made;
}

Counter &Registry::counter(const std::string &name, const std::string &help, const Labels &labels)
{
    const std::lock_guard guard(lock);
    Family &known = family(name, help, false);
    for (auto &[given, counter] : known.counters) {
        if (given == labels)
            return counter;
    }
    return known.counters.emplace_back(std::piecewise_construct, std::forward_as_tuple(labels), std::forward_as_tuple())
        .second;
}

Histogram &Registry::histogram(const std::string &name, const std::string &help, const Labels &labels,
                               const std::vector<double> &upperBounds)
{
    const std::lock_guard guard(lock);
    Family &known = family(name, help, true);
    for (auto &[given, histogram] : known.histograms) {
        if (given == labels)
            return histogram;
    }
    return known.histograms
        .emplace_back(std::piecewise_construct, std::forward_as_tuple(labels), std::forward_as_tuple(upperBounds))
        .second;
}

std::string Registry::render() const
{
    const std::lock_guard guard(lock);
    std::string out;
    for (const Family &known : families) {
        out += "# HELP " + known.name + " " + escaped(known.help, false) + "\n";
        out += "# TYPE " + known.name + (known.isHistogram ? " histogram\n" : " counter\n");
        for (const auto &[labels, counter] : known.counters)
            out += known.name + labelText(labels) + " " + std::to_string(counter.get()) + "\n";
        for (const auto &[labels, histogram] : known.histograms) {
            const Histogram::Snapshot shot = histogram.snapshot();
            for (std::size_t i = 0; i < shot.cumulative.size(); ++i) {
                const double bound = i < histogram.bounds().size() ? histogram.bounds()[i] : INFINITY;
                const std::pair<std::string, std::string> le{"le", number(bound)};
                out +=
                    known.name + "_bucket" + labelText(labels, &le) + " " + std::to_string(shot.cumulative[i]) + "\n";
            }
            out += known.name + "_sum" + labelText(labels) + " " + number(shot.sum) + "\n";
            out += known.name + "_count" + labelText(labels) + " " + std::to_string(shot.cumulative.back()) + "\n";
        }
    }
    return out;
}

} // namespace metrics
