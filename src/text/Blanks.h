#pragma once
// Cutting blanks off the ends of a text. What counts as a blank differs with
// the kind of text, and each caller's set is part of its format: a settings
// value keeps a carriage return, a word-list line does not. So every call
// names its set, from the ones below, rather than sharing a default.

#include <string_view>

namespace blanks {

// The sets the game's texts use.
inline constexpr std::string_view spaces = " ";
inline constexpr std::string_view spacesAndTabs = " \t";
// Lines of a file that may come from Windows: the CR of its CRLF goes too.
inline constexpr std::string_view spacesTabsAndCr = " \t\r";
// A server's message, which ends its lines with LF.
inline constexpr std::string_view spacesAndLf = " \n";
// White space as HTML counts it (no vertical tab).
inline constexpr std::string_view html = " \t\n\r\f";

// `text` without the characters of `set` at either end.
constexpr std::string_view trimmed(std::string_view text, std::string_view set)
{
    const auto first = text.find_first_not_of(set);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(set) - first + 1);
}

// `text` without the characters of `set` at its end; its start is kept.
constexpr std::string_view trimmedEnd(std::string_view text, std::string_view set)
{
    const auto last = text.find_last_not_of(set);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace blanks
