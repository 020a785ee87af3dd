#pragma once
// The game's word check over the dictionary, and the one place where the
// dictionary's troubles reach the player: its messages go to the window's
// message box, and a word file that can no longer be read is told once
// instead of being thrown across the event loop.

#include "GameInterfaces.h"
#include "dictionarymessages.h"
#include "wordrecords.h"

#include <filesystem>
#include <memory>
#include <string>

class Dialogs;
class TDictn;

class DictionaryGuard : public WordChecker, public DictionaryMessages {
public:
    // Makes the dictionary over `wordList` with its disk copy in
    // `copyFolder` (see TDictn), which reports a failure to `boxes` once,
    // here. The copy is written or checked once the window's first picture
    // is on the screen (firstpicture::whenShown), or at the first word
    // asked for, whichever comes first: a few milliseconds of every start
    // that the player's first sight of the game need not wait for. So a copy
    // that cannot be made is told right after the window appears.
    // `wordList`'s bytes and `boxes` must outlive the guard.
    DictionaryGuard(const RecordList &wordList, const std::filesystem::path &copyFolder, Dialogs &boxes);
    ~DictionaryGuard() override;

    // A read error of the word file refuses the word, closes the dictionary
    // (every later word is refused too) and tells the player once.
    bool IsWord(const std::string &word) override;
    void showMessage(const std::string &text) override;
    // The dictionary's two messages in the player's language.
    void tellNotFound(const std::string &detail) override;
    void tellCopyChanged(const std::string &path, const std::optional<std::string> &failure) override;

    // Opened first when it is not yet.
    TDictn &dictionary();
    // Closes the word file, deleting a copy no one else uses; a dictionary
    // not yet opened never is. Every word is refused from then on.
    void close();

private:
    Dialogs &boxes;      // set before the dictionary, which may speak while it opens
    RecordList wordList; // its bytes stay where they are
    std::filesystem::path copyFolder;
    std::unique_ptr<TDictn> words;
    bool closed = false;
    // Tells the deferred opening whether the guard is still there.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
