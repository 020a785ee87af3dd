#include "RequestTarget.h"

#include "Ascii.h"

namespace requesttarget {

std::string decode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int high = ascii::hexValue(text[i + 1]);
            const int low = ascii::hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string path(std::string_view target)
{
    return std::string(target.substr(0, target.find('?')));
}

bool encodesUnreserved(std::string_view path)
{
    for (std::size_t i = 0; i + 2 < path.size(); ++i) {
        if (path[i] != '%')
            continue;
        const int high = ascii::hexValue(path[i + 1]);
        const int low = ascii::hexValue(path[i + 2]);
        if (high < 0 || low < 0)
            continue;
        const char c = static_cast<char>(high * 16 + low);
        if (ascii::isLetter(c) || ascii::isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~')
            return true;
    }
    return false;
}

std::multimap<std::string, std::string> query(std::string_view target)
{
    std::multimap<std::string, std::string> pairs;
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos)
        return pairs;
    std::string_view rest = target.substr(mark + 1);
    const std::size_t hash = rest.find('#');
    rest = rest.substr(0, hash);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        pairs.emplace(decode(key, true), decode(value, true));
    }
    return pairs;
}

} // namespace requesttarget
