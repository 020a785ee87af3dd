#include "Scoring.h"

#include "Ascii.h"

#include <array>

int lengthBonus(int letters)
{
    // Index: letters - 6, for six to twelve letters.
    constexpr std::array<int, 7> bonus{10, 15, 20, 25, 30, 40, 50};
    if (letters < 6)
        return 0;
    if (letters > 12)
        return bonus.back();
    return bonus[static_cast<std::size_t>(letters - 6)];
}

int wordScore(int letterSum, int secondsLeft, int letters)
{
    return letterSum + secondsLeft + lengthBonus(letters);
}

std::string capitals(const std::string &word)
{
    return ascii::upper(word);
}

std::string wordAndScore(const std::string &capitalWord, int score)
{
    return capitalWord + " : " + std::to_string(score);
}

std::string totalScoreText(int total)
{
    return "TOTAL SCORE: " + std::to_string(total);
}

void Scoresheet::record(const std::string &capitalWord, int score)
{
    ++wordsdone;
    totalscore += score;
    if (score > bestscore) {
        bestscore = score;
        bestword = capitalWord;
    }
}
