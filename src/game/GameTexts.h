#pragma once
// The sentences the game core puts on the screen. The core links no
// translation toolkit, so it keeps their English form here; the program
// hands it a GameTexts that reads the same sentences from its catalogues.
// An override must give exactly these texts when no catalogue is installed.

#include <string>

class GameTexts {
public:
    GameTexts() = default;
    GameTexts(const GameTexts &) = delete;
    GameTexts &operator=(const GameTexts &) = delete;
    virtual ~GameTexts() = default;

    // Above the board when a game starts: "Good Luck NAME".
    virtual std::string greeting(const std::string &playerName) const;
    // The word clock's label: "Time: m:ss".
    virtual std::string clock(int seconds) const;
    // The running total: "TOTAL SCORE: n".
    virtual std::string totalScore(int total) const;
    // The game-over panel's title and its total: "Game Over", "Your TOTAL SCORE: n".
    virtual std::string gameOver() const;
    virtual std::string finalScore(int total) const;
    // A word of fewer than three letters was sent.
    virtual std::string wordTooShort() const;
    // A state the rules should never reach, numbered for the maker's support.
    virtual std::string internalError(int number, const std::string &supportAddress) const;

    // The English texts, for a core handed no others.
    static const GameTexts &english();
};
