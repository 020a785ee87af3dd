#pragma once

#include "LZRW1KH.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Every failure of Tlzrw1 is raised as this, with the message its caller shows.
class ELzrw1Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A container whose header claims more bytes than the reader's LengthLimit:
// refused before anything is unpacked. A program that can let its user
// raise the bound tells how far from the claim.
class ELzrw1TooLong : public ELzrw1Exception {
public:
    ELzrw1TooLong(const std::string &message, std::int64_t claimed, std::int64_t limit)
        : ELzrw1Exception(message), claimed(claimed), limit(limit)
    {
    }
    std::int64_t claimed;
    std::int64_t limit;
};

// Good: one LZHUF stream, Fast: LZRW1/KH blocks, Auto: picks one of the two.
// Only Fast can be written; Good containers are recognised but not read.
enum class TCompressMode { Good, Fast, Auto };

// The packed-file container: an 8-byte header (method signature and the
// uncompressed length, little-endian) and, for the fast method, a chain of
// independently packed 32 KiB blocks. See docs/formats/tally-container.md.
//
// Files: the input must be a regular file; it is opened without blocking
// before the output is created. When both name the same file the output is
// refused and the file left as it was. The output is written beside its
// place and renamed over it once complete and synced (see DurableFile.h), so
// a failure at any point leaves no partial output and an existing output as
// it was; a device named as output is written directly. Every path closes
// its files and releases its buffers.
//
// Reading stops with the size message as soon as the output would pass the
// declared length, and a negative declared length fails at once.
//
// Messages name InputFile and OutputFile as set, also in the memory variants,
// so a caller that reads the file itself can still have it named.
class Tlzrw1 {
public:
    static constexpr std::uint32_t SignatureFast = 0x4C5A5257; // "WRZL" on disk
    static constexpr std::uint32_t SignatureGood = 0x4C5A4821; // "!HZL" on disk
    static constexpr std::size_t HeaderSize = 8;

    std::filesystem::path InputFile;
    std::filesystem::path OutputFile;
    TCompressMode CompressMode = TCompressMode::Good;
    // The longest uncompressed length a container may declare to be read; a
    // longer one fails at once, before anything is unpacked. A reader that
    // knows its files are small sets it lower.
    std::int64_t LengthLimit = 0x7FFFFFFF;

    // Throws ELzrw1KHCompressor when the coder's table cannot be had.
    Tlzrw1() = default;

    // InputFile -> OutputFile (created or truncated); returns the bytes written.
    // Needs CompressMode Fast.
    std::int64_t Compress();
    // Container InputFile -> OutputFile; the method comes from the container.
    // Returns the bytes written.
    std::int64_t Decompress();

    // data -> container OutputFile; returns the bytes written. Needs CompressMode Fast.
    std::int64_t CompressFromMemory(std::string_view data);
    // Container InputFile -> the returned bytes.
    std::string DecompressToMemory();

    // data -> container bytes. Needs CompressMode Fast.
    std::string CompressMemory(std::string_view data);
    // Container bytes -> the original bytes.
    std::string DecompressMemory(std::string_view container);

private:
    TLZR coder;
};
