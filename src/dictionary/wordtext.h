#pragma once
// How the lookup brings a word and a record's text into one form before it
// compares them. The steps are plain byte operations, with no locale rules, so
// that a record file answers the same everywhere.

#include <cstddef>
#include <string>
#include <string_view>

// Zero bytes become spaces, then leading and trailing spaces go. Other blanks
// (tabs, line ends) are kept: they are part of the text.
std::string trimmedText(std::string_view raw);

// Pads a trimmed text with spaces up to width and turns a to z into capitals.
// With cutToWidth a longer text is cut to width; otherwise it keeps its length,
// which is what keeps over-long words from ever matching a record.
void fitToWidth(std::string &text, std::size_t width, bool cutToWidth);
