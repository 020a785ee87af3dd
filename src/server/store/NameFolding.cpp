#include "NameFolding.h"

#include "Ascii.h"
#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace namefolding {

namespace {

// Made once, never freed: the tables live as long as the process.
locale_t unicodeTables()
{
    static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return tables;
}

char32_t lower(char32_t c, locale_t tables)
{
    if (c < 0x80)
        return static_cast<char32_t>(ascii::toLower(static_cast<char>(c)));
    if (!tables)
        return c;
    const auto mapped = towlower_l(static_cast<wint_t>(c), tables);
    return static_cast<char32_t>(mapped);
}

} // namespace

std::string fold(std::string_view name)
{
    const std::optional<std::u32string> points = utf8::decode(name);
    std::string out;
    out.reserve(name.size());
    if (!points) {
        return ascii::lower(name);
    }
    const locale_t tables = unicodeTables();
    for (const char32_t c : *points)
        utf8::append(out, lower(c, tables));
    return out;
}

} // namespace namefolding
