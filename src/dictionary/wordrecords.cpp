/*
 * Turns the text of a word list into sorted, fixed-size records and searches such records in
 * memory. buildWordRecords passes each line that is not blank through recordTextOf, sorts the
 * padded texts with byteLess and puts the length byte before each. recordsHoldWord halves its way
 * through the result, so its padding and byte order must stay the same as the builder's.
 */
#include "wordrecords.h"

#include "Ascii.h"
#include "Blanks.h"
#include "recorddigest.h"

#include <algorithm>
#include <array>
#include <vector>

RecordList RecordList::fromBytes(std::span<const std::byte> bytes)
{
    // The span is kept, not copied, so the caller's bytes must outlive the list.
    return RecordList{bytes, recordDigest(bytes), std::nullopt};
}

namespace {

using RecordText = std::array<char, wordRecordLetters>;

RecordText recordTextOf(std::string_view word, std::size_t lineNumber)
{
    RecordText text;
    text.fill(' ');
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = ascii::toUpper(word[i]);
        if (!ascii::isUpper(c))
            throw WordListError("line " + std::to_string(lineNumber) + ": \"" + std::string(word)
                                + "\" holds a character other than the letters a to z");
        // Letters past the 14th are dropped but still checked, so a bad character there is an
        // error too.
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
        auto line = blanks::trimmed(wordList.substr(0, end), blanks::spacesTabsAndCr);
        // A last line without a newline gives npos; taking the whole rest then ends the loop.
        wordList.remove_prefix(end == std::string_view::npos ? wordList.size() : end + 1);
        if (line.empty())
            continue;
        auto text = recordTextOf(line, lineNumber);
        // Tested after the conversion, so a lone "7" throws while a lone "a" is just dropped.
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

bool recordsHoldWord(std::span<const std::byte> records, std::string_view capitalWord)
{
    // A longer word is refused, not cut; otherwise 16 letters could match a record holding only
    // the first 14.
    if (capitalWord.empty() || capitalWord.size() > wordRecordLetters)
        return false;
    // Records hold their letters padded with spaces, which sort below every
    // letter, so comparing padded texts byte by byte keeps the list's order.
    std::string key(capitalWord);
    key.resize(wordRecordLetters, ' ');
    // The division leaves out an incomplete record at the end.
    const std::size_t count = records.size() / wordRecordSize;
    std::size_t lo = 0;
    std::size_t hi = count;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const auto *letters = reinterpret_cast<const char *>(records.data() + mid * wordRecordSize + 1);
        const int order = std::string_view(letters, wordRecordLetters).compare(key);
        if (order == 0)
            return true;
        // The range excludes hi: with 3 records and a key before record 1, hi becomes 1 and record
        // 0 is next.
        if (order < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return false;
}
