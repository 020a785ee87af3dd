#include "GameClock.h"

std::string clockReading(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string clockText(int seconds)
{
    return "Time: " + clockReading(seconds);
}

ClockTick GameClock::tick()
{
    --seconds;
    if (seconds < 1) {
        seconds = 0;
        return ClockTick{0, true, std::nullopt};
    }
    return ClockTick{seconds, false, seconds <= audibleSeconds ? std::optional(Sound::tick) : std::nullopt};
}
