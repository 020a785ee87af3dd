#include "RepeatedLog.h"

#include <cstdio>
#include <utility>

RepeatedLog::RepeatedLog(Sink sink, Clock clock, std::chrono::steady_clock::duration window)
    : sink(std::move(sink)), clock(std::move(clock)), window(window)
{
}

RepeatedLog::~RepeatedLog()
{
    const std::lock_guard guard(lock);
    if (held > 0)
        writeHeld(clock());
}

void RepeatedLog::note(std::string_view message)
{
    const auto now = clock();
    const std::lock_guard guard(lock);
    latest.assign(message);
    ++held;
    anyHeld = true;
    if (!everWritten || now - lastWritten >= window)
        writeHeld(now);
}

void RepeatedLog::flush()
{
    if (!anyHeld)
        return;
    const auto now = clock();
    const std::lock_guard guard(lock);
    if (held > 0 && now - lastWritten >= window)
        writeHeld(now);
}

void RepeatedLog::writeHeld(std::chrono::steady_clock::time_point now)
{
    const std::string line = lineFor(latest, held, everWritten ? now - lastWritten : std::chrono::seconds(0));
    held = 0;
    anyHeld = false;
    everWritten = true;
    lastWritten = now;
    try {
        sink(line);
    } catch (...) {
        // A log that cannot be written must not fail the request.
    }
}

std::string RepeatedLog::lineFor(std::string_view message, std::uint64_t count,
                                 std::chrono::steady_clock::duration elapsed)
{
    std::string line(message);
    if (count <= 1)
        return line;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", std::chrono::duration<double>(elapsed).count());
    line += " (" + std::to_string(count) + " times in the last " + seconds + " s)";
    return line;
}
