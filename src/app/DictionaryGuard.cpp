#include "DictionaryGuard.h"

#include "Dialogs.h"
#include "Mydict.h"

#include <system_error>

DictionaryGuard::DictionaryGuard(const RecordList &wordList, const std::filesystem::path &copyFolder, Dialogs &boxes)
    : boxes(boxes), words(std::make_unique<TDictn>(wordList, copyFolder, *this))
{
}

DictionaryGuard::~DictionaryGuard() = default;

bool DictionaryGuard::IsWord(const std::string &word)
{
    try {
        return words->IsWord(word);
    } catch (const std::system_error &error) {
        words->close();
        boxes.showError(QStringLiteral("The word list can no longer be read (%1); every word is refused from now on.")
                            .arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
}

void DictionaryGuard::showMessage(const std::string &text)
{
    boxes.showMessage(QString::fromStdString(text));
}
