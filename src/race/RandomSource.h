#pragma once
// Where a race's chance comes from: room names, tokens and fresh boards. The
// server hands in its cryptographic source; tests hand in a fixed sequence.

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace race {

// Each call gives 32 uniformly random bits.
using RandomSource = std::function<std::uint32_t()>;

// A uniform number 0 .. bound - 1, without the bias of a plain remainder:
// draws from the top partial range are thrown away.
inline std::uint32_t uniformBelow(const RandomSource &random, std::uint32_t bound)
{
    if (bound == 0)
        throw std::invalid_argument("uniformBelow needs a bound above 0");
    const std::uint32_t spare = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % bound);
    const std::uint32_t limit = 0xFFFFFFFFu - spare; // draws above it would favour low outcomes
    for (;;) {
        const std::uint32_t draw = random();
        if (spare == 0 || draw <= limit)
            return draw % bound;
    }
}

} // namespace race
