/*
 * Writes a tally to a stream in two forms, aligned text for people and one JSON object for
 * scripts. The text form prints strings the book has already worded, while the JSON form reads the
 * statistic cells from the grid so that counts can become numbers. Both walk the places from 1 to
 * TallyBook::Places and only read the book.
 */
#include "TallyShow.h"

#include "Blanks.h"
#include "Utf8Decode.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Pads to a width in characters, counting a UTF-8 sequence as one.
std::string padded(const std::string &text, std::size_t width)
{
    std::size_t characters = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte "é" counts as 1.
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    // The comparison also keeps the unsigned subtraction from wrapping when the text is wider than
    // the column.
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

// JSON text must be UTF-8: a byte that starts no well-formed sequence (cells
// are stored byte for byte, a damaged file may hold anything) becomes U+FFFD.
std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    while (!text.empty()) {
        const std::optional<utf8::Decoded> first = utf8::decodeFirst(text);
        const std::size_t sequence = first ? first->length : 0;
        if (sequence == 0) {
            quoted += "\\ufffd";
            // Dropping a single byte lets decoding resume at the next one, and guarantees that the
            // loop ends.
            text.remove_prefix(1);
            continue;
        }
        if (sequence > 1) {
            quoted.append(text.substr(0, sequence));
            text.remove_prefix(sequence);
            continue;
        }
        const char byte = text.front();
        text.remove_prefix(1);
        switch (byte) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(byte)));
                quoted += escaped;
            } else {
                quoted += byte;
            }
        }
    }
    return quoted + '"';
}

std::string jsonCount(const std::string &cell)
{
    const std::optional<int> value = TallyBook::cellInteger(cell);
    return value ? std::to_string(*value) : jsonString(cell);
}

} // namespace

void printTally(const TallyBook &book, std::ostream &out)
{
    out << "Total Games: " << book.statisticText(TallyBook::GamesStarted) << '\n'
        << "12 Letter Words: " << book.statisticText(TallyBook::TwelveLetterWords) << '\n'
        << "Highest Scoring Word: " << book.statisticText(TallyBook::BestWord) << '\n'
        << "HIGH SCORES\n";
    for (int place = 1; place <= TallyBook::Places; ++place) {
        // The extra blank lines up " 1." with "10." before both are padded to 5.
        std::string line = padded(std::string(place < 10 ? " " : "") + std::to_string(place) + ".", 5)
                           + padded(book.dateText(place), 12) + padded(book.nameText(place), 12)
                           + book.scoreText(place);
        // Removes the padding left at the end when the last columns are blank.
        line.resize(blanks::trimmedEnd(line, blanks::spaces).size());
        out << line << '\n';
    }
}

void printTallyJson(const TallyBook &book, std::ostream &out)
{
    const TextGrid &grid = book.grid();
    // The best word's score sits in the row after the word itself, hence BestWord + 1.
    out << "{\"totalGames\": " << jsonCount(grid.cell(TallyBook::GamesStarted, 0))
        << ", \"twelveLetterWords\": " << jsonCount(grid.cell(TallyBook::TwelveLetterWords, 0))
        << ", \"bestWord\": {\"word\": " << jsonString(grid.cell(TallyBook::BestWord, 0))
        << ", \"score\": " << jsonCount(grid.cell(TallyBook::BestWord + 1, 0)) << "}, \"topTen\": [";
    for (int place = 1; place <= TallyBook::Places; ++place) {
        // A score not above EmptyScore prints as null, but its place still gets an object.
        const int score = book.score(place);
        out << (place > 1 ? ", " : "") << "{\"place\": " << place << ", \"date\": " << jsonString(book.dateText(place))
            << ", \"name\": " << jsonString(book.nameText(place))
            << ", \"score\": " << (score > TallyBook::EmptyScore ? std::to_string(score) : "null") << '}';
    }
    out << "]}\n";
}
