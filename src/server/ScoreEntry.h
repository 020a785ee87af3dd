#pragma once

#include <string>

// One result on the list, as posted by a game and stored by the server.
struct ScoreEntry {
    std::string name; // UTF-8, 1..10 characters
    std::string date; // "m/d/yy" with the player's date separator
    int score = 0;    // the game's total
    std::string word; // the best word, capitals
    int wordscore = 0;

    bool operator==(const ScoreEntry &) const = default;
};
