#include "RaceText.h"

#include <algorithm>

namespace raceclient {

namespace {

std::string racerName(const race::RoomSnapshot &snapshot, int number)
{
    for (const race::RacerShown &racer : snapshot.racers)
        if (racer.racer == number)
            return racer.name;
    return "racer " + std::to_string(number);
}

std::string turnText(const race::RaceEvent &event, const race::RoomSnapshot &snapshot)
{
    std::string line = racerName(snapshot, event.racer);
    if (event.turn) {
        const race::TurnShown &turn = *event.turn;
        line += " word " + std::to_string(turn.seq);
        if (turn.word)
            line += " " + *turn.word;
        if (turn.score)
            line += " " + std::to_string(*turn.score) + " points";
        line += ", " + std::to_string(turn.seconds) + " s left, clock " + (turn.checked ? "checked" : "unchecked");
    }
    line += ", total " + std::to_string(event.total) + " in " + std::to_string(event.words) + " words";
    if (event.done)
        line += ", done";
    return line;
}

std::string placesText(const race::RoomSnapshot &snapshot)
{
    std::string text;
    for (const race::RacerShown &racer : snapshot.racers) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(racer.place) + ". " + racer.name + " " + std::to_string(racer.total);
        if (racer.away)
            text += " (away)";
    }
    return text;
}

} // namespace

std::string eventLine(const race::RaceEvent &event, const race::RoomSnapshot &snapshot)
{
    std::string line = std::to_string(event.id) + " " + std::string(race::eventName(event.kind)) + " ";
    switch (event.kind) {
    case race::EventKind::snapshot:
        line += snapshot.room + " " + std::string(race::stateName(snapshot.state)) + ", "
                + std::to_string(snapshot.racers.size()) + " racers";
        if (snapshot.board)
            line += ", board " + std::to_string(*snapshot.board);
        if (!snapshot.racers.empty())
            line += ": " + placesText(snapshot);
        break;
    case race::EventKind::joined:
        line += event.name + " as racer " + std::to_string(event.racer);
        break;
    case race::EventKind::ready:
        line += racerName(snapshot, event.racer);
        break;
    case race::EventKind::left:
        line += racerName(snapshot, event.racer) + ", creator now " + racerName(snapshot, event.creator);
        break;
    case race::EventKind::started:
        line += "board " + std::to_string(event.board.value_or(0)) + ", the race starts in "
                + std::to_string(std::max<race::Millis>(0, event.startAt - event.serverTime)) + " ms";
        break;
    case race::EventKind::turn:
        line += turnText(event, snapshot);
        break;
    case race::EventKind::finished:
        line += event.why + ": " + placesText(snapshot);
        break;
    case race::EventKind::expired:
        line += event.why;
        break;
    case race::EventKind::rematch:
        line += "the next room is " + event.next;
        break;
    case race::EventKind::away:
        line += racerName(snapshot, event.racer) + " has lost the line; the race waits";
        break;
    case race::EventKind::back:
        line += racerName(snapshot, event.racer) + " is back";
        break;
    }
    return line;
}

std::string eventJsonLine(const race::StreamMessage &message)
{
    // The name and id need no escaping: the reader took only known names
    // and decimal ids.
    return "{\"id\":" + std::to_string(message.id.value_or(0)) + ",\"event\":\"" + message.event
           + "\",\"data\":" + message.data + "}";
}

std::string standingsText(const race::RoomSnapshot &snapshot)
{
    std::vector<const race::RacerShown *> order;
    for (const race::RacerShown &racer : snapshot.racers)
        order.push_back(&racer);
    std::ranges::stable_sort(order, [](const auto *a, const auto *b) { return a->place < b->place; });
    std::string text;
    for (const race::RacerShown *racer : order) {
        const auto checked = std::ranges::count_if(racer->turns, [](const auto &turn) { return turn.checked; });
        text += std::to_string(racer->place) + ". " + racer->name + " " + std::to_string(racer->total) + " points, "
                + std::to_string(racer->words) + " words, " + std::to_string(checked) + " clocks checked";
        if (racer->left)
            text += ", left";
        text += "\n";
    }
    return text;
}

std::string refusalLine(const std::string &what, const Refusal &refusal, const std::string &server)
{
    if (refusal.status == 0)
        return "quarnelsolo-race: no reply from " + server + " to " + what + ": " + refusal.message + "\n";
    std::string line = "quarnelsolo-race: " + what + " refused (" + std::to_string(refusal.status);
    if (!refusal.code.empty())
        line += " " + refusal.code;
    return line + "): " + refusal.message + "\n";
}

} // namespace raceclient
