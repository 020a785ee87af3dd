#pragma once
// The game's dictionary: is a word in the English word list?
//
// The list is kept on disk as a file of 15-byte records (see wordrecords.h)
// and searched there one record at a time, so it is never held in memory.

#include "dictionarymessages.h"
#include "DurableFile.h"
#include "wordrecords.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>

class TDictn {
public:
    using UniqueFd = durable::UniqueFd;

    // The game's component. Opens a disk copy of wordList kept in copyFolder
    // (see diskcopy.h), writing the copy when no good one is there. When that
    // fails (an empty wordList stands for a list the build did not embed)
    // messages is told "English.dic dictionary not found!" once, here, with
    // the copy's path and the reason on the line below, and every word is
    // refused from then on. The copy is deleted with the last
    // component that uses it.
    // While the game runs, every lookup first makes sure the copy is still
    // the one that was opened: when its size or change time moved, its size
    // and digest are checked as at the start, and a copy that turned short or
    // changed is written again; when that fails the lookup goes on in
    // wordList's bytes in memory. Either way messages is told once.
    // wordList's bytes and messages must outlive the component.
    TDictn(const RecordList &wordList, const std::filesystem::path &copyFolder, DictionaryMessages &messages);

    // Opens an existing record file as it is: no copy, no message, and the
    // file is left in place at the end. isOpen() tells whether it worked.
    static TDictn openRecordFile(const std::filesystem::path &recordFile);

    ~TDictn();
    TDictn(TDictn &&other) noexcept;
    TDictn &operator=(TDictn &&) = delete;
    TDictn(const TDictn &) = delete;
    TDictn &operator=(const TDictn &) = delete;

    // True when word is in the list. Letter case and surrounding spaces do
    // not matter; words longer than 255 characters are cut to 255 first.
    // Answers false for an empty or all-space word and whenever the file is
    // not open. Throws std::system_error when reading the file fails.
    bool IsWord(std::string_view word);

    // Closes the word file now (deleting a copy no one else uses, as the
    // destruction does); every word is refused from then on.
    void close();

    bool isOpen() const { return openFlag; }
    // True once a damaged copy made the lookup turn to the list in memory.
    bool searchesInMemory() const { return inMemory; }
    // The disk copy in use, or empty when the component was opened from a
    // given file or opened nothing.
    const std::filesystem::path &copyFile() const { return ownedCopy; }

private:
    TDictn() = default;
    void openFile(UniqueFd file);
    bool readRecord(std::int32_t index);
    std::string recordText() const;
    bool recordMatches(std::int32_t index, const std::string &key);
    bool search(const std::string &key);
    void noteCopyState();
    bool copyStillGood();
    void replaceDamagedCopy();

    UniqueFd wordFile;
    std::uint8_t compareWidth = 0;
    std::uint16_t recordSize = 0;
    std::int32_t recordsDelivered = 0;
    std::int32_t lastRecordIndex = -1;
    bool openFlag = false;
    std::array<char, wordRecordSize> recordBuffer{};
    std::filesystem::path ownedCopy;
    // What the copy was made from, and what it looked like when opened.
    RecordList source;
    DictionaryMessages *messages = nullptr;
    struct stat copyState {};
    bool inMemory = false;
    bool damageReported = false;
};
