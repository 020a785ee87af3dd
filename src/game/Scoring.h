#pragma once
// Scores of accepted words and the game's running totals.

#include <string>

// Extra points for a long word: 0 up to five letters, then 10, 15, 20, 25,
// 30, 40 and 50 for six to twelve letters.
int lengthBonus(int letters);

// Letter values + seconds left on the clock + length bonus.
int wordScore(int letterSum, int secondsLeft, int letters);

// The word in capital letters (a..z only are changed).
std::string capitals(const std::string &word);

// "WORD : score", as the word list and the game-over panel show it.
std::string wordAndScore(const std::string &capitalWord, int score);

// "TOTAL SCORE: n".
std::string totalScoreText(int total);

// The counters of one game.
struct Scoresheet {
    static constexpr int wordsPerGame = 10;

    int wordsdone = 0;
    int totalscore = 0;
    int bestscore = 0;
    std::string bestword; // capitals; empty before the first word

    // Counts an accepted word. The best word changes only for a strictly
    // higher score, so of two equal scores the earlier word stays.
    void record(const std::string &capitalWord, int score);
    bool gameComplete() const { return wordsdone >= wordsPerGame; }
};
