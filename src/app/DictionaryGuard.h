#pragma once
// The game's word check over the dictionary, and the one place where the
// dictionary's troubles reach the player: its messages go to the window's
// message box, and a word file that can no longer be read is told once
// instead of being thrown across the event loop.

#include "GameInterfaces.h"
#include "dictionarymessages.h"

#include <filesystem>
#include <memory>
#include <string>

class Dialogs;
class TDictn;
struct RecordList;

class DictionaryGuard : public WordChecker, public DictionaryMessages {
public:
    // Makes the dictionary over `wordList` with its disk copy in
    // `copyFolder` (see TDictn), which reports a failure to `boxes` once,
    // here. `wordList` and `boxes` must outlive the guard.
    DictionaryGuard(const RecordList &wordList, const std::filesystem::path &copyFolder, Dialogs &boxes);
    ~DictionaryGuard() override;

    // A read error of the word file refuses the word, closes the dictionary
    // (every later word is refused too) and tells the player once.
    bool IsWord(const std::string &word) override;
    void showMessage(const std::string &text) override;

    TDictn &dictionary() { return *words; }

private:
    Dialogs &boxes; // set before the dictionary, which may speak while it opens
    std::unique_ptr<TDictn> words;
};
