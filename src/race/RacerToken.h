#pragma once
// The secret that makes a request a racer's: 32 lower-case hexadecimal
// digits (128 bits), carried only in "Authorization: Bearer TOKEN".

#include "RandomSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace race {

inline constexpr std::size_t tokenDigits = 32;

// A fresh token: four draws of `random`.
std::string makeRacerToken(const RandomSource &random);

// The token an Authorization header's value carries: "Bearer " (the word in
// any case, then one or more blanks) and a well-formed token. Anything else
// carries none.
std::optional<std::string> bearerToken(std::string_view authorization);

// Whether two tokens are the same, taking as long for every pair of the same
// length, so that the time of a refusal tells nothing of how much matched.
bool sameToken(std::string_view a, std::string_view b);

} // namespace race
