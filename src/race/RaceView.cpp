#include "RaceView.h"

#include "Standings.h"

namespace race {

namespace {

enum class Sight {
    whole,    // every word with its word, score and takes
    counts,   // seconds and clock marks only
    heldBack, // as counts, without the latest word
};

Sight sightOf(const RaceRoom &room, Viewer viewer, int racer)
{
    if (room.state() != RoomState::running || viewer.racer == racer)
        return Sight::whole;
    return viewer.spectator() ? Sight::heldBack : Sight::counts;
}

TurnShown shown(const StoredTurn &stored, Sight sight)
{
    TurnShown turn{stored.seq, stored.turn.secondsLeft, stored.checked, std::nullopt, std::nullopt, std::nullopt};
    if (sight == Sight::whole) {
        turn.word = stored.word;
        turn.score = stored.score;
        turn.turn = writeRecordedTurn(stored.turn);
    }
    return turn;
}

// How many of a racer's `words` the sight shows.
int wordsShown(int words, Sight sight)
{
    return sight == Sight::heldBack ? std::max(0, words - 1) : words;
}

RacerShown racerShown(const Racer &racer, Sight sight)
{
    const std::vector<StoredTurn> &turns = racer.game.turns();
    const int count = wordsShown(racer.game.words(), sight);
    RacerShown out{racer.number, racer.name, racer.ready, racer.left, racer.game.done(), 1, 0, count, {}};
    for (int k = 0; k < count; ++k)
        out.turns.push_back(shown(turns[static_cast<std::size_t>(k)], sight));
    if (count > 0)
        out.total = turns[static_cast<std::size_t>(count - 1)].totalAfter;
    if (sight == Sight::heldBack)
        out.done = false; // the tenth word is the one held back
    out.away = racer.away;
    return out;
}

std::vector<RacerShown> racersShown(const RaceRoom &room, Viewer viewer)
{
    std::vector<RacerShown> racers;
    for (const Racer &racer : room.racers())
        racers.push_back(racerShown(racer, sightOf(room, viewer, racer.number)));
    placeRacers(racers);
    return racers;
}

void showTurnEvent(RaceEvent &event, const RaceRoom &room, const LoggedEvent &logged, Viewer viewer)
{
    event.racer = logged.racer;
    const Racer *racer = room.racer(logged.racer);
    if (!racer || logged.seq < 1 || logged.seq > racer->game.words())
        return; // a word is stored before its event; not expected
    const Sight sight = sightOf(room, viewer, logged.racer);
    const int seq = sight == Sight::heldBack ? logged.seq - 1 : logged.seq;
    if (seq == 0)
        return; // a spectator learns of a first word only when the second arrives
    const StoredTurn &stored = racer->game.turns()[static_cast<std::size_t>(seq - 1)];
    event.turn = shown(stored, sight);
    event.total = stored.totalAfter;
    event.words = seq;
    event.done = seq == wordsPerRacer;
}

} // namespace

RoomSnapshot snapshotFor(const RaceRoom &room, Viewer viewer, Millis now)
{
    RoomSnapshot snapshot;
    snapshot.room = room.name();
    snapshot.version = room.log().latest();
    snapshot.state = room.state();
    if (room.startAt())
        snapshot.board = room.board();
    snapshot.chosenBoard = room.chosenBoard();
    snapshot.creator = room.creator();
    if (!viewer.spectator())
        snapshot.you = viewer.racer;
    snapshot.openedAt = room.openedAt();
    snapshot.startAt = room.startAt();
    snapshot.endsBy = room.endsBy();
    if (room.state() == RoomState::open)
        snapshot.expiresAt = room.openedAt() + openRoomLifeMillis;
    snapshot.finishedAt = room.finishedAt();
    snapshot.next = room.next();
    snapshot.racers = racersShown(room, viewer);
    snapshot.serverTime = now;
    return snapshot;
}

RaceEvent eventFor(const RaceRoom &room, const LoggedEvent &logged, Viewer viewer, Millis now)
{
    RaceEvent event;
    event.id = logged.id;
    event.kind = logged.kind;
    event.serverTime = now;
    switch (logged.kind) {
    case EventKind::snapshot:
        event.snapshot = snapshotFor(room, viewer, now);
        break;
    case EventKind::joined:
        event.racer = logged.racer;
        event.name = logged.text;
        break;
    case EventKind::ready:
        event.racer = logged.racer;
        break;
    case EventKind::left:
        event.racer = logged.racer;
        event.creator = logged.creator;
        break;
    case EventKind::started:
        event.board = room.board();
        event.startAt = room.startAt().value_or(0);
        event.endsBy = room.endsBy().value_or(0);
        break;
    case EventKind::turn:
        showTurnEvent(event, room, logged, viewer);
        break;
    case EventKind::finished:
        event.at = logged.at;
        event.why = logged.text;
        event.racers = racersShown(room, viewer);
        break;
    case EventKind::expired:
        event.at = logged.at;
        event.why = logged.text;
        break;
    case EventKind::rematch:
        event.next = logged.text;
        break;
    case EventKind::away:
    case EventKind::back:
        event.racer = logged.racer;
        break;
    }
    return event;
}

TurnReply replyFor(const TurnOutcome &outcome, Millis now)
{
    const StoredTurn &stored = outcome.stored;
    return TurnReply{
        outcome.racer,     stored.seq,    stored.word,  stored.score,     stored.turn.secondsLeft, stored.checked,
        stored.totalAfter, outcome.words, outcome.done, outcome.repeated, outcome.version,         now};
}

std::vector<RaceEvent> eventsAfter(const RaceRoom &room, Viewer viewer, std::uint64_t id, Millis now)
{
    std::vector<RaceEvent> out;
    if (const auto logged = room.log().after(id))
        for (const LoggedEvent &each : *logged)
            out.push_back(eventFor(room, each, viewer, now));
    return out;
}

std::vector<RaceEvent> streamOpening(const RaceRoom &room, Viewer viewer, std::optional<std::uint64_t> lastEventId,
                                     Millis now)
{
    if (lastEventId && room.log().after(*lastEventId))
        return eventsAfter(room, viewer, *lastEventId, now);
    RaceEvent snapshot;
    snapshot.id = room.log().latest();
    snapshot.kind = EventKind::snapshot;
    snapshot.snapshot = snapshotFor(room, viewer, now);
    snapshot.serverTime = now;
    return {snapshot};
}

} // namespace race
