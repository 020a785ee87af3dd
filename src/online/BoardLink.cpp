#include "BoardLink.h"

#include "Decimal.h"

#include <algorithm>
#include <cctype>

namespace boardlink {

namespace {

constexpr std::string_view boardPart = "board/";

bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

LinkReading refused(std::string_view link)
{
    const std::string shown = shownLink(link);
    return {std::nullopt,
            "The link \"" + shown + "\" names no board: a board link reads " + std::string(scheme)
                + "board/ and a number from 0 to 4294967295. The game starts as usual.",
            shown};
}

} // namespace

std::string linkTo(std::uint32_t board)
{
    return std::string(scheme) + pagePath(board);
}

std::string pagePath(std::uint32_t board)
{
    return std::string(boardPart) + std::to_string(board);
}

bool looksLikeLink(std::string_view argument)
{
    return startsWithIgnoringCase(argument, scheme);
}

std::string shownLink(std::string_view link)
{
    std::string text;
    for (const char c : link.substr(0, 40))
        text += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (link.size() > 40)
        text += "...";
    return text;
}

LinkReading readLink(std::string_view link)
{
    if (link.size() > longestLink || !looksLikeLink(link))
        return refused(link);
    std::string_view rest = link.substr(scheme.size());
    if (rest.starts_with("//"))
        rest.remove_prefix(2);
    if (!startsWithIgnoringCase(rest, boardPart))
        return refused(link);
    rest.remove_prefix(boardPart.size());
    if (rest.ends_with('/'))
        rest.remove_suffix(1);
    // Digits only: no sign, no blanks.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return refused(link);
    const auto board = decimal::parse<std::uint32_t>(rest, decimal::Sign::refused);
    if (!board)
        return refused(link);
    return {board, {}, {}};
}

std::string challengeText(const Challenge &challenge)
{
    const std::string which =
        challenge.day.empty() ? "board " + std::to_string(challenge.board)
                              : "Today's Board, " + challenge.day + " (board " + std::to_string(challenge.board) + ")";
    std::string text =
        "Quarnel Solo challenge: I scored " + std::to_string(challenge.score) + " on " + which + ". Can you beat it?\n";
    text += "Play the board: " + linkTo(challenge.board) + "\n";
    text += "See the results: " + challenge.serviceBase + pagePath(challenge.board) + "\n";
    return text;
}

} // namespace boardlink
