#pragma once
// The personal tally's running statistics and the reports the game makes to
// it. A statistic's value is also the grid column it is kept in (row 0); the
// best word keeps its score in the column after it.

#include <string>

enum class TallyStatistic { gamesStarted = 1, twelveLetterWords = 2, bestWord = 3 };

constexpr int tallyColumn(TallyStatistic statistic)
{
    return static_cast<int>(statistic);
}

// Any of these may throw a std::exception (a stored statistic that is not a
// number); the core then completes what it was doing without that tally
// update and shows the error's text afterwards.
class TallyRecorder {
public:
    virtual ~TallyRecorder() = default;
    // Adds one to a counted statistic: games started or twelve-letter words.
    virtual void addtomineincrease(TallyStatistic statistic) = 0;
    // Offers a word for the best-word statistic.
    virtual void addtomineset(TallyStatistic statistic, int score, const std::string &word) = 0;
    // Offers a game total for the local top ten; true when it was entered.
    virtual bool checkscore(int score, const std::string &name) = 0;
    // The player of the game last offered to checkscore is now called
    // `name`: its entry, if it was entered, takes the new name.
    virtual void renameLastEntry(const std::string &name) { (void)name; }
};
