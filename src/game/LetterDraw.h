#pragma once
// Where the letter draw gets its randomness. The game takes any function that
// returns a uniform outcome 0..97; seededOutcomes gives the one used in play,
// whose sequence for a given seed is the same on every platform and compiler,
// so that a seeded game can be replayed.

#include <cstdint>
#include <functional>

using OutcomeSource = std::function<int()>;

// Uniform outcomes 0..97 from a Mersenne twister seeded with `seed`.
OutcomeSource seededOutcomes(std::uint32_t seed);

// A seed taken from the clock, for a run without a given seed.
std::uint32_t clockSeed();
