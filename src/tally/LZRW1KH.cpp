#include "LZRW1KH.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t MaxCopyLength = 18;
constexpr std::size_t MinCopyLength = 3;
constexpr std::size_t MaxOffset = 4095;
constexpr std::size_t MinRun = 16;
constexpr std::size_t MaxRun = 4095;
// Largest input a single item consumes (a run item).
constexpr std::size_t MaxItemBytes = 4;

inline std::uint64_t load64(const unsigned char *p)
{
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline void copy8(unsigned char *dst, const unsigned char *src)
{
    std::memcpy(dst, src, 8);
}

// Length of the common prefix of a and b, at most 18, when 18 bytes of both
// may be read. Compares whole words on little-endian hosts, where the lowest
// differing bit belongs to the first differing byte.
inline std::size_t commonPrefix18(const unsigned char *a, const unsigned char *b)
{
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t i = 0; i < 16; i += 8) {
            const std::uint64_t diff = load64(a + i) ^ load64(b + i);
            if (diff != 0)
                return i + static_cast<std::size_t>(std::countr_zero(diff) >> 3);
        }
        if (a[16] != b[16])
            return 16;
        return a[17] != b[17] ? 17 : 18;
    } else {
        std::size_t m = 0;
        while (m < MaxCopyLength && a[m] == b[m])
            ++m;
        return m;
    }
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

} // namespace

TLZR::TLZR()
    : table(new (std::nothrow) std::int16_t[TableSize])
{
    if (!table)
        throw ELzrw1KHCompressor("LZRW1KH : no memory for HASH table");
}

namespace {

struct Match {
    std::size_t length; // 0 when there is none
    std::size_t position;
};

// The one hash probe of the coder, kept inline in the coder's loop.
[[gnu::always_inline]] inline Match probe(std::int16_t *table, const unsigned char *src, std::size_t x, std::size_t n)
{
    // With fewer than three bytes left no match can reach the minimum length,
    // and no later probe of this chunk can either, so skipping the table
    // update here changes no output and keeps the reads inside the chunk.
    if (n - x < MinCopyLength)
        return {0, 0};
    const std::uint32_t h = ((((std::uint32_t{src[x]} << 4) ^ src[x + 1]) << 4) ^ src[x + 2]);
    const std::uint32_t index = ((h * 40543u) >> 4) & 0x0FFFu;
    const std::int16_t previous = table[index];
    table[index] = static_cast<std::int16_t>(x);

    if (n - x >= MaxCopyLength) {
        // Most probes find nothing. Without branches on the table entry, an
        // empty or distant one just compares against the chunk's first bytes
        // and is then thrown away; only the match test itself is a branch.
        const auto p = static_cast<std::size_t>(static_cast<std::uint16_t>(previous));
        const bool usable = (previous >= 0) & (x - p <= MaxOffset);
        const std::size_t from = usable ? p : 0;
        const std::size_t m = commonPrefix18(src + x, src + from);
        if (!usable || m < MinCopyLength)
            return {0, 0};
        return {m, p};
    }
    if (previous < 0)
        return {0, 0};
    const auto p = static_cast<std::size_t>(previous);
    if (x - p > MaxOffset)
        return {0, 0};
    const std::size_t limit = n - x;
    std::size_t m = 0;
    while (m < limit && src[x + m] == src[p + m])
        ++m;
    if (m < MinCopyLength)
        return {0, 0};
    return {m, p};
}

} // namespace

std::size_t TLZR::FindMatch(const unsigned char *src, std::size_t x, std::size_t n, std::size_t &position)
{
    const Match match = probe(table.get(), src, x, n);
    if (match.length != 0)
        position = match.position;
    return match.length;
}

std::size_t TLZR::CompressBlock(const unsigned char *src, std::size_t n, unsigned char *out)
{
    std::fill_n(table.get(), TableSize, std::int16_t{-1});
    out[0] = FlagCompressed;
    std::size_t x = 0;
    std::size_t y = 3;
    std::size_t z = 1;
    unsigned bits = 0;
    std::uint32_t command = 0; // only the low 16 bits are ever stored

    // The loop stops as soon as the packed form has grown past the chunk.
    // Each turn writes at most a command word and a run item (6 bytes) past
    // y <= n, which the spare bytes of out cover.
    while (x < n && y <= n) {
        if (bits == 16) {
            out[z] = static_cast<unsigned char>(command >> 8);
            out[z + 1] = static_cast<unsigned char>(command);
            z = y;
            y += 2;
            bits = 0;
        }
        const unsigned char c = src[x];
        std::size_t k = 1;
        if (n - x >= MinRun) {
            // Almost never a run: decide that with two word compares, and
            // count bytes only when the first sixteen are all the same.
            const std::uint64_t same = 0x0101010101010101ull * c;
            if (load64(src + x) == same && load64(src + x + 8) == same) {
                const std::size_t runLimit = std::min(n - x, MaxRun);
                k = MinRun;
                while (k < runLimit && src[x + k] == c)
                    ++k;
            }
        } else {
            const std::size_t runLimit = n - x;
            while (k < runLimit && src[x + k] == c)
                ++k;
        }

        if (k >= MinRun) {
            const std::size_t count = k - MinRun;
            out[y] = 0;
            out[y + 1] = static_cast<unsigned char>(count >> 8);
            out[y + 2] = static_cast<unsigned char>(count);
            out[y + 3] = c;
            y += 4;
            x += k;
            command = (command << 1) | 1u;
        } else {
            const Match match = probe(table.get(), src, x, n);
            if (match.length != 0) {
                const std::size_t m = match.length;
                const std::size_t key = ((x - match.position) << 4) | (m - MinCopyLength);
                out[y] = static_cast<unsigned char>(key >> 8);
                out[y + 1] = static_cast<unsigned char>(key);
                y += 2;
                x += m;
                command = (command << 1) | 1u;
            } else {
                out[y] = c;
                y += 1;
                x += 1;
                command <<= 1;
            }
        }
        ++bits;
    }
    command = (command << (16 - bits)) & 0xFFFFu;
    out[z] = static_cast<unsigned char>(command >> 8);
    out[z + 1] = static_cast<unsigned char>(command);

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

    while (x < N) {
        if (bits == 0) {
            // A command word is always followed by at least one item byte.
            if (N - x < 3)
                return std::nullopt;
            command = (std::uint32_t{in[x]} << 8) | in[x + 1];
            x += 2;
            bits = 16;
        }

        // Fast group: when the rest of this command word's items cannot run
        // past the block (4 bytes each at most) and their literals and copies
        // cannot run past the chunk (18 bytes each at most), those items need
        // no bounds checks beyond the offset test and the run length test.
        if (N - x >= MaxItemBytes * bits && ChunkSize - y >= MaxCopyLength * bits) {
            while (bits != 0) {
                if ((command & 0x8000u) == 0) {
                    // A row of literals: the zero bits at the top of the command.
                    const auto top = static_cast<std::uint16_t>(command);
                    const unsigned r = std::min<unsigned>(bits, static_cast<unsigned>(std::countl_zero(top)));
                    // 16 bytes may be copied when they are inside the block;
                    // out has room since y + 18 <= ChunkSize here.
                    if (N - x >= 16) {
                        copy8(out + y, in + x);
                        copy8(out + y + 8, in + x + 8);
                    } else {
                        std::memcpy(out + y, in + x, r);
                    }
                    x += r;
                    y += r;
                    command <<= r;
                    bits -= r;
                    continue;
                }
                const unsigned b0 = in[x];
                const unsigned b1 = in[x + 1];
                const std::size_t offset = (b0 << 4) | (b1 >> 4);
                if (offset == 0) {
                    if (!expandRun(in + x, out, y))
                        return std::nullopt;
                    x += 4;
                    command <<= 1;
                    --bits;
                    break; // the output room assumed above no longer holds
                }
                if (offset > y)
                    return std::nullopt;
                const std::size_t length = (b1 & 0x0Fu) + MinCopyLength;
                unsigned char *dst = out + y;
                const unsigned char *from = dst - offset;
                if (offset >= 8) {
                    // Whole words never overlap what they write at this
                    // distance; up to 6 bytes past the copy are scribbled on
                    // and rewritten later, or land in the spare bytes.
                    copy8(dst, from);
                    copy8(dst + 8, from + 8);
                    if (length > 16)
                        copy8(dst + 16, from + 16);
                } else {
                    for (std::size_t i = 0; i < length; ++i)
                        dst[i] = from[i];
                }
                x += 2;
                y += length;
                command <<= 1;
                --bits;
            }
            continue;
        }

        // Careful path, one item, for the end of a block or of a chunk.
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
