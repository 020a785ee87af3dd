#pragma once
// Player names compared without regard to case, for the refused names and
// for the racers of one room: "BadName", "badname" and "BADNAME" are one
// name, and so are "Ölaf" and "ölaf". Each character takes its simple
// lower-case mapping from the C library's Unicode tables (the C.UTF-8
// locale); text that is not UTF-8 is folded in its ASCII letters only.

#include "Ascii.h"
#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <string>
#include <string_view>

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

} // namespace detail

inline std::string fold(std::string_view name)
{
    const std::optional<std::u32string> points = utf8::decode(name);
    if (!points)
        return ascii::lower(name);
    std::string out;
    out.reserve(name.size());
    const locale_t tables = detail::unicodeTables();
    for (const char32_t c : *points)
        utf8::append(out, detail::lower(c, tables));
    return out;
}

} // namespace namefolding
