#include "GameClock.h"

std::string clockText(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return "Time: " + std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

GameClock::GameClock(SecondClock &secondClock, GameScreen &display, SoundPlayer &speaker)
    : timer(secondClock), screen(display), sound(speaker)
{
}

void GameClock::startWith(int secondsLeft)
{
    seconds = secondsLeft;
    timer.start();
}

int GameClock::stop()
{
    timer.stop();
    return seconds;
}

void GameClock::tick()
{
    --seconds;
    if (seconds < 1) {
        seconds = 0;
        screen.setTimerBarWidth(0);
        timer.stop();
        screen.setText(TextLabel::label_timer, clockText(0));
        return;
    }
    screen.setTimerBarWidth(barPixelsPerSecond * seconds);
    screen.setText(TextLabel::label_timer, clockText(seconds));
    if (seconds <= 9)
        sound.playsounds(Sound::tick);
}
