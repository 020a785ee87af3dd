#pragma once

#include <cstdlib>
#include <random>
#include <string>

namespace testsupport {

// The seed of a random test: QS_TEST_SEED when set, so that a failure can be
// repeated, else a fresh one. Print it with seedTrace() so that it can be.
inline unsigned testSeed()
{
    if (const char *given = std::getenv("QS_TEST_SEED"); given && *given)
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

inline std::string seedTrace(unsigned seed)
{
    return "seed " + std::to_string(seed) + " (QS_TEST_SEED=" + std::to_string(seed) + " repeats it)";
}

} // namespace testsupport
