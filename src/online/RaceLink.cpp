/*
 * Reads a race's room from a link or a typed name, and words the refusal when there is none. The
 * syntax is left to the race namespace; the functions here choose which reader applies and fill in
 * either the room or the error, its problem code and the quoted text.
 */
#include "RaceLink.h"

#include "Ascii.h"
#include "BoardLink.h"
#include "RoomName.h"

namespace boardlink {

namespace {

const std::string startsAsUsual = " The game starts as usual.";

} // namespace

bool namesRace(std::string_view link)
{
    // Must come first: substr throws if its start lies past the link's end.
    if (!looksLikeLink(link))
        return false;
    std::string_view rest = link.substr(scheme.size());
    if (rest.starts_with("//"))
        rest.remove_prefix(2);
    // Just four letters are compared: "//RACE/x" after the scheme gives "race", but so does
    // "racecar".
    return ascii::lower(rest.substr(0, 4)) == "race";
}

RaceReading readRaceLink(std::string_view link)
{
    if (auto room = race::readRaceLink(link))
        return {std::move(room), {}, RaceProblem::none, {}};
    const std::string shown = shownLink(link);
    return {std::nullopt,
            "The link \"" + shown + "\" names no race: a race link reads " + std::string(scheme)
                + "race/ and a room's name such as amber-otter-482913." + startsAsUsual,
            RaceProblem::notARaceLink, shown};
}

RaceReading readRaceRoom(std::string_view typed)
{
    if (looksLikeLink(typed))
        return readRaceLink(typed);
    if (auto room = race::readRoomName(typed))
        return {std::move(room), {}, RaceProblem::none, {}};
    const std::string shown = shownLink(typed);
    return {std::nullopt, "\"" + shown + "\" is no room's name: a room is named as amber-otter-482913." + startsAsUsual,
            RaceProblem::notARoomName, shown};
}

} // namespace boardlink
