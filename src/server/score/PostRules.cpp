/*
 * Turns a posted query into a ScoreEntry, or into the first rule it breaks. check() runs the steps
 * in a fixed order: each key present once, then name, date, word, and last the two numbers, whose
 * limits depend on the word. Later steps lean on earlier ones: the calendar test assumes a
 * well-formed date, and the letter sum assumes capitals. The score limits come from the same
 * wordScore() with the clock at its two ends, so they follow any change to the scoring.
 */
#include "PostRules.h"

#include "Ascii.h"
#include "Decimal.h"
#include "PlayerName.h"
#include "Scoring.h"
#include "Tiles.h"

#include <chrono>
#include <optional>

namespace postrules {

namespace {

// Six digits keep a value at or below 999999, so ten times a word score stays far inside int.
constexpr std::size_t longestScoreDigits = 6;

int letterSum(const std::string &word)
{
    int sum = 0;
    for (const char c : word)
        sum += letterworth(ascii::letterCode(c));
    return sum;
}

// An empty word passes here; check() tests the length first.
bool capitalsOnly(const std::string &word)
{
    for (const char c : word)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// A whole number in its canonical form, small enough for any game.
bool readNumber(const std::string &text, int &value)
{
    const auto number = decimal::parseCanonical<int>(text, longestScoreDigits);
    if (!number)
        return false;
    value = *number;
    return true;
}

// One or two digits without a leading zero, within [low, high] (low is at
// least 1, so a lone "0" is refused as well).
bool readDatePart(std::string_view text, int low, int high)
{
    const auto value = decimal::parseCanonical<int>(text, 2);
    return value && *value >= low && *value <= high;
}

bool isSeparatorCharacter(char c)
{
    return c == '/' || c == '.' || c == '-' || c == ' ';
}

// Whether month/day is a day of the calendar in 2000 + yy, the century a
// two-digit year of this game stands for.
bool onTheCalendar(std::string_view month, std::string_view day, std::string_view year)
{
    // Does not check for digits; validDate must have accepted the text first.
    const auto number = [](std::string_view digits) {
        unsigned value = 0;
        for (const char c : digits)
            value = value * 10 + static_cast<unsigned>(c - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year(2000 + static_cast<int>(number(year))),
                                           std::chrono::month(number(month)), std::chrono::day(number(day))};
    // Knows month lengths and leap years: 2/29/28 is a day, 2/29/26 is not.
    return date.ok();
}

// "m/d/yy": month 1..12 and day 1..31 without leading zeros, a two-digit
// year; the separator is the player's locale's (one or two of "/.- "), the
// same both times.
bool validDate(const std::string &date)
{
    std::size_t i = 0;
    const auto digitsEnd = [&](std::size_t from) {
        std::size_t end = from;
        while (end < date.size() && date[end] >= '0' && date[end] <= '9')
            ++end;
        return end;
    };
    const auto separatorEnd = [&](std::size_t from) {
        std::size_t end = from;
        // Stops after two separator characters, enough for a full stop and a space as in "12. 14.
        // 26".
        while (end < date.size() && isSeparatorCharacter(date[end]) && end - from < 2)
            ++end;
        return end;
    };
    const std::size_t monthEnd = digitsEnd(i);
    if (!readDatePart(std::string_view(date).substr(i, monthEnd - i), 1, 12))
        return false;
    const std::size_t firstSeparatorEnd = separatorEnd(monthEnd);
    const std::string_view separator = std::string_view(date).substr(monthEnd, firstSeparatorEnd - monthEnd);
    // Reached by a text such as "12", which ends after its month.
    if (separator.empty())
        return false;
    i = firstSeparatorEnd;
    const std::size_t dayEnd = digitsEnd(i);
    if (!readDatePart(std::string_view(date).substr(i, dayEnd - i), 1, 31))
        return false;
    // The second separator must equal the first in full, so "12/14-26" is refused here.
    if (std::string_view(date).substr(dayEnd, separator.size()) != separator)
        return false;
    i = dayEnd + separator.size();
    // Exactly two characters must be left, both digits. In "12. 14. 26" the month ends at 2, the
    // separator at 4 and the day at 6, so the year starts at 8 of 10.
    return date.size() - i == 2 && digitsEnd(i) == date.size();
}

// A date validDate takes that also names a real day (no 2/30/26).
bool realDate(const std::string &date)
{
    // Finds the parts by looking for digits and non-digits alone, which works only on a text
    // validDate has accepted. The year is then simply the last two characters.
    const auto separator = date.find_first_not_of("0123456789");
    const auto dayStart = date.find_first_of("0123456789", separator);
    const auto dayEnd = date.find_first_not_of("0123456789", dayStart);
    const std::string_view text(date);
    return onTheCalendar(text.substr(0, separator), text.substr(dayStart, dayEnd - dayStart),
                         text.substr(date.size() - 2));
}

// Points at the key's value inside `query`, so the result is good only while the query lives and
// is unchanged. A null result comes with `problem` filled in.
const std::string *single(const Query &query, const char *key, std::optional<Refusal> &problem)
{
    const auto [first, last] = query.equal_range(key);
    if (first == last) {
        problem = Refusal{reasoncodes::Code::missingKey, std::string("missing ") + key};
        return nullptr;
    }
    if (std::next(first) != last) {
        problem = Refusal{reasoncodes::Code::repeatedKey, std::string(key) + " given more than once"};
        return nullptr;
    }
    return &first->second;
}

} // namespace

std::optional<std::chrono::year_month_day> dayOf(const std::string &date)
{
    // The order matters: realDate cuts the text without checking it, so validDate has to refuse
    // malformed dates first.
    if (!validDate(date) || !realDate(date))
        return std::nullopt;
    // validDate has seen to the digits: month, separator, day, separator, yy.
    const auto separator = date.find_first_not_of("0123456789");
    const auto dayStart = date.find_first_of("0123456789", separator);
    const auto dayEnd = date.find_first_not_of("0123456789", dayStart);
    const int month = *decimal::parseCanonical<int>(std::string_view(date).substr(0, separator), 2);
    const int day = *decimal::parseCanonical<int>(std::string_view(date).substr(dayStart, dayEnd - dayStart), 2);
    const int year = (date[date.size() - 2] - '0') * 10 + (date[date.size() - 1] - '0');
    return std::chrono::year_month_day{std::chrono::year(2000 + year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day))};
}

std::string dateText(std::chrono::year_month_day day)
{
    // Drops the century, which dayOf puts back as 2000: the year 2026 is written 26 and 2005 is
    // written 05. A day outside 2000 to 2099 would therefore not survive the round trip.
    const int year = static_cast<int>(day.year()) % 100;
    return std::to_string(static_cast<unsigned>(day.month())) + "/" + std::to_string(static_cast<unsigned>(day.day()))
           + "/" + (year < 10 ? "0" : "") + std::to_string(year);
}

int leastGameScore(int wordscore)
{
    // The nine other words are taken as three letters with a letter sum of 3 and no seconds left.
    return wordscore + (wordsPerGame - 1) * wordScore(minWordLetters, 0, minWordLetters);
}

int leastWordScore(const std::string &word)
{
    return wordScore(letterSum(word), 0, static_cast<int>(word.size()));
}

int mostWordScore(const std::string &word)
{
    // The same sum as the least, but with all 25 seconds still on the clock.
    return wordScore(letterSum(word), maxSecondsPerWord, static_cast<int>(word.size()));
}

std::variant<ScoreEntry, Refusal> check(const Query &query)
{
    using reasoncodes::Code;
    // Each key is looked up only if the one before it was found, so a post lacking several keys is
    // told of the first in the order name, date, score, word, wordscore.
    std::optional<Refusal> problem;
    const std::string *name = single(query, "name", problem);
    const std::string *date = name ? single(query, "date", problem) : nullptr;
    const std::string *score = date ? single(query, "score", problem) : nullptr;
    const std::string *word = score ? single(query, "word", problem) : nullptr;
    const std::string *wordscore = word ? single(query, "wordscore", problem) : nullptr;
    // A null `wordscore` comes with a problem already set, so the fallback refusal is a formality.
    if (problem || !wordscore)
        return problem.value_or(Refusal{Code::missingKey, "missing wordscore"});

    if (auto nameProblem = playername::problem(*name))
        return Refusal{Code::badName, *nameProblem};
    if (!validDate(*date))
        return Refusal{Code::badDate, "date must be month, day and two-digit year, as 12/14/26"};
    if (!realDate(*date))
        return Refusal{Code::noSuchDay, "date is not a day of the calendar"};
    // Must come before the list lookup and the letter sums below, which expect capitals A to Z.
    if (word->size() < minWordLetters || word->size() > maxWordLetters || !capitalsOnly(*word))
        return Refusal{Code::badWord, "word must be 3 to 12 letters A to Z"};
    if (!inWordList(*word))
        return Refusal{Code::unknownWord, "word is not in the word list"};

    // dayOf cannot come back empty here, as both of its tests passed above. A post of 12-14-26 is
    // stored as 12/14/26. The two scores are placeholders until they are read below.
    ScoreEntry entry{*name, dateText(*dayOf(*date)), 0, *word, 0};
    if (!readNumber(*wordscore, entry.wordscore))
        return Refusal{Code::badWordscore, "wordscore must be a whole number"};
    if (!readNumber(*score, entry.score))
        return Refusal{Code::badScore, "score must be a whole number"};
    // Both ends are allowed: the word may be finished with no seconds left or with all 25.
    if (entry.wordscore < leastWordScore(*word) || entry.wordscore > mostWordScore(*word))
        return Refusal{Code::impossibleWordscore, "wordscore is not one this word can earn"};
    // The best word counts once and nine least words fill the rest; at most, all ten words equal
    // the best. A best word of 30 thus allows no total above 300.
    const int leastTotal = leastGameScore(entry.wordscore);
    const int mostTotal = wordsPerGame * entry.wordscore;
    if (entry.score < leastTotal || entry.score > mostTotal)
        return Refusal{Code::impossibleScore,
                       "score must lie between " + std::to_string(leastTotal) + " and " + std::to_string(mostTotal)
                           + " for this best word: ten words of three letters or more, none above it"};
    return entry;
}

} // namespace postrules
