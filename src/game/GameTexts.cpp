/*
 * Builds the core's English sentences from fixed words and the values passed in; the clock and
 * score lines come from shared helpers, so their format is not repeated here.
 */
#include "GameTexts.h"

#include "GameClock.h"
#include "Scoring.h"

std::string GameTexts::greeting(const std::string &playerName) const
{
    return "Good Luck " + playerName;
}

std::string GameTexts::clock(int seconds) const
{
    return clockText(seconds);
}

std::string GameTexts::totalScore(int total) const
{
    return totalScoreText(total);
}

std::string GameTexts::gameOver() const
{
    return "Game Over";
}

std::string GameTexts::finalScore(int total) const
{
    return "Your " + totalScoreText(total);
}

std::string GameTexts::wordTooShort() const
{
    return "Word must be at least three letters.";
}

std::string GameTexts::internalError(int number, const std::string &supportAddress) const
{
    return "Error QuarnelSolo " + std::to_string(number) + " - Contact Brisvane at " + supportAddress;
}

const GameTexts &GameTexts::english()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const GameTexts texts;
    return texts;
}
