#pragma once
// Writing UTF-8: the single encoder the readers of outside text share, and
// cutting what they keep to a length.

#include <string>

namespace utf8 {

// Appends `code` to `out` in UTF-8. The caller gives a Unicode scalar value
// (at most U+10FFFF, no surrogate); readers put U+FFFD in place of anything else.
inline void append(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Cuts `text` to at most `limit` bytes, never inside a character's bytes.
inline void cutToLimit(std::string &text, std::size_t limit)
{
    if (text.size() <= limit)
        return;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
}

} // namespace utf8
