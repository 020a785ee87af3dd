#pragma once
// The per-word clock's rule: the seconds left and what one second does to
// them. Its one-second timer and its display belong to the presenter.

#include "Sound.h"

#include <optional>
#include <string>

// "m:ss".
std::string clockReading(int seconds);
// "Time: m:ss".
std::string clockText(int seconds);

// What one second did.
struct ClockTick {
    int secondsLeft = 0;
    bool ranOut = false;        // at zero: the timer stops
    std::optional<Sound> sound; // "tick" in the last nine seconds
    friend bool operator==(const ClockTick &, const ClockTick &) = default;
};

class GameClock {
public:
    static constexpr int secondsPerWord = 25;
    static constexpr int barPixelsPerSecond = 10;
    static constexpr int audibleSeconds = 9;

    int secondsLeft() const { return seconds; }
    void startWith(int secondsLeft) { seconds = secondsLeft; }
    // One second has passed: count down, and stay at zero once there.
    ClockTick tick();

private:
    int seconds = 0;
};
