#pragma once
// How the dictionary tells the player something: the owner decides where the
// text goes (a message box in the game, standard error in the tools).

#include <string>

// The message of a dictionary that could not be opened.
inline constexpr const char *dictionaryNotFound = "English.dic dictionary not found!";

class DictionaryMessages {
public:
    virtual ~DictionaryMessages() = default;
    // Shows text to the player and returns once it has been seen.
    virtual void showMessage(const std::string &text) = 0;
};
