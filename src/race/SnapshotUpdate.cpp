#include "SnapshotUpdate.h"

#include "Standings.h"

#include <algorithm>

namespace race {

namespace {

RacerShown *racerIn(RoomSnapshot &snapshot, int number)
{
    for (RacerShown &racer : snapshot.racers)
        if (racer.racer == number)
            return &racer;
    return nullptr;
}

void applyTurn(RoomSnapshot &snapshot, const RaceEvent &event)
{
    RacerShown *racer = racerIn(snapshot, event.racer);
    if (!racer)
        return;
    if (event.turn && event.turn->seq == static_cast<int>(racer->turns.size()) + 1)
        racer->turns.push_back(*event.turn);
    racer->total = event.total;
    racer->words = event.words;
    racer->done = event.done;
    racer->away = false;
}

} // namespace

void applyEvent(RoomSnapshot &snapshot, const RaceEvent &event)
{
    if (event.kind == EventKind::snapshot) {
        if (event.snapshot)
            snapshot = *event.snapshot;
        return;
    }
    switch (event.kind) {
    case EventKind::snapshot:
        break;
    case EventKind::joined:
        snapshot.racers.push_back(RacerShown{event.racer, event.name, false, false, false, 1, 0, 0, {}});
        break;
    case EventKind::ready:
        if (RacerShown *racer = racerIn(snapshot, event.racer))
            racer->ready = true;
        break;
    case EventKind::left:
        if (snapshot.state == RoomState::open)
            std::erase_if(snapshot.racers, [&](const RacerShown &racer) { return racer.racer == event.racer; });
        else if (RacerShown *racer = racerIn(snapshot, event.racer)) {
            racer->left = true;
            racer->away = false;
        }
        snapshot.creator = event.creator;
        break;
    case EventKind::started:
        snapshot.state = RoomState::countdown;
        snapshot.board = event.board;
        snapshot.startAt = event.startAt;
        snapshot.endsBy = event.endsBy;
        snapshot.expiresAt.reset();
        break;
    case EventKind::turn:
        applyTurn(snapshot, event);
        break;
    case EventKind::finished:
        snapshot.state = RoomState::finished;
        snapshot.finishedAt = event.at;
        snapshot.racers = event.racers;
        break;
    case EventKind::expired:
        snapshot.state = RoomState::expired;
        snapshot.finishedAt = event.at;
        snapshot.expiresAt.reset();
        break;
    case EventKind::rematch:
        snapshot.next = event.next;
        break;
    case EventKind::away:
    case EventKind::back:
        if (RacerShown *racer = racerIn(snapshot, event.racer))
            racer->away = event.kind == EventKind::away;
        break;
    }
    placeRacers(snapshot.racers);
    snapshot.version = event.id;
    snapshot.serverTime = event.serverTime;
}

RoomState stateAt(const RoomSnapshot &snapshot, Millis now)
{
    if (snapshot.state == RoomState::countdown && snapshot.startAt && now >= *snapshot.startAt)
        return RoomState::running;
    return snapshot.state;
}

} // namespace race
