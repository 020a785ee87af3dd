#pragma once
// How the dictionary tells the player something: the owner decides where the
// text goes (a message box in the game, standard error in the tools).

#include <optional>
#include <string>

// The message of a dictionary that could not be opened.
inline constexpr const char *dictionaryNotFound = "English.dic dictionary not found!";

class DictionaryMessages {
public:
    virtual ~DictionaryMessages() = default;
    // Shows text to the player and returns once it has been seen.
    virtual void showMessage(const std::string &text) = 0;

    // The two things the dictionary tells, worded here in English; an owner
    // that speaks the player's language words them itself.
    // The word list could not be opened: `detail` is why, or the copy's path.
    virtual void tellNotFound(const std::string &detail)
    {
        showMessage(std::string(dictionaryNotFound) + "\n" + detail);
    }
    // The word list's copy at `path` was changed while the game ran; it was
    // written again, or it could not be (`failure` says why) and the game
    // goes on with the list in memory.
    virtual void tellCopyChanged(const std::string &path, const std::optional<std::string> &failure)
    {
        showMessage("The word list copy " + path + " was changed while the game ran.\n"
                    + (failure ? "It could not be written again (" + *failure
                                     + "), so the game goes on with the word list in memory."
                               : std::string("It has been written again.")));
    }
};
