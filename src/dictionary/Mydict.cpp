#include "Mydict.h"

#include "diskcopy.h"
#include "wordtext.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr std::size_t longestWord = 255;
} // namespace

TDictn::TDictn(const RecordList &wordList, const std::filesystem::path &copyFolder, DictionaryMessages &messages)
{
    auto copyPath = wordCopyPath(copyFolder, wordList);
    std::string reason;
    try {
        openFile(openWordCopy(wordList, copyPath));
        if (openFlag)
            ownedCopy = copyPath;
    } catch (const std::system_error &error) {
        reason = error.what();
    }
    if (!openFlag)
        messages.showMessage(std::string(dictionaryNotFound) + "\n" + (reason.empty() ? copyPath.string() : reason));
}

TDictn TDictn::openRecordFile(const std::filesystem::path &recordFile)
{
    TDictn dictionary;
    // Without blocking: a FIFO named here is refused, not waited on.
    dictionary.openFile(UniqueFd(::open(recordFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)));
    return dictionary;
}

TDictn::TDictn(TDictn &&other) noexcept
    : wordFile(std::move(other.wordFile)), compareWidth(other.compareWidth), recordSize(other.recordSize),
      recordsDelivered(other.recordsDelivered), lastRecordIndex(other.lastRecordIndex), openFlag(other.openFlag),
      recordBuffer(other.recordBuffer), ownedCopy(std::move(other.ownedCopy))
{
    other.openFlag = false;
    other.ownedCopy.clear();
}

TDictn::~TDictn()
{
    close();
}

void TDictn::close()
{
    if (!ownedCopy.empty())
        closeWordCopy(std::move(wordFile), ownedCopy);
    wordFile.reset();
    ownedCopy.clear();
    openFlag = false;
}

void TDictn::openFile(UniqueFd file)
{
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    auto records = static_cast<std::uintmax_t>(info.st_size) / wordRecordSize;
    // The search counts records in 32-bit signed numbers.
    if (records > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max()))
        return;
    wordFile = std::move(file);
    openFlag = true;
    recordSize = wordRecordSize;
    compareWidth = wordRecordSize;
    lastRecordIndex = static_cast<std::int32_t>(records) - 1;
}

bool TDictn::readRecord(std::int32_t index)
{
    auto offset = static_cast<off_t>(index) * recordSize;
    ssize_t got;
    do
        got = ::pread(wordFile.get(), recordBuffer.data(), recordSize, offset);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        throw std::system_error(errno, std::generic_category(), "cannot read the word file");
    recordsDelivered = got == recordSize ? 1 : 0;
    return recordsDelivered == 1;
}

std::string TDictn::recordText() const
{
    auto length = std::min<std::size_t>(static_cast<unsigned char>(recordBuffer[0]), wordRecordLetters);
    auto text = trimmedText(std::string_view(recordBuffer.data() + 1, length));
    fitToWidth(text, compareWidth, true);
    return text;
}

bool TDictn::recordMatches(std::int32_t index, const std::string &key)
{
    return readRecord(index) && recordText() == key;
}

bool TDictn::IsWord(std::string_view word)
{
    if (!openFlag)
        return false;
    auto key = trimmedText(word.substr(0, std::min(word.size(), longestWord)));
    if (key.empty())
        return false;
    fitToWidth(key, compareWidth, false);

    std::int32_t lo = 0;
    std::int32_t hi = lastRecordIndex;
    while (hi >= lo) {
        std::int32_t mid = lo + (hi - lo) / 2;
        if (!readRecord(mid))
            return false;
        auto text = recordText();
        if (text == key) {
            // Leave the first record of a run of equal texts in the buffer,
            // reading the record before the run and the run's first again.
            std::int32_t first = mid;
            while (first > 0 && recordMatches(first - 1, key))
                --first;
            if (first > 0)
                readRecord(first);
            return true;
        }
        // std::string compares bytes as unsigned values, shorter text first
        // on a tie, which is the order the records are sorted in.
        if (text < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return false;
}
