#include "ScoreRequest.h"

#include <cstdio>
#include <utility>

namespace scoreservice {

namespace {
bool sentAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~' || c == '/';
}
} // namespace

std::string percentEncode(std::string_view utf8)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (sentAsIs(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

std::string postPath(std::string_view gamename, const ScorePost &post)
{
    std::string path = "cgi-bin/";
    path += gamename;
    path += ".cgi?name=" + percentEncode(post.name);
    path += "&date=" + percentEncode(post.date);
    path += "&score=" + percentEncode(post.score);
    path += "&word=" + percentEncode(post.word);
    path += "&wordscore=" + percentEncode(post.wordscore);
    const std::pair<const char *, const std::string *> extras[] = {
        {"&board=", &post.board}, {"&record=", &post.record}, {"&daily=", &post.daily}};
    for (const auto &[key, value] : extras)
        if (!value->empty())
            path += key + percentEncode(*value);
    return path;
}

std::string dateText(int year, int month, int day, std::string_view separator)
{
    char twoDigitYear[8];
    std::snprintf(twoDigitYear, sizeof twoDigitYear, "%02d", ((year % 100) + 100) % 100);
    std::string text = std::to_string(month);
    text += separator;
    text += std::to_string(day);
    text += separator;
    text += twoDigitYear;
    return text;
}

} // namespace scoreservice
