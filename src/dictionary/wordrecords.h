#pragma once
// The word-record format shared by the build, the component and the tools:
// fixed 15-byte records, each a length byte (always 30) followed by the word in
// capitals, padded with spaces to 14 bytes, sorted by unsigned byte value.
// docs/formats/word-records.md describes it for readers of the files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr std::size_t wordRecordSize = 15;
inline constexpr std::size_t wordRecordLetters = 14;
inline constexpr unsigned char wordRecordLengthByte = 0x1E;

// Where a list's bytes also stand in a file, one after another.
struct RecordFileRange {
    std::filesystem::path file;
    std::uint64_t offset = 0;
};

// A record list in memory together with its digest, so that a disk copy can be
// checked against it without touching the list's own bytes.
struct RecordList {
    std::span<const std::byte> bytes;
    std::uint64_t digest = 0;
    // Set when the same bytes lie in a file (the built-in list, in the
    // program's own file): a disk copy is then made by the system from there,
    // and the list's pages never enter the process.
    std::optional<RecordFileRange> storedAt;

    // Computes the digest of bytes; for lists that were not built with one.
    static RecordList fromBytes(std::span<const std::byte> bytes);
};

// Thrown by buildWordRecords for a line that is not a word; the message names
// the line (counted from 1).
class WordListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a word list (one word a line, letters a to z in either case; blank
// lines, surrounding blanks and CR line ends are allowed) into the bytes of a
// record file: words of one letter dropped, longer ones than 14 letters cut to
// 14, all in capitals, sorted. Words that end up equal stay as separate,
// adjacent records. Throws WordListError on any other character.
std::string buildWordRecords(std::string_view wordList);
