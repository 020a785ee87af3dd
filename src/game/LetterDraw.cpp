#include "LetterDraw.h"

#include "Tiles.h"

#include <chrono>
#include <random>

OutcomeSource seededOutcomes(std::uint32_t seed)
{
    // std::uniform_int_distribution may differ between standard libraries, so
    // the bounded draw is done here: rejecting the top, incomplete block of
    // 2^32 keeps every outcome equally likely.
    return [engine = std::mt19937(seed)]() mutable {
        constexpr std::uint64_t span = std::uint64_t{1} << 32;
        constexpr std::uint64_t limit = span - span % drawOutcomes;
        std::uint64_t value = engine();
        while (value >= limit)
            value = engine();
        return static_cast<int>(value % drawOutcomes);
    };
}

std::uint32_t clockSeed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
