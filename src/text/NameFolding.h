#pragma once
// Player names compared as a reader of a page would compare them: the
// refused names, the first result of each name on a day's table and the
// racers of one room all go by the folded form. Two names fold alike when
// they differ only in
// - letter case: each character takes its simple lower-case mapping from the
//   C library's Unicode tables (the C.UTF-8 locale), so "Ölaf" is "ölaf";
// - blanks: every Unicode space (the no-break spaces, the em and en spaces,
//   the ideographic space, tabs) counts as a plain blank, blanks at either
//   end go and a run of them inside is one;
// - look-alike letters: the full-width forms of ASCII are ASCII, and the
//   Cyrillic and Greek letters that look like Latin ones (by their capital
//   or their small form) are those Latin letters (lookAlikes below).
// Text that is not UTF-8 is folded in its ASCII letters only.
// docs/formats/score-service.md lists the same rules for other servers.

#include "Ascii.h"
#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <iterator>
#include <locale.h>
#include <string>
#include <string_view>
#include <utility>

namespace namefolding {

namespace detail {

// Made once, never freed: the tables live as long as the process.
inline locale_t unicodeTables()
{
    static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return tables;
}

inline char32_t lower(char32_t c, locale_t tables)
{
    if (c < 0x80)
        return static_cast<char32_t>(ascii::toLower(static_cast<char>(c)));
    if (!tables)
        return c;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), tables));
}

// Unicode's White_Space characters.
constexpr bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Small letters (a capital is lowered before it is looked up) and the Latin
// letter each passes for, sorted by the first. A letter whose capital looks
// Latin is here even when its small form does not (Cyrillic "в" for "В"):
// folding must treat a letter's two cases as one name.
inline constexpr std::pair<char32_t, char> lookAlikes[] = {
    {0x0131, 'i'}, // dotless i
    {0x03B1, 'a'}, {0x03B2, 'b'}, {0x03B5, 'e'}, {0x03B6, 'z'}, {0x03B7, 'h'}, {0x03B9, 'i'}, {0x03BA, 'k'},
    {0x03BC, 'm'}, {0x03BD, 'n'}, {0x03BF, 'o'}, {0x03C1, 'p'}, {0x03C4, 't'}, {0x03C5, 'y'}, {0x03C7, 'x'},
    {0x0430, 'a'}, {0x0432, 'b'}, {0x0435, 'e'}, {0x043A, 'k'}, {0x043C, 'm'}, {0x043D, 'h'}, {0x043E, 'o'},
    {0x0440, 'p'}, {0x0441, 'c'}, {0x0442, 't'}, {0x0443, 'y'}, {0x0445, 'x'}, {0x0455, 's'}, {0x0456, 'i'},
    {0x0458, 'j'}, {0x04BB, 'h'}, {0x04CF, 'l'}, {0x0501, 'd'}, {0x051B, 'q'}, {0x051D, 'w'},
};

inline char32_t latinLookAlike(char32_t small)
{
    const auto *found = std::lower_bound(std::begin(lookAlikes), std::end(lookAlikes), small,
                                         [](const auto &row, char32_t c) { return row.first < c; });
    return found != std::end(lookAlikes) && found->first == small ? static_cast<char32_t>(found->second) : small;
}

// Full-width ASCII (U+FF01 to U+FF5E) as ASCII.
constexpr char32_t narrowed(char32_t c)
{
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}

} // namespace detail

inline std::string fold(std::string_view name)
{
    const std::optional<std::u32string> points = utf8::decode(name);
    if (!points)
        return ascii::lower(name);
    std::string out;
    out.reserve(name.size());
    const locale_t tables = detail::unicodeTables();
    bool blankPending = false;
    for (const char32_t c : *points) {
        const char32_t wide = detail::narrowed(c);
        if (detail::isBlank(wide)) {
            blankPending = !out.empty();
            continue;
        }
        if (blankPending)
            out += ' ';
        blankPending = false;
        utf8::append(out, detail::latinLookAlike(detail::lower(wide, tables)));
    }
    return out;
}

} // namespace namefolding
