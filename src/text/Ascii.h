#pragma once
// Letters as the game and its formats see them: ASCII only, whatever the
// locale says. The letter codes number the alphabet from 1 (a) to 26 (z), the
// way tiles are numbered; 0 stands for "no letter".

#include <algorithm>
#include <string>
#include <string_view>

namespace ascii {

constexpr bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool isLetter(char c)
{
    return isUpper(c) || isLower(c);
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The distance between a capital and its small letter in the ASCII table.
inline constexpr char caseOffset = 'a' - 'A';

constexpr char toUpper(char c)
{
    return isLower(c) ? static_cast<char>(c - caseOffset) : c;
}

constexpr char toLower(char c)
{
    return isUpper(c) ? static_cast<char>(c + caseOffset) : c;
}

// The text with its ASCII letters changed; every other byte stays.
inline std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return toUpper(c); });
    return out;
}

inline std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return toLower(c); });
    return out;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toLower(x) == toLower(y); });
}

// The value of a hexadecimal digit in either case; -1 for anything else.
constexpr int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    const char small = toLower(c);
    return small >= 'a' && small <= 'f' ? small - 'a' + 10 : -1;
}

// 1 for a or A up to 26 for z or Z; 0 for anything that is no letter.
constexpr int letterCode(char c)
{
    return isLetter(c) ? toLower(c) - 'a' + 1 : 0;
}

constexpr bool isLetterCode(int code)
{
    return code >= 1 && code <= 26;
}

// The small letter and the capital a code 1..26 stands for.
constexpr char smallLetter(int code)
{
    return static_cast<char>('a' + code - 1);
}

constexpr char capitalLetter(int code)
{
    return static_cast<char>('A' + code - 1);
}

} // namespace ascii
