#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallytest {

// "57 52 5A 4C" -> the four bytes; blanks are ignored.
inline std::string bytes(std::string_view hex)
{
    std::string out;
    int pending = -1;
    for (char c : hex) {
        if (c == ' ')
            continue;
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                   : -1;
        if (digit < 0)
            throw std::invalid_argument("not a hex digit");
        if (pending < 0) {
            pending = digit;
        } else {
            out += static_cast<char>(pending * 16 + digit);
            pending = -1;
        }
    }
    return out;
}

// Inputs of the kinds a coder meets: noise, text with repeats, long runs.
enum class Kind { Noise, Text, Runs };

inline std::string sample(Kind kind, std::size_t size, std::mt19937 &rng)
{
    std::string out;
    out.reserve(size);
    static constexpr std::string_view words[] = {"tile ", "board ", "quarnel ", "score ", "word ", "\r\n", "1000 "};
    while (out.size() < size) {
        switch (kind) {
        case Kind::Noise:
            out += static_cast<char>(rng() & 0xFF);
            break;
        case Kind::Text:
            out += words[rng() % std::size(words)];
            break;
        case Kind::Runs:
            out.append(rng() % 40 + 1, static_cast<char>("ab\0\xff"[rng() % 4]));
            break;
        }
    }
    out.resize(size);
    return out;
}

} // namespace tallytest
