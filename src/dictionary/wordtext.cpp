#include "wordtext.h"

#include "Ascii.h"

#include <algorithm>

std::string trimmedText(std::string_view raw)
{
    std::string text(raw);
    std::replace(text.begin(), text.end(), '\0', ' ');
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void fitToWidth(std::string &text, std::size_t width, bool cutToWidth)
{
    if (text.size() < width)
        text.resize(width, ' ');
    else if (cutToWidth)
        text.resize(width);
    text = ascii::upper(text);
}
