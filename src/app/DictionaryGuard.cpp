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

// The English of these is the dictionary's own (dictionarymessages.h).
void DictionaryGuard::tellNotFound(const std::string &detail)
{
    boxes.showMessage(QCoreApplication::translate("DictionaryGuard", "English.dic dictionary not found!") + u'\n'
                      + QString::fromStdString(detail));
}

void DictionaryGuard::tellCopyChanged(const std::string &path, const std::optional<std::string> &failure)
{
    const QString changed =
        QCoreApplication::translate("DictionaryGuard", "The word list copy %1 was changed while the game ran.")
            .arg(QString::fromStdString(path));
    const QString outcome =
        failure ? QCoreApplication::translate(
                      "DictionaryGuard",
                      "It could not be written again (%1), so the game goes on with the word list in memory.")
                      .arg(QString::fromStdString(*failure))
                : QCoreApplication::translate("DictionaryGuard", "It has been written again.");
    boxes.showMessage(changed + u'\n' + outcome);
}
