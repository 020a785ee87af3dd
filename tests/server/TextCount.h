#pragma once
// How often a part stands in a page, for tests that count rows, cells or marks.

#include <cstddef>
#include <string>

inline std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
