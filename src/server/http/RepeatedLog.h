#pragma once
// A log line that may come once per request, held to one line a second.
// A database that stops answering fails every request in the same words;
// written each time, those lines bury whatever else the log says (hundreds
// of thousands in seconds). The first failure is written at once; the ones
// after it within the window are counted, and the next line written tells
// how many there were.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

class RepeatedLog {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(std::string_view line)>;

    static constexpr std::chrono::seconds defaultWindow{1};

    explicit RepeatedLog(Sink sink, Clock clock = std::chrono::steady_clock::now,
                         std::chrono::steady_clock::duration window = defaultWindow);
    // What is still held back is written, so that a stop loses no count.
    ~RepeatedLog();

    RepeatedLog(const RepeatedLog &) = delete;
    RepeatedLog &operator=(const RepeatedLog &) = delete;

    // One failure: written now when no line went out within the window,
    // else counted, its words kept as the latest.
    void note(std::string_view message);
    // Writes what is held back once its window has passed. Called as
    // requests go by, so the count of a burst that has ended still comes out.
    void flush();

    // The line for `count` failures, the latest in the words `message`,
    // `elapsed` since the line before: the message alone for one.
    static std::string lineFor(std::string_view message, std::uint64_t count,
                               std::chrono::steady_clock::duration elapsed);

private:
    void writeHeld(std::chrono::steady_clock::time_point now);

    const Sink sink;
    const Clock clock;
    const std::chrono::steady_clock::duration window;
    std::mutex lock;
    std::string latest;
    std::uint64_t held = 0;
    // Whether anything is held, read without the lock: flush() comes with
    // every request, and nearly always has nothing to do.
    std::atomic<bool> anyHeld{false};
    bool everWritten = false;
    std::chrono::steady_clock::time_point lastWritten{};
};
