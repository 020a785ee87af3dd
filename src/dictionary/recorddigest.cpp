#include "recorddigest.h"

#include <array>
#include <cerrno>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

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
    std::array<char, 1 << 16> chunk;
    off_t offset = 0;
    for (;;) {
        ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        XXH3_64bits_update(state.get(), chunk.data(), static_cast<std::size_t>(got));
        offset += got;
    }
    return XXH3_64bits_digest(state.get());
}
