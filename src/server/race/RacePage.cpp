#include "RacePage.h"

#include "HtmlText.h"
#include "RacePaths.h"
#include "RoomName.h"

#include <algorithm>
#include <vector>

using htmltext::htmlEscape;

namespace racepage {

namespace {

std::string_view stateText(race::RoomState state)
{
    switch (state) {
    case race::RoomState::open:
        return "waiting for racers";
    case race::RoomState::countdown:
        return "counting down";
    case race::RoomState::running:
        return "racing";
    case race::RoomState::finished:
        return "finished";
    case race::RoomState::expired:
        return "closed without a race";
    }
    return "";
}

std::string cell(const std::string &text)
{
    return "<td>" + htmlEscape(text) + "</td>";
}

std::string racerRow(const race::RacerShown &racer, race::RoomState state)
{
    std::string name = racer.name;
    if (racer.left)
        name += " (left)";
    else if (racer.away)
        name += " (away)";
    else if (racer.done)
        name += " (done)";
    else if (state == race::RoomState::open && racer.ready)
        name += " (ready)";
    std::string latest;
    if (!racer.turns.empty() && racer.turns.back().word)
        latest = *racer.turns.back().word + " " + std::to_string(racer.turns.back().score.value_or(0));
    return "<tr>" + cell(std::to_string(racer.place)) + cell(name) + cell(std::to_string(racer.words))
           + cell(std::to_string(racer.total)) + cell(latest) + "</tr>\n";
}

} // namespace

std::string render(const race::RoomSnapshot &spectator)
{
    const std::string room = htmlEscape(spectator.room);
    std::vector<const race::RacerShown *> ordered;
    for (const race::RacerShown &racer : spectator.racers)
        ordered.push_back(&racer);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const race::RacerShown *a, const race::RacerShown *b) { return a->place < b->place; });

    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Race "
                       + room + "</title>\n<link rel=\"stylesheet\" href=\"" + std::string(racepaths::style)
                       + "\">\n<script src=\"" + std::string(racepaths::script) + "\" defer></script>\n"
                       + "<noscript><meta http-equiv=\"refresh\" content=\"" + std::to_string(refreshSeconds)
                       + "\"></noscript>\n</head>\n<body>\n<main id=\"race\" data-room=\"" + room + "\">\n<h1>Race "
                       + room + "</h1>\n<p class=\"facts\">State: <span id=\"state\">"
                       + htmlEscape(stateText(spectator.state)) + "</span>. Board: <span id=\"board\">"
                       + (spectator.board ? std::to_string(*spectator.board) : std::string("not named yet"))
                       + "</span>.</p>\n<table>\n<thead><tr><th>Place</th><th>Racer</th><th>Words</th>"
                         "<th>Total</th><th>Latest word</th></tr></thead>\n<tbody id=\"standings\">\n";
    for (const race::RacerShown *racer : ordered)
        page += racerRow(*racer, spectator.state);
    page += "</tbody>\n</table>\n<p id=\"next\">";
    if (spectator.next)
        page += "<a href=\"" + std::string(racepaths::prefix) + "/" + htmlEscape(*spectator.next)
                + "\">The rematch: " + htmlEscape(*spectator.next) + "</a>";
    page += "</p>\n<p><a href=\"" + htmlEscape(race::raceLink(spectator.room))
            + "\">Open this race in Quarnel Solo</a></p>\n</main>\n</body>\n</html>\n";
    return page;
}

} // namespace racepage
