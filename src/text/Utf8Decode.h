#pragma once
// Strict UTF-8 reading for text from outside: the network, the tally file.
// The single decoder the server, the game's tools and the tests share.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

struct Decoded {
    char32_t code = 0;
    std::size_t length = 0; // bytes the sequence takes
};

// The code point that starts `text`, or nothing when the bytes there are no
// well-formed sequence: overlong forms, surrogates, code points past
// U+10FFFF, stray continuation bytes and cut-off sequences are all refused.
inline std::optional<Decoded> decodeFirst(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80)
        return Decoded{lead, 1};
    if ((lead & 0xE0) == 0xC0)
        extra = 1, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, code = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    if (text.size() <= extra)
        return std::nullopt; // cut off
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Decoded{code, extra + 1};
}

// The code points of `text`, or nothing when any part of it is not
// well-formed UTF-8 (see decodeFirst).
inline std::optional<std::u32string> decode(std::string_view text)
{
    std::u32string points;
    while (!text.empty()) {
        const std::optional<Decoded> next = decodeFirst(text);
        if (!next)
            return std::nullopt;
        points += next->code;
        text.remove_prefix(next->length);
    }
    return points;
}

// C0 controls, DEL and the C1 controls U+0080..U+009F.
constexpr bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Unicode format characters (general category Cf, as of Unicode 15): the
// bidirectional embeddings, overrides and isolates, zero-width spaces and
// joiners, the soft hyphen, the byte order mark, tags and the like. They
// change how the text around them shows without showing themselves, so a
// name holding one can pass for another.
constexpr bool isFormat(char32_t c)
{
    struct CodeRange {
        char32_t first;
        char32_t last;
    };
    constexpr CodeRange formatRanges[] = {
        {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
        {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const CodeRange &range : formatRanges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

} // namespace utf8
