#pragma once
// The per-word clock: the seconds left, its text and bar, and its ticks.

#include "GameInterfaces.h"

#include <string>

// "Time: m:ss".
std::string clockText(int seconds);

class GameClock {
public:
    static constexpr int secondsPerWord = 25;
    static constexpr int barPixelsPerSecond = 10;

    GameClock(SecondClock &secondClock, GameScreen &display, SoundPlayer &speaker);

    int secondsLeft() const { return seconds; }

    // Set the seconds left and start the one-second clock. The display is
    // left alone until the next tick.
    void startWith(int secondsLeft);
    // Stop the clock and give the seconds left.
    int stop();
    // One second has passed: count down, show the time and the bar, tick
    // audibly in the last nine seconds, and stop at zero.
    void tick();

private:
    SecondClock &timer;
    GameScreen &screen;
    SoundPlayer &sound;
    int seconds = 0;
};
