#include "LZRW1KH.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t MaxCopyLength = 18;
constexpr std::size_t MinCopyLength = 3;
constexpr std::size_t MaxOffset = 4095;
constexpr std::size_t MinRun = 16;
constexpr std::size_t MaxRun = 4095;
constexpr unsigned GroupItems = 16;
// Largest output of one item of the coder (a run item).
constexpr std::size_t MaxItemOut = 4;

inline std::uint64_t load64(const unsigned char *p)
{
    std::uint64_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline std::uint16_t load16(const unsigned char *p)
{
    std::uint16_t value = 0;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline void copy16(unsigned char *dst, const unsigned char *src)
{
    std::memcpy(dst, src, 16);
}

inline std::size_t hashSlot(unsigned a, unsigned b, unsigned c)
{
    const std::uint32_t h = (((std::uint32_t{a} << 4) ^ b) << 4) ^ c;
    return ((h * 40543u) >> 4) & 0x0FFFu;
}

// Length of the run of src[x] from x, at most MaxRun and within the chunk,
// counting on from k bytes already known to be equal.
inline std::size_t runLength(const unsigned char *src, std::size_t x, std::size_t n, std::size_t k)
{
    const std::size_t limit = std::min(n - x, MaxRun);
    while (k < limit && src[x + k] == src[x])
        ++k;
    return k;
}

// Writes the run item for k copies of c at out[y].
inline void putRun(unsigned char *out, std::size_t &y, std::size_t k, unsigned char c)
{
    const std::size_t count = k - MinRun;
    out[y] = 0;
    out[y + 1] = static_cast<unsigned char>(count >> 8);
    out[y + 2] = static_cast<unsigned char>(count);
    out[y + 3] = c;
    y += 4;
}

// Writes the copy item for m bytes from distance bytes back at out[y].
inline void putCopy(unsigned char *out, std::size_t &y, std::size_t distance, std::size_t m)
{
    const std::size_t item = (distance << 4) | (m - MinCopyLength);
    out[y] = static_cast<unsigned char>(item >> 8);
    out[y + 1] = static_cast<unsigned char>(item);
    y += 2;
}

inline void putCommand(unsigned char *out, std::size_t z, std::uint32_t command)
{
    out[z] = static_cast<unsigned char>(command >> 8);
    out[z + 1] = static_cast<unsigned char>(command);
}

// Expands the run item at item (4 bytes) at out[y]; false when it would grow
// the chunk past its size.
inline bool expandRun(const unsigned char *item, unsigned char *out, std::size_t &y)
{
    const std::size_t count = ((std::size_t{item[1]} << 8) | item[2]) + MinRun;
    if (count > TLZR::ChunkSize - y)
        return false;
    std::memset(out + y, item[3], count);
    y += count;
    return true;
}

// A table entry holds a position moved up by 4096 in its low 16 bits, so
// that an empty entry (0) lies farther back than any offset, and the three
// bytes found there above them. Subtracting an entry from the key of x gives
// the distance back when the three bytes agree, and a value above any offset
// when they do not: one test decides a probe without reading the chunk.
constexpr std::uint64_t PositionBias = 4096;

inline std::uint64_t entryKey(unsigned a, unsigned b, unsigned c, std::size_t x)
{
    return (std::uint64_t{a | (b << 8) | (c << 16)} << 16) | (x + PositionBias);
}

// The fast loop reads up to 18 bytes from a position, and the slots are
// worked out 8 positions at a time from 16-byte loads: positions this close
// to the end of a chunk go through the careful loop.
constexpr std::size_t FastMargin = 24;

// Table slots of the positions [0, to) (rounded up to whole groups of 8),
// worked out ahead so that a probe waits for one load instead of the hash.
// Reads up to to + 22 bytes of src.
void hashSlots(const unsigned char *src, std::size_t to, std::uint16_t *slotOf)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i multiplier = _mm_set1_epi16(static_cast<short>(40543));
    for (std::size_t i = 0; i < to; i += 8) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        const __m128i a = _mm_unpacklo_epi8(bytes, zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_srli_si128(bytes, 1), zero);
        const __m128i c = _mm_unpacklo_epi8(_mm_srli_si128(bytes, 2), zero);
        const __m128i h = _mm_xor_si128(_mm_xor_si128(_mm_slli_epi16(a, 8), _mm_slli_epi16(b, 4)), c);
        // Only the low 16 bits of the product reach the slot.
        const __m128i slot = _mm_srli_epi16(_mm_mullo_epi16(h, multiplier), 4);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(slotOf + i), slot);
    }
#else
    for (std::size_t i = 0; i < to; ++i)
        slotOf[i] = static_cast<std::uint16_t>(hashSlot(src[i], src[i + 1], src[i + 2]));
#endif
}

inline bool allBytesEqual(std::uint64_t word)
{
    return word == std::rotl(word, 8);
}

// First position p >= x of src[0..n-1] where at least MinRun equal bytes
// start (a run item), or n when there is none. Such a stretch always holds
// a whole word starting a multiple of 8 bytes after x, so the scan steps by
// words and looks at single bytes only around a word of one repeated byte.
std::size_t findRun(const unsigned char *src, std::size_t x, std::size_t n)
{
    for (std::size_t q = x; n - q >= 8;) {
        if (!allBytesEqual(load64(src + q))) {
            q += 8;
            continue;
        }
        const unsigned char c = src[q];
        std::size_t start = q;
        while (start > x && src[start - 1] == c)
            --start;
        std::size_t end = q + 8;
        while (end < n && end - start < MinRun && src[end] == c)
            ++end;
        if (end - start >= MinRun)
            return start;
        q = end;
    }
    return n;
}

} // namespace

TLZR::TLZR()
    : table(new (std::nothrow) std::uint64_t[TableSize]), slotCache(new (std::nothrow) std::uint16_t[ChunkSize + 8])
{
    if (!table || !slotCache)
        throw ELzrw1KHCompressor("LZRW1KH : no memory for HASH table");
}

std::size_t TLZR::FindMatch(const unsigned char *src, std::size_t x, std::size_t n, std::size_t &position)
{
    // With fewer than three bytes left no match can reach the minimum length,
    // and no later probe of this chunk can either, so skipping the table
    // update here changes no output and keeps the reads inside the chunk.
    if (n - x < MinCopyLength)
        return 0;
    const std::uint64_t key = entryKey(src[x], src[x + 1], src[x + 2], x);
    std::uint64_t &entry = table[hashSlot(src[x], src[x + 1], src[x + 2])];
    const std::uint64_t previous = entry;
    entry = key;
    const std::size_t distance = static_cast<std::size_t>((key & 0xFFFF) - (previous & 0xFFFF));
    if (distance > MaxOffset)
        return 0;
    const std::size_t p = x - distance;
    const std::size_t limit = std::min(n - x, MaxCopyLength);
    std::size_t m = 0;
    while (m < limit && src[x + m] == src[p + m])
        ++m;
    if (m < MinCopyLength)
        return 0;
    position = p;
    return m;
}

std::size_t TLZR::CompressBlock(const unsigned char *src, std::size_t n, unsigned char *out)
{
    std::memset(table.get(), 0, TableSize * sizeof table[0]); // every entry empty
    std::uint64_t *const slots = table.get();
    std::uint16_t *const slotOf = slotCache.get();
    out[0] = FlagCompressed;
    std::size_t x = 0;
    std::size_t y = 3;
    std::size_t z = 1;
    unsigned bits = 0;
    std::uint32_t command = 0; // only the low 16 bits are ever stored

    // Fast groups: while every item of a group starts far enough from the
    // end of the chunk for wide reads, and the group's output (at most 4
    // bytes an item) cannot pass n, the items need none of the end tests of
    // the careful loop below, whose steps they take exactly. Run items are
    // rare, so the next one is looked up ahead and a single comparison per
    // item covers both it and the end of the fast part.
    const std::size_t fastEnd = n > FastMargin ? n - FastMargin : 0;
    hashSlots(src, fastEnd, slotOf);
    std::size_t nextRun = findRun(src, 0, n);
    std::size_t stop = std::min(nextRun, fastEnd);
    while (x < fastEnd && y + (GroupItems - 1) * MaxItemOut <= n) {
#pragma GCC unroll 16
        for (bits = 0; bits < GroupItems; ++bits) {
            if (x >= stop) [[unlikely]] {
                if (x >= fastEnd)
                    goto careful;
                if (x > nextRun) // a copy went past it
                    nextRun = findRun(src, x, n);
                if (x == nextRun) {
                    const std::size_t k = runLength(src, x, n, MinRun);
                    putRun(out, y, k, src[x]);
                    x += k;
                    command = (command << 1) | 1u;
                    nextRun = findRun(src, x, n);
                    stop = std::min(nextRun, fastEnd);
                    continue;
                }
                stop = std::min(nextRun, fastEnd);
            }
            // The probe: whether it matches is the branch that the data
            // decides, so everything it waits for is kept short.
            const std::uint64_t here = load64(src + x);
            const std::uint64_t key = ((here & 0xFFFFFF) << 16) | (x + PositionBias);
            const std::size_t slot = slotOf[x];
            const std::uint64_t distance = key - slots[slot];
            slots[slot] = key;
            if (distance > MaxOffset) {
                out[y] = static_cast<unsigned char>(here);
                y += 1;
                x += 1;
                command <<= 1;
                continue;
            }
            // At least three bytes agree; count the rest a word at a time.
            const std::size_t from = x - distance;
            const std::uint64_t diff = here ^ load64(src + from);
            std::size_t m = static_cast<std::size_t>(std::countr_zero(diff)) >> 3;
            if (m == 8) {
                const std::uint64_t diff2 = load64(src + x + 8) ^ load64(src + from + 8);
                m = 8 + (static_cast<std::size_t>(std::countr_zero(diff2)) >> 3);
                if (m == 16) {
                    const unsigned diff3 = (load16(src + x + 16) ^ load16(src + from + 16)) | 0x10000u;
                    m = 16 + (static_cast<std::size_t>(std::countr_zero(diff3)) >> 3);
                }
            }
            putCopy(out, y, distance, m);
            x += m;
            command = (command << 1) | 1u;
        }
        if (x >= fastEnd || y + 2 + (GroupItems - 1) * MaxItemOut > n)
            break; // bits == 16: the careful loop opens the next group
        putCommand(out, z, command);
        z = y;
        y += 2;
        bits = 0;
    }
careful:
    // The loop stops as soon as the packed form has grown past the chunk.
    // Each turn writes at most a command word and a run item (6 bytes) past
    // y <= n, which the spare bytes of out cover.
    while (x < n && y <= n) {
        if (bits == 16) {
            putCommand(out, z, command);
            z = y;
            y += 2;
            bits = 0;
        }
        const unsigned char c = src[x];
        const std::size_t k = runLength(src, x, n, 1);
        std::size_t position = 0;
        std::size_t m = 0;
        if (k >= MinRun) {
            putRun(out, y, k, c);
            x += k;
            command = (command << 1) | 1u;
        } else if ((m = FindMatch(src, x, n, position)) != 0) {
            putCopy(out, y, x - position, m);
            x += m;
            command = (command << 1) | 1u;
        } else {
            out[y] = c;
            y += 1;
            x += 1;
            command <<= 1;
        }
        ++bits;
    }
    putCommand(out, z, (command << (16 - bits)) & 0xFFFFu);

    if (y > n) {
        out[0] = FlagStored;
        if (n != 0)
            std::memcpy(out + 1, src, n);
        y = n + 1;
    }
    return y;
}

std::optional<std::size_t> TLZR::DecompressBlock(const unsigned char *in, std::size_t N, unsigned char *out)
{
    if (N > MaxBlockSize)
        return std::nullopt;
    if (N <= 1)
        return 0;
    if (in[0] == FlagStored) {
        std::memcpy(out, in + 1, N - 1);
        return N - 1;
    }
    if (N < 3)
        return std::nullopt; // cut inside the first command word

    std::size_t x = 3;
    std::size_t y = 0;
    std::uint32_t command = (std::uint32_t{in[1]} << 8) | in[2];
    unsigned bits = 16;

    // Whole groups of 16 items while a group cannot reach the end of the
    // block (literals and copies take at most 2 bytes, with 16 more for a
    // wide literal read) nor the end of the chunk (at most 18 bytes an item).
    // Such a group needs no bounds tests but the offset test and the run
    // length test. A run item leaves for the careful loop.
    constexpr std::size_t GroupIn = 2 * GroupItems + 16;
    constexpr std::size_t GroupOut = MaxCopyLength * GroupItems;
fast:
    while (N - x >= GroupIn && ChunkSize - y >= GroupOut) {
        // The command's bits at the top, then a marker bit that ends the
        // last row of literals.
        std::uint32_t word = (command << 16) | 0x8000u;
        for (;;) {
            // The literals before the next copy or run, then that item.
            const auto r = static_cast<unsigned>(std::countl_zero(word));
            copy16(out + y, in + x);
            x += r;
            y += r;
            word <<= r;
            word <<= 1;
            if (word == 0)
                break;
            const unsigned b0 = in[x];
            const unsigned b1 = in[x + 1];
            const std::size_t offset = (b0 << 4) | (b1 >> 4);
            if (offset - 1 >= y) [[unlikely]] {
                if (offset != 0)
                    return std::nullopt; // reaches before the chunk
                if (!expandRun(in + x, out, y))
                    return std::nullopt;
                x += 4;
                bits = 31 - static_cast<unsigned>(std::countr_zero(word));
                command = word >> 16;
                goto careful;
            }
            const std::size_t length = (b1 & 0x0Fu) + MinCopyLength;
            unsigned char *dst = out + y;
            const unsigned char *from = dst - offset;
            if (offset >= length) [[likely]] {
                // The source ends before the copy starts: read it all,
                // then write, so that no read waits on a write of this
                // copy. Bytes past the copy are rewritten later or land in
                // the spare bytes.
                std::uint64_t head[2];
                std::memcpy(head, from, 16);
                const std::uint64_t tail = load64(from + 16);
                std::memcpy(dst, head, 16);
                std::memcpy(dst + 16, &tail, 8);
            } else {
                for (std::size_t i = 0; i < length; ++i)
                    dst[i] = from[i];
            }
            x += 2;
            y += length;
        }
        // The group took at most 32 bytes, so the next command word and
        // an item byte are still inside the block.
        command = (std::uint32_t{in[x]} << 8) | in[x + 1];
        x += 2;
    }

careful:
    // One item at a time, each tested, for the end of a block or a chunk.
    while (x < N) {
        if (bits == 0) {
            // A command word is always followed by at least one item byte.
            if (N - x < 3)
                return std::nullopt;
            command = (std::uint32_t{in[x]} << 8) | in[x + 1];
            x += 2;
            bits = 16;
            if (N - x >= GroupIn && ChunkSize - y >= GroupOut)
                goto fast; // back to whole groups after a run
        }
        if ((command & 0x8000u) == 0) {
            if (y == ChunkSize)
                return std::nullopt;
            out[y++] = in[x++];
        } else {
            if (N - x < 2)
                return std::nullopt;
            const unsigned b0 = in[x];
            const unsigned b1 = in[x + 1];
            const std::size_t offset = (b0 << 4) | (b1 >> 4);
            if (offset == 0) {
                if (N - x < 4 || !expandRun(in + x, out, y))
                    return std::nullopt;
                x += 4;
            } else {
                const std::size_t length = (b1 & 0x0Fu) + MinCopyLength;
                if (offset > y || length > ChunkSize - y)
                    return std::nullopt;
                for (std::size_t i = 0; i < length; ++i, ++y)
                    out[y] = out[y - offset];
                x += 2;
            }
        }
        command <<= 1;
        --bits;
    }
    return y;
}
