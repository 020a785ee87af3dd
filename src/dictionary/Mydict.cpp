#include "Mydict.h"

#include "diskcopy.h"
#include "recorddigest.h"
#include "wordtext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr std::size_t longestWord = 255;
} // namespace

TDictn::TDictn(const RecordList &wordList, const std::filesystem::path &copyFolder, DictionaryMessages &messages)
    : source(wordList), messages(&messages)
{
    auto copyPath = wordCopyPath(copyFolder, wordList);
    std::string reason;
    try {
        openFile(openWordCopy(wordList, copyPath));
        if (openFlag) {
            ownedCopy = copyPath;
            noteCopyState();
        }
    } catch (const std::system_error &error) {
        reason = error.what();
    }
    if (!openFlag)
        messages.tellNotFound(reason.empty() ? copyPath.string() : reason);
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
      recordBuffer(other.recordBuffer), ownedCopy(std::move(other.ownedCopy)), source(other.source),
      messages(other.messages), copyState(other.copyState), inMemory(other.inMemory),
      damageReported(other.damageReported)
{
    other.openFlag = false;
    other.inMemory = false;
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
    inMemory = false;
}

void TDictn::noteCopyState()
{
    if (::fstat(wordFile.get(), &copyState) != 0)
        copyState = {};
}

// The cheap look comes first: a copy no one touched keeps its size and its
// change time, which no writer can set back. Only when either moved is the
// whole copy read for its digest. What this looks for is the copy's content
// changing; a descriptor that no longer reads the copy at all is a read
// error, which the lookup reports as such.
bool TDictn::copyStillGood()
{
    struct stat now {};
    if (::fstat(wordFile.get(), &now) != 0 || now.st_dev != copyState.st_dev || now.st_ino != copyState.st_ino)
        return true;
    if (now.st_size == copyState.st_size && now.st_ctim.tv_sec == copyState.st_ctim.tv_sec
        && now.st_ctim.tv_nsec == copyState.st_ctim.tv_nsec)
        return true;
    const bool good =
        static_cast<std::uintmax_t>(now.st_size) == source.bytes.size() && fileDigest(wordFile.get()) == source.digest;
    if (good)
        copyState = now;
    return good;
}

// Writes the copy again (openWordCopy replaces whatever is at its path that
// does not match the list) and lets go of the damaged one; when no copy can
// be written, the lookup reads the list in memory from then on.
void TDictn::replaceDamagedCopy()
{
    const std::string damagedPath = ownedCopy.string();
    std::optional<std::string> failure; // why the copy could not be written again
    try {
        UniqueFd fresh = openWordCopy(source, ownedCopy);
        UniqueFd damaged = std::move(wordFile);
        openFile(std::move(fresh));
        noteCopyState();
        closeWordCopy(std::move(damaged), ownedCopy);
    } catch (const std::system_error &error) {
        closeWordCopy(std::move(wordFile), ownedCopy);
        ownedCopy.clear();
        inMemory = true;
        openFlag = true;
        lastRecordIndex = static_cast<std::int32_t>(source.bytes.size() / wordRecordSize) - 1;
        failure = error.what();
    }
    if (!damageReported && messages) {
        damageReported = true;
        messages->tellCopyChanged(damagedPath, failure);
    }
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
    if (inMemory) {
        const auto at = static_cast<std::size_t>(index) * recordSize;
        recordsDelivered = at + recordSize <= source.bytes.size() ? 1 : 0;
        if (recordsDelivered == 1)
            std::memcpy(recordBuffer.data(), source.bytes.data() + at, recordSize);
        return recordsDelivered == 1;
    }
    auto offset = static_cast<off_t>(index) * recordSize;
    ssize_t got = 0;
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

    const bool ownCopy = !ownedCopy.empty() && !inMemory;
    if (ownCopy && !copyStillGood())
        replaceDamagedCopy();
    if (search(key))
        return true;
    // The copy may have been cut or overwritten during the search itself.
    if (ownCopy && !inMemory && !copyStillGood()) {
        replaceDamagedCopy();
        return search(key);
    }
    return false;
}

bool TDictn::search(const std::string &key)
{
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
