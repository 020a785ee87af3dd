#include "wordtext.h"

#include "Ascii.h"
#include "Blanks.h"

#include <algorithm>

std::string trimmedText(std::string_view raw)
{
    std::string text(raw);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return std::string(blanks::trimmed(text, blanks::spaces));
}

void fitToWidth(std::string &text, std::size_t width, bool cutToWidth)
{
    if (text.size() < width)
        text.resize(width, ' ');
    else if (cutToWidth)
        text.resize(width);
    text = ascii::upper(text);
}
