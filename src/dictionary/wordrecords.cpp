/*
 * Turns the text of a word list into sorted fixed-size records and pairs record bytes with their
 * digest. buildWordRecords cuts the text into trimmed lines, has recordTextOf check and pad each
 * one, then sorts the texts before writing them out, so a bad line throws before any output
 * exists.
 */
#include "wordrecords.h"

#include "Ascii.h"
#include "recorddigest.h"

#include <algorithm>
#include <array>
#include <vector>

RecordList RecordList::fromBytes(std::span<const std::byte> bytes)
{
    return RecordList{bytes, recordDigest(bytes), std::nullopt};
}

namespace {

using RecordText = std::array<char, wordRecordLetters>;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimBlanks(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

RecordText recordTextOf(std::string_view word, std::size_t lineNumber)
{
    RecordText text;
    text.fill(' ');
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = ascii::toUpper(word[i]);
        if (!ascii::isUpper(c))
            throw WordListError("line " + std::to_string(lineNumber) + ": \"" + std::string(word)
                                + "\" holds a character other than the letters a to z");
        // Letters past the 14th are checked but not stored, so a digit at position 20 still
        // throws.
        if (i < text.size())
            text[i] = c;
    }
    return text;
}

bool byteLess(const RecordText &a, const RecordText &b)
{
    // std::char_traits<char> compares as unsigned char, which is the order
    // the lookup's binary search relies on.
    return std::string_view(a.data(), a.size()) < std::string_view(b.data(), b.size());
}

} // namespace

std::string buildWordRecords(std::string_view wordList)
{
    std::vector<RecordText> texts;
    std::size_t lineNumber = 0;
    while (!wordList.empty()) {
        ++lineNumber;
        auto end = wordList.find('\n');
        auto line = trimBlanks(wordList.substr(0, end));
        // Without the npos case a last line lacking a newline would loop forever, since npos + 1
        // wraps to 0 and removes nothing.
        wordList.remove_prefix(end == std::string_view::npos ? wordList.size() : end + 1);
        if (line.empty())
            continue;
        auto text = recordTextOf(line, lineNumber);
        // One-letter words are dropped only after the check, so a line holding just 7 throws
        // instead of vanishing.
        if (line.size() >= 2)
            texts.push_back(text);
    }
    std::stable_sort(texts.begin(), texts.end(), byteLess);

    std::string records;
    records.reserve(texts.size() * wordRecordSize);
    for (const auto &text : texts) {
        records.push_back(static_cast<char>(wordRecordLengthByte));
        records.append(text.data(), text.size());
    }
    return records;
}
