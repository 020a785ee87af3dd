#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

// Raised when the coder cannot get its hash table.
class ELzrw1KHCompressor : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// LZRW1/KH block coder: packs one chunk of at most 32768 bytes into a block
// that needs nothing outside itself to be unpacked. The block layout is
// described in docs/formats/tally-container.md; the coder is deterministic,
// so equal chunks always give equal blocks, byte for byte.
//
// One coder holds the 4096-entry hash table (32 KiB: each entry keeps the
// three bytes at its position beside the position) and the table slots of a
// chunk's positions (64 KiB) for its lifetime, and clears the table at the
// start of every block; it is not safe to share one coder between threads.
// Unpacking needs no table.
class TLZR {
public:
    static constexpr std::size_t ChunkSize = 32768;                   // largest chunk of one block
    static constexpr std::size_t SpareBytes = 16;                     // room past a chunk the coders may scribble on
    static constexpr std::size_t BufferSize = ChunkSize + SpareBytes; // 32784
    static constexpr std::size_t MaxBlockSize = ChunkSize + 1;        // a stored full chunk
    static constexpr unsigned char FlagStored = 0x80;
    static constexpr unsigned char FlagCompressed = 0x40;

    // Throws ELzrw1KHCompressor("LZRW1KH : no memory for HASH table") when
    // either buffer cannot be had.
    TLZR();

    // Packs src[0..n-1] (n <= ChunkSize) into out and returns the block's
    // length N, 1 <= N <= n + 1. out must have room for n + SpareBytes bytes
    // (BufferSize always does): the coder may run a few bytes past n + 1
    // before it notices that storing is shorter. Reads no byte of src at or
    // after src[n].
    std::size_t CompressBlock(const unsigned char *src, std::size_t n, unsigned char *out);

    // Unpacks the N-byte block in[0..N-1] into out and returns the chunk's
    // length (0 to ChunkSize). out must have room for BufferSize bytes; bytes
    // of out past the returned length may be overwritten. Returns nullopt for
    // a corrupt block: N above MaxBlockSize, a chunk that would grow past
    // ChunkSize, a copy reaching before the start of out, or a block ending
    // inside a command word or an item. Never reads in[N] or beyond, never
    // writes out[BufferSize] or beyond, whatever the block holds.
    static std::optional<std::size_t> DecompressBlock(const unsigned char *in, std::size_t N, unsigned char *out);

    // One hash probe at src[x] within a chunk of n bytes: returns the length
    // (3 to 18) of the match found at position, or 0 when there is none.
    // Always records x in the table for the three bytes at x.
    std::size_t FindMatch(const unsigned char *src, std::size_t x, std::size_t n, std::size_t &position);

private:
    static constexpr std::size_t TableSize = 4096;
    std::unique_ptr<std::uint64_t[]> table;
    std::unique_ptr<std::uint16_t[]> slotCache; // ChunkSize + 8 slots, worked out ahead per chunk
};
