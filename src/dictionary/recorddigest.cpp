/*
 * Hashes bytes in memory in one call, or an open file chunk by chunk; equal content gives equal
 * values both ways, so a file can be compared with a list.
 */
#include "recorddigest.h"

#include "DurableFile.h"

#include <limits>
#include <memory>

// Compiled in from the header, so the game carries no run-time dependency on
// the library.
#define XXH_INLINE_ALL
#include <xxhash.h>

std::uint64_t recordDigest(std::span<const std::byte> bytes)
{
    return XXH3_64bits(bytes.data(), bytes.size());
}

std::optional<std::uint64_t> fileDigest(int fd)
{
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_64bits_reset(state.get()) != XXH_OK)
        return std::nullopt;
    const bool read = durable::readChunks(fd, std::numeric_limits<std::size_t>::max(),
                                          [&state](std::span<const unsigned char> chunk) {
                                              XXH3_64bits_update(state.get(), chunk.data(), chunk.size());
                                          });
    // A partial hash is never returned: the empty result compares unequal to every digest, so
    // callers see a mismatch.
    if (!read)
        return std::nullopt;
    return XXH3_64bits_digest(state.get());
}
