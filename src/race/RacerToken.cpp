#include "RacerToken.h"

#include "Ascii.h"
#include "Blanks.h"

#include <algorithm>

namespace race {

namespace {

bool isTokenDigit(char c)
{
    return ascii::isDigit(c) || (c >= 'a' && c <= 'f');
}

} // namespace

std::string makeRacerToken(const RandomSource &random)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    token.reserve(tokenDigits);
    for (std::size_t word = 0; word < tokenDigits / 8; ++word) {
        std::uint32_t bits = random();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4)
            token += digits[bits & 0xF];
    }
    return token;
}

std::optional<std::string> bearerToken(std::string_view authorization)
{
    constexpr std::string_view scheme = "bearer";
    if (authorization.size() <= scheme.size() || ascii::lower(authorization.substr(0, scheme.size())) != scheme)
        return std::nullopt;
    const std::string_view afterScheme = authorization.substr(scheme.size());
    if (!afterScheme.starts_with(' '))
        return std::nullopt;
    const std::string_view rest = blanks::trimmed(afterScheme, blanks::spaces);
    if (rest.size() != tokenDigits || !std::all_of(rest.begin(), rest.end(), isTokenDigit))
        return std::nullopt;
    return std::string(rest);
}

bool sameToken(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false; // every token has one length; only a malformed one differs
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    // The compiler may not see through a volatile read to stop early.
    volatile unsigned char seen = difference;
    return seen == 0;
}

} // namespace race
