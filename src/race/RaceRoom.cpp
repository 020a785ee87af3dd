/*
 * Carries one race room from open through countdown and running to finished, or from open straight
 * to expired. A call that brings a token first finds its racer, then lets the time passed take
 * effect through advance, then checks state and log space, and only then changes the room and
 * appends its event. The seats, the current state, the start instant and the event log are shared
 * by all these steps, so their order matters. A room can also be copied out as plain facts and
 * rebuilt from them by playing its words again and reading its log.
 */
#include "RaceRoom.h"

#include "NameFolding.h"
#include "RacerToken.h"

#include <algorithm>

namespace race {

namespace {

RaceError refusal(ErrorCode code, std::string message)
{
    return RaceError{code, std::move(message)};
}

// An event of `kind` at `at`, about `racer` when it is one racer's; what
// else it holds the caller adds.
LoggedEvent happened(EventKind kind, Millis at, int racer = 0, std::string text = {})
{
    LoggedEvent event;
    event.kind = kind;
    event.at = at;
    event.racer = racer;
    event.text = std::move(text);
    return event;
}

// Returned before the call makes its own change, so a full log leaves the room as advance left it.
RaceError logFull()
{
    return refusal(ErrorCode::logFull, "this room has had as many changes as a room may have");
}

} // namespace

RaceRoom::RaceRoom(std::string name, std::uint32_t board, bool chosenBoard, const std::string &creatorName,
                   std::string_view creatorToken, Millis now)
    : roomName(std::move(name)), boardNumber(board), chosen(chosenBoard), opened(now)
{
    // join counts from 0, so the creator becomes racer 1, the value creatorNumber starts with.
    // join also calls advance, which reads `opened`; the initialisers above have set it by then.
    join(creatorName, creatorToken, now);
}

// Counted from the instant play starts, not from the start of the countdown; nothing until a
// countdown has begun.
std::optional<Millis> RaceRoom::endsBy() const
{
    if (!startInstant)
        return std::nullopt;
    return *startInstant + raceLifeMillis;
}

// Gives a place in `seated`, not a racer's number. The two part once somebody leaves an open room:
// when racer 1 of 1, 2 and 3 goes, racer 3 sits at index 1.
std::optional<std::size_t> RaceRoom::seatOf(std::string_view token) const
{
    // Every racer's token is compared, whichever matches, so the time taken
    // says nothing of which racer (if any) a token belongs to.
    const std::string hashed = tokenHash(token);
    std::optional<std::size_t> match;
    for (std::size_t seat = 0; seat < seated.size(); ++seat)
        if (sameToken(seated[seat].tokenHash, hashed))
            match = seat;
    return match;
}

const Racer *RaceRoom::racerOf(std::string_view token) const
{
    const auto seat = seatOf(token);
    return seat ? &seated[*seat] : nullptr;
}

// The pointer goes into `seated`, so it holds only until a join or a leave from an open room
// changes that vector.
Racer *RaceRoom::find(std::string_view token)
{
    const auto seat = seatOf(token);
    return seat ? &seated[*seat] : nullptr;
}

const Racer *RaceRoom::racer(int number) const
{
    for (const Racer &racer : seated)
        if (racer.number == number)
            return &racer;
    return nullptr;
}

Racer *RaceRoom::seat(int number)
{
    for (Racer &racer : seated)
        if (racer.number == number)
            return &racer;
    return nullptr;
}

bool RaceRoom::markAway(int number, Millis now)
{
    advance(now);
    Racer *racer = seat(number);
    if (current != RoomState::countdown && current != RoomState::running)
        return false;
    // awayMarks is not lowered when the racer comes back, so a line that keeps dropping stops
    // adding events once the bound is reached.
    if (!racer || racer->left || racer->game.done() || racer->away || racer->awayMarks >= awayMarksPerRacer)
        return false;
    if (!events.roomFor(1))
        return false;
    racer->away = true;
    ++racer->awayMarks;
    events.append(happened(EventKind::away, now, number));
    return true;
}

bool RaceRoom::markBack(int number, Millis now)
{
    advance(now);
    Racer *racer = seat(number);
    // The state needs no check here: close clears the away marks, so a race that advance has just
    // ended gives false. So does a racer whose own word has already cleared the mark.
    if (!racer || !racer->away)
        return false;
    // Always logged: there is at most one back for each away, and the
    // bound on away marks left room for them.
    racer->away = false;
    events.append(happened(EventKind::back, now, number));
    return true;
}

// A racer's away mark as the log leaves it, for a room read back: the
// latest of its away, back, word and leaving decides, and the race's end
// clears every mark.
void RaceRoom::replayAway()
{
    for (const LoggedEvent &event : events.all()) {
        if (event.kind == EventKind::finished || event.kind == EventKind::expired) {
            for (Racer &racer : seated)
                racer.away = false;
            continue;
        }
        // Racers are numbered from 1, so an event about nobody in particular, with racer 0, finds
        // no seat. Neither does one about a racer who left while the room was open.
        Racer *racer = seat(event.racer);
        if (!racer)
            continue;
        switch (event.kind) {
        case EventKind::away:
            racer->away = true;
            // Counting the marks again keeps the bound per racer in force across a reading back.
            ++racer->awayMarks;
            break;
        case EventKind::back:
        case EventKind::turn:
        case EventKind::left:
            racer->away = false;
            break;
        default:
            break;
        }
    }
}

// The checks run in the order of the states, so one late call can pass through several: with a
// start at 5000, a first call at 5000 + raceLifeMillis goes from countdown to running to finished.
// A closing is dated at its bound, not at `now`, so the recorded time does not depend on when
// somebody called.
void RaceRoom::advance(Millis now)
{
    if (current == RoomState::open && now >= opened + openRoomLifeMillis)
        close(RoomState::expired, opened + openRoomLifeMillis, "time_up");
    // This step logs no event; the started event was logged when the countdown began.
    if (current == RoomState::countdown && now >= *startInstant)
        current = RoomState::running;
    if (current == RoomState::running && now >= *endsBy())
        close(RoomState::finished, *endsBy(), "time_up");
}

void RaceRoom::close(RoomState to, Millis at, const char *why)
{
    current = to;
    closedAt = at;
    for (Racer &racer : seated)
        racer.away = false; // nobody is waited for any more
    events.append(happened(to == RoomState::finished ? EventKind::finished : EventKind::expired, at, 0, why));
}

// A racer who left counts as done. If both of two racers leave during the countdown, the race
// finishes without having run.
void RaceRoom::finishWhenAllDone(Millis now)
{
    const bool allDone =
        std::all_of(seated.begin(), seated.end(), [](const Racer &racer) { return racer.left || racer.game.done(); });
    if (allDone)
        close(RoomState::finished, now, "all_done");
}

std::variant<int, RaceError> RaceRoom::join(const std::string &playerName, std::string_view token, Millis now)
{
    advance(now);
    if (current != RoomState::open)
        return refusal(ErrorCode::notOpen, "this room is no longer open to join");
    if (seated.size() >= static_cast<std::size_t>(maxRacers))
        return refusal(ErrorCode::roomFull, "this room has " + std::to_string(maxRacers) + " racers already");
    // joins counts everyone who ever joined and leaving does not lower it, so a freed seat can be
    // taken again only up to this bound. It also gives the numbers, which are therefore not
    // reused: if racer 2 of three leaves, the next is racer 4.
    if (joins >= maxJoins)
        return refusal(ErrorCode::tooManyJoins, "this room has been joined as often as a room may be");
    std::string folded = namefolding::fold(playerName);
    // Only those still seated are compared, so the name of a racer who left the open room is free
    // again.
    for (const Racer &racer : seated)
        if (racer.folded == folded)
            return refusal(ErrorCode::nameTaken, "a racer of this room is already called " + racer.name);
    if (!events.roomFor(1))
        return logFull();
    ++joins;
    seated.push_back(
        Racer{joins, playerName, std::move(folded), tokenHash(token), false, false, RacerGame(boardNumber)});
    events.append(happened(EventKind::joined, now, joins, playerName));
    return joins;
}

std::optional<RaceError> RaceRoom::ready(std::string_view token, Millis now)
{
    Racer *racer = find(token);
    if (!racer)
        return wrongToken();
    advance(now);
    if (current != RoomState::open)
        return refusal(ErrorCode::notOpen, "the room is no longer open");
    // Saying ready twice in an open room succeeds without a second event; once the countdown has
    // begun, the check above answers notOpen instead.
    if (racer->ready)
        return std::nullopt;
    if (!events.roomFor(2)) // the ready and perhaps the start it sets off
        return logFull();
    racer->ready = true;
    events.append(happened(EventKind::ready, now, racer->number));
    // A racer alone does not set off the countdown by being ready; that takes a call to start.
    if (everyoneReady() && seated.size() >= 2)
        beginCountdown(now);
    return std::nullopt;
}

std::optional<RaceError> RaceRoom::start(std::string_view token, Millis now)
{
    const Racer *racer = find(token);
    if (!racer)
        return wrongToken();
    advance(now);
    if (racer->number != creatorNumber)
        return refusal(ErrorCode::notCreator, "only the room's creator starts the race");
    if (current != RoomState::open)
        return refusal(ErrorCode::notOpen, "the room is no longer open");
    // With two or more seated the creator may start although some are not ready. With one seated,
    // everyoneReady is just that racer's own flag.
    if (seated.size() < 2 && !everyoneReady())
        return refusal(ErrorCode::tooFewRacers, "a race needs two racers, or a racer alone who said ready");
    if (!events.roomFor(1))
        return logFull();
    beginCountdown(now);
    return std::nullopt;
}

bool RaceRoom::everyoneReady() const
{
    return std::all_of(seated.begin(), seated.end(), [](const Racer &each) { return each.ready; });
}

// The callers have checked that the room is open and the log has space. The event is dated `now`,
// while the race itself starts countdownMillis later.
void RaceRoom::beginCountdown(Millis now)
{
    current = RoomState::countdown;
    startInstant = now + countdownMillis;
    events.append(happened(EventKind::started, now));
}

// Reads creatorNumber as it stands, so it must be called after the role has passed on for the
// event to name the new creator.
LoggedEvent RaceRoom::leftEvent(int number, Millis now) const
{
    LoggedEvent event = happened(EventKind::left, now, number);
    event.creator = creatorNumber;
    return event;
}

std::optional<RaceError> RaceRoom::leave(std::string_view token, Millis now)
{
    Racer *racer = find(token);
    if (!racer)
        return wrongToken();
    advance(now);
    // Leaving twice, or leaving a room already closed, succeeds and changes nothing.
    if (!live() || racer->left)
        return std::nullopt;
    if (!events.roomFor(1))
        return logFull();
    // Copied first, because the erase below shifts the seats and `racer` then no longer points at
    // the one leaving.
    const int number = racer->number;
    if (current == RoomState::open) {
        seated.erase(seated.begin() + (racer - seated.data()));
        if (number == creatorNumber && !seated.empty())
            creatorNumber = seated.front().number; // the earliest joined of those still here
        events.append(leftEvent(number, now));
        if (seated.empty())
            close(RoomState::expired, now, "empty");
        return std::nullopt;
    }
    // Once the countdown has begun the seat stays, so the racer's words are kept and their number
    // can still be found.
    racer->left = true;
    racer->away = false;
    events.append(leftEvent(number, now));
    finishWhenAllDone(now);
    return std::nullopt;
}

std::variant<TurnOutcome, RaceError> RaceRoom::turn(std::string_view token, const TurnForm &form, Millis now)
{
    Racer *racer = find(token);
    if (!racer)
        return wrongToken();
    if (racer->number != form.racer)
        return refusal(ErrorCode::notYourRacer, "the token is not racer " + std::to_string(form.racer) + "'s");
    advance(now);
    if (current == RoomState::open || current == RoomState::countdown)
        return refusal(ErrorCode::notStarted, "the race has not started");
    const std::vector<StoredTurn> &stored = racer->game.turns();
    const int done = racer->game.words();
    // A resent word is answered before the state is checked, so a racer who missed the reply can
    // still get it after the race is over. With 3 words stored, seq 2 is compared with stored[1],
    // and the reply gives 2 words, as the first one did, not 3.
    if (form.seq <= done) {
        const StoredTurn &earlier = stored[static_cast<std::size_t>(form.seq - 1)];
        if (earlier.turn != form.turn)
            return refusal(ErrorCode::turnConflict,
                           "word " + std::to_string(form.seq) + " was stored with other takes or seconds");
        return TurnOutcome{racer->number, earlier,
                           earlier.seq,   earlier.seq == wordsPerRacer,
                           true,          eventOfWord(racer->number, earlier.seq)};
    }
    if (current != RoomState::running)
        return refusal(ErrorCode::raceOver, "the race is over");
    if (racer->left)
        return refusal(ErrorCode::racerLeft, "this racer has left the race");
    if (racer->game.done())
        return refusal(ErrorCode::racerDone, "a game has " + std::to_string(wordsPerRacer) + " words");
    // With 3 words stored only seq 4 passes; seq 5 is refused as word 5 before word 4.
    if (form.seq != done + 1)
        return refusal(ErrorCode::outOfOrder,
                       "word " + std::to_string(form.seq) + " before word " + std::to_string(done + 1));
    if (!events.roomFor(1))
        return logFull();
    // The first word is timed from the start of the race, each later one from the arrival of the
    // word before. It is taken before play, which adds the new word to the same list.
    const Millis previous = stored.empty() ? *startInstant : stored.back().arrivedAt;
    auto played = racer->game.play(form.turn, now, previous);
    if (const auto *reason = std::get_if<std::string>(&played))
        return refusal(ErrorCode::impossibleTurn, *reason);
    racer->away = false; // a word is the racer back as surely as a stream
    LoggedEvent word = happened(EventKind::turn, now, racer->number);
    word.seq = form.seq;
    const std::uint64_t version = events.append(std::move(word));
    // Built before the race may finish, so version is the id of the word's event even when a
    // finished event follows it.
    TurnOutcome outcome{racer->number, std::get<StoredTurn>(played), racer->game.words(), racer->game.done(), false,
                        version};
    finishWhenAllDone(now);
    return outcome;
}

std::uint64_t RaceRoom::eventOfWord(int racer, int seq) const
{
    for (const LoggedEvent &event : events.all())
        if (event.kind == EventKind::turn && event.racer == racer && event.seq == seq)
            return event.id;
    return events.latest(); // every stored word has its event; not expected
}

void RaceRoom::offerNext(const std::string &next, Millis now)
{
    // The first room offered stays; a later call neither replaces it nor logs another rematch.
    if (nextRoom)
        return;
    nextRoom = next;
    events.append(happened(EventKind::rematch, now, 0, next));
}

// Does not advance the clock, so the state is that of the last operation. Folded names and away
// marks are left out, since fromFacts works them out from the names and the log.
RoomFacts RaceRoom::facts() const
{
    RoomFacts facts{roomName, boardNumber,  chosen,   opened,   current, creatorNumber,
                    joins,    startInstant, closedAt, nextRoom, {},      events.all()};
    facts.racers.reserve(seated.size());
    for (const Racer &racer : seated)
        facts.racers.push_back(
            {racer.number, racer.name, racer.tokenHash, racer.ready, racer.left, racer.game.turns()});
    return facts;
}

std::optional<RaceRoom> RaceRoom::fromFacts(const RoomFacts &facts)
{
    RaceRoom room;
    room.roomName = facts.name;
    room.boardNumber = facts.board;
    room.chosen = facts.chosenBoard;
    room.opened = facts.openedAt;
    room.current = facts.state;
    room.creatorNumber = facts.creator;
    room.joins = facts.joins;
    room.startInstant = facts.startAt;
    room.closedAt = facts.closedAt;
    room.nextRoom = facts.next;
    if (!room.events.restore(facts.events))
        return std::nullopt;
    // An open room has no start yet and an expired one never got one. The others need it, as
    // advance reads the start instant of a countdown and the end of a running race without
    // checking that they are there.
    if (facts.state != RoomState::open && facts.state != RoomState::expired && !facts.startAt)
        return std::nullopt;
    for (const RoomFacts::Seat &seat : facts.racers) {
        Racer racer{seat.number, seat.name, namefolding::fold(seat.name), seat.tokenHash,
                    seat.ready,  seat.left, RacerGame(facts.board)};
        // Each word is played again where it was played; the game must
        // come out as it was stored, or the facts are not a room's.
        for (const StoredTurn &stored : seat.turns) {
            if (!facts.startAt)
                return std::nullopt;
            // The same rule as in turn; timed from any other instant, a word might not come out
            // equal to the stored one.
            const Millis previous = racer.game.turns().empty() ? *facts.startAt : racer.game.turns().back().arrivedAt;
            auto played = racer.game.play(stored.turn, stored.arrivedAt, previous);
            const auto *again = std::get_if<StoredTurn>(&played);
            if (!again || *again != stored)
                return std::nullopt;
        }
        room.seated.push_back(std::move(racer));
    }
    // Comes last because it needs both the restored log and all the seats.
    room.replayAway();
    return room;
}

} // namespace race
