#include "RoomName.h"

#include "Ascii.h"
#include "RoomWords.h"

#include <algorithm>

namespace race {

namespace {

constexpr std::string_view scheme = "quarnelsolo:";
constexpr std::string_view racePath = "race/";
constexpr std::size_t longestLink = 64;

template <typename List>
bool listed(const List &list, std::string_view word)
{
    return std::binary_search(list.begin(), list.end(), word);
}

bool isRoomNumber(std::string_view digits)
{
    if (digits.size() != 6 || digits[0] == '0')
        return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return ascii::isDigit(c); });
}

bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && ascii::lower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

std::string makeRoomName(const RandomSource &random)
{
    const std::string_view adjective = roomAdjectives[uniformBelow(random, roomAdjectives.size())];
    const std::string_view noun = roomNouns[uniformBelow(random, roomNouns.size())];
    const std::uint32_t number = roomNumberLeast + uniformBelow(random, roomNumberCount);
    return std::string(adjective) + "-" + std::string(noun) + "-" + std::to_string(number);
}

std::optional<std::string> readRoomName(std::string_view text)
{
    if (text.size() > 8 + 1 + 8 + 1 + 6)
        return std::nullopt;
    const std::string name = ascii::lower(text);
    const std::string_view view(name);
    const auto first = view.find('-');
    const auto second = first == std::string_view::npos ? first : view.find('-', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    if (!listed(roomAdjectives, view.substr(0, first)) || !listed(roomNouns, view.substr(first + 1, second - first - 1))
        || !isRoomNumber(view.substr(second + 1)))
        return std::nullopt;
    return name;
}

std::string raceLink(std::string_view name)
{
    return std::string(scheme) + std::string(racePath) + std::string(name);
}

std::optional<std::string> readRaceLink(std::string_view link)
{
    if (link.size() > longestLink || !startsWithFolded(link, scheme))
        return std::nullopt;
    std::string_view rest = link.substr(scheme.size());
    if (rest.starts_with("//"))
        rest.remove_prefix(2);
    if (!startsWithFolded(rest, racePath))
        return std::nullopt;
    rest.remove_prefix(racePath.size());
    if (rest.ends_with('/'))
        rest.remove_suffix(1);
    return readRoomName(rest);
}

std::string racePage(std::string_view base, std::string_view name)
{
    return std::string(base) + std::string(racePath) + std::string(name);
}

} // namespace race
