#include "DictionaryGuard.h"

#include "Dialogs.h"
#include "FirstPicture.h"
#include "Mydict.h"

#include <QCoreApplication>
#include <system_error>

DictionaryGuard::DictionaryGuard(const RecordList &wordList, const std::filesystem::path &copyFolder, Dialogs &boxes)
    : boxes(boxes), wordList(wordList), copyFolder(copyFolder)
{
    firstpicture::whenShown([guard = this, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.expired() && !guard->closed)
            guard->dictionary();
    });
}

DictionaryGuard::~DictionaryGuard() = default;

TDictn &DictionaryGuard::dictionary()
{
    if (words)
        return *words;
    // Closed before it was ever opened (the game ended at once): nothing to
    // open, nothing to say.
    words = closed ? std::make_unique<TDictn>(TDictn::openRecordFile({}))
                   : std::make_unique<TDictn>(wordList, copyFolder, *this);
    return *words;
}

void DictionaryGuard::close()
{
    closed = true;
    if (words)
        words->close();
}

bool DictionaryGuard::IsWord(const std::string &word)
{
    if (closed)
        return false;
    try {
        return dictionary().IsWord(word);
    } catch (const std::system_error &error) {
        words->close();
        boxes.showError(
            QCoreApplication::translate("DictionaryGuard",
                                        "The word list can no longer be read (%1); every word is refused from now on.")
                .arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
}

void DictionaryGuard::showMessage(const std::string &text)
{
    boxes.showMessage(QString::fromStdString(text));
}
