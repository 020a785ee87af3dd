#include "RaceWing.h"

#include "Ascii.h"
#include "Decimal.h"
#include "EventStream.h"
#include "FormBody.h"
#include "FinishedGame.h"
#include "RaceForms.h"
#include "RaceJson.h"
#include "RacePage.h"
#include "RacePaths.h"
#include "RaceReplies.h"
#include "RacerToken.h"
#include "RequestTarget.h"
#include "RoomName.h"
#include "ScoreStore.h"

#include <sys/random.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

using race::ErrorCode;
using race::Millis;
using race::RaceError;
using racepaths::Route;

namespace {

Millis systemMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::uint32_t systemRandom()
{
    std::uint32_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        throw std::runtime_error("the system's random source failed");
    return value;
}

RaceError refused(ErrorCode code, std::string message)
{
    return RaceError{code, std::move(message)};
}

// How often one request tries again after other servers moved its room
// first: each loss means the room moved on, so a few are plenty.
constexpr int commitAttempts = 4;

// How long the listener waits for notices before it looks whether the wing
// is stopping, and its pauses after the database stopped answering.
constexpr std::chrono::milliseconds noticeWait{250};
constexpr std::chrono::milliseconds firstListenPause{250};
constexpr std::chrono::milliseconds longestListenPause{5000};

HttpReply unavailable(Millis now)
{
    return racereplies::refusal(refused(ErrorCode::unavailable, "the races' database did not answer; try again"), now);
}

HttpStreamLimits streamLimits()
{
    HttpStreamLimits limits;
    limits.maxBytes = race::streamMaxBytes;
    limits.maxDuration =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(race::streamLifeMillis));
    limits.heartbeat = std::chrono::milliseconds(race::heartbeatMillis);
    return limits;
}

// Whether the body may be read as a form: an empty body is an empty form
// whatever it is labelled; any other is a form only when it says so.
bool formLabelled(const HttpRequest &request)
{
    if (request.body.empty())
        return true;
    std::string_view type = request.header("Content-Type");
    type = type.substr(0, type.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t'))
        type.remove_suffix(1);
    return ascii::lower(type) == "application/x-www-form-urlencoded";
}

} // namespace

struct RaceWing::Call {
    const HttpRequest &request;
    Millis now;
    racepaths::Target target;
    std::string token;     // the bearer token, where the route needs or was given one
    race::FormFields form; // the body, read
    race::RaceRoom *room = nullptr;
    std::vector<race::FinishedGame> finished;      // racers' whole games, to be handed on
    std::vector<std::string> touched;              // the rooms the request changed, by name
    std::unique_lock<std::mutex> *guard = nullptr; // the hall's lock, held
};

RaceWing::RaceWing(RaceWingConfig given)
    : config(std::move(given)), requests(config.perMinute), missing(config.noRoomPerMinute),
      hall(config.random ? config.random : race::RandomSource(systemRandom), config.base)
{
    if (!config.clock)
        config.clock = systemMillis;
    timer = std::thread([this] { run(); });
    if (config.ledger)
        listener = std::thread([this] { listen(); });
}

RaceWing::~RaceWing()
{
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    timer.join();
    if (listener.joinable())
        listener.join();
}

bool RaceWing::serves(std::string_view path)
{
    return racepaths::underRace(path);
}

HttpRoute RaceWing::routeOf(std::string_view path)
{
    return racepaths::routeOf(path, &racereplies::layerRefusal);
}

HttpReply RaceWing::handle(const HttpRequest &request)
{
    Call call{request, config.clock(), racepaths::read(requesttarget::path(request.target)), {}, {}, nullptr, {},
              {},      nullptr};
    HttpReply reply = serve(call);
    racereplies::neverCached(reply);
    return reply;
}

HttpReply RaceWing::serve(Call &call)
{
    const Route route = call.target.route;
    if (route == Route::script || route == Route::style)
        return page(call);
    const auto refuse = [&call](ErrorCode code, std::string message) {
        return racereplies::refusal(refused(code, std::move(message)), call.now);
    };
    const std::int64_t seconds = call.now / 1000;
    if (!requests.allow(call.request.client, seconds))
        return refuse(ErrorCode::rateLimited, "too many race requests from your address; try again in a minute");
    if (route == Route::unknown)
        return refuse(ErrorCode::notFound, "there is no race route here");
    // Past the bound on names of no room, a client hears nothing of any
    // name, so that guessing on tells it nothing.
    if (racepaths::namesRoom(route) && missing.spent(call.request.client, seconds))
        return refuse(ErrorCode::rateLimited, "too many requests naming no room from your address; try again in a "
                                              "minute");

    const bool racer = route == Route::ready || route == Route::start || route == Route::turn || route == Route::leave
                       || route == Route::rematch;
    const std::string_view authorization = call.request.header("Authorization");
    // A reader's token counts on state and events only; the page is a
    // spectator's whoever asks, and opening or joining acts for nobody yet.
    const bool reads = route == Route::state || route == Route::events;
    if (racer || (reads && !authorization.empty())) {
        const auto token = race::bearerToken(authorization);
        if (!token)
            return refuse(ErrorCode::tokenMissing, "a racer's request carries Authorization: Bearer and the racer's "
                                                   "token");
        call.token = *token;
    }
    if (racepaths::takesPost(route)) {
        const auto fields = formLabelled(call.request) ? race::readFormBody(call.request.body) : std::nullopt;
        if (!fields)
            return refuse(ErrorCode::badForm, formLabelled(call.request)
                                                  ? "the body has a % not followed by two hexadecimal digits"
                                                  : "the body is not application/x-www-form-urlencoded");
        call.form = *fields;
    }

    HttpReply reply = [&] {
        std::unique_lock guard(lock);
        call.guard = &guard;
        return committed(call);
    }();
    // Out of the lock: whoever keeps finished games may take its time
    // without holding up the hall.
    if (config.finished)
        for (race::FinishedGame &game : call.finished)
            config.finished(std::move(game));
    return reply;
}

HttpReply RaceWing::dispatch(Call &call)
{
    switch (call.target.route) {
    case Route::open:
        return openRoom(call);
    case Route::join:
        return join(call);
    case Route::turn:
        return turn(call);
    case Route::rematch:
        return rematch(call);
    case Route::state:
        return state(call);
    case Route::events:
        return events(call);
    case Route::page:
        return page(call);
    default:
        return act(call);
    }
}

// The request's reply once what it changed is committed: a change that
// another server beat is made again on the room as that server left it.
// Only then do the rooms' streams hear of it.
HttpReply RaceWing::committed(Call &call)
{
    for (int attempt = 1;; ++attempt) {
        call.room = nullptr;
        call.touched.clear();
        call.finished.clear();
        HttpReply reply;
        try {
            reply = dispatch(call);
            // A refusal stands only if the room it was made on is the
            // database's: else it is asked again of the room as it is.
            if (reply.status >= 400 && reply.status < 500 && rooms.shared() && attempt < commitAttempts) {
                bool moved = false;
                for (const std::string &name : call.touched)
                    moved = rooms.refresh(name) || moved;
                if (moved)
                    continue;
            }
        } catch (const StoreError &) {
            return unavailable(call.now);
        }
        const SharedRooms::Pending pending = rooms.prepare(call.touched);
        SharedRooms::Settled settled = SharedRooms::Settled::committed;
        if (!pending.writes.empty()) {
            call.guard->unlock();
            settled = rooms.commit(pending);
            call.guard->lock();
            settled = rooms.finish(pending, settled);
            roomFreed.notify_all();
        }
        switch (settled) {
        case SharedRooms::Settled::committed:
            // The clock may have moved a room on while its change was out:
            // that goes to the ledger too before any stream hears of it.
            if (rooms.settle(call.touched) == SharedRooms::Settled::committed)
                for (const std::string &name : call.touched)
                    fanOut(name, call.now);
            return reply;
        case SharedRooms::Settled::lost:
            if (attempt < commitAttempts)
                continue;
            return unavailable(call.now);
        case SharedRooms::Settled::failed:
            return unavailable(call.now);
        }
    }
}

void RaceWing::fanOut(const std::string &name, Millis now)
{
    if (race::RaceRoom *room = hall.held(name))
        readers.fanOut(*room, now);
}

// Waits, letting the hall's lock go meanwhile, until no room of `names`
// has a change out to the database.
void RaceWing::waitUntilFree(Call &call, const std::vector<std::string> &names)
{
    roomFreed.wait(*call.guard, [&] {
        return std::none_of(names.begin(), names.end(), [this](const std::string &name) { return rooms.busy(name); });
    });
}

// The room the call names, brought up to its time, with what the time alone
// changed committed, so that the request starts from the room as the log
// has it; a miss is counted against the client's bound on names of no
// room. Throws StoreError.
race::RaceRoom *RaceWing::roomOf(Call &call)
{
    const auto name = race::readRoomName(call.target.room);
    bool takenOver = false;
    if (name && rooms.shared() && !hall.held(*name)) {
        // Read with the hall's lock let go: a name this server has not seen
        // costs the other rooms nothing.
        std::optional<LedgerRoom> stored;
        call.guard->unlock();
        try {
            stored = rooms.fetch(*name);
        } catch (...) {
            call.guard->lock();
            throw;
        }
        call.guard->lock();
        takenOver = rooms.takeIn(*name, stored);
    }
    if (name)
        waitUntilFree(call, {*name});
    call.room = name ? hall.find(*name, call.now) : nullptr;
    // A room taken over from another server may hold whole games that
    // server acknowledged but was stopped before it stored: they are
    // handed on again, and the keeper stores each once.
    if (call.room && takenOver)
        for (const race::Racer &racer : call.room->racers())
            if (racer.game.done())
                if (auto game = race::finishedGame(*call.room, racer.number))
                    call.finished.push_back(std::move(*game));
    for (int attempt = 1; call.room; ++attempt) {
        const std::vector<std::string> name{call.room->name()};
        const SharedRooms::Settled settled = rooms.settle(name);
        if (settled == SharedRooms::Settled::committed) {
            fanOut(name.front(), call.now);
            call.touched = name;
            return call.room;
        }
        if (settled == SharedRooms::Settled::failed || attempt == commitAttempts)
            throw StoreError("the race room could not be brought up to the clock");
        call.room = rooms.find(name.front(), call.now);
    }
    missing.allow(call.request.client, call.now / 1000);
    return nullptr;
}

namespace {

HttpReply noRoom(Millis now)
{
    return racereplies::refusal(refused(ErrorCode::noRoom, "there is no room of that name"), now);
}

HttpReply ticketReply(int status, const race::Ticket &ticket)
{
    HttpReply reply = racereplies::json(status, race::toJson(ticket));
    if (status == 201)
        reply.headers.emplace_back("Location", std::string(racepaths::prefix) + "/" + ticket.room);
    return reply;
}

} // namespace

HttpReply RaceWing::openRoom(Call &call)
{
    auto form = race::readOpenForm(call.form);
    if (const auto *refusal = std::get_if<RaceError>(&form))
        return racereplies::refusal(*refusal, call.now);
    auto opened = hall.open(std::get<race::OpenForm>(form), call.now);
    if (const auto *refusal = std::get_if<RaceError>(&opened))
        return racereplies::refusal(*refusal, call.now);
    call.touched.push_back(std::get<race::Ticket>(opened).room);
    return ticketReply(201, std::get<race::Ticket>(opened));
}

HttpReply RaceWing::join(Call &call)
{
    auto form = race::readJoinForm(call.form);
    if (const auto *refusal = std::get_if<RaceError>(&form))
        return racereplies::refusal(*refusal, call.now);
    if (!roomOf(call))
        return noRoom(call.now);
    auto joined = hall.join(call.room->name(), std::get<race::JoinForm>(form), call.now);
    if (const auto *refusal = std::get_if<RaceError>(&joined))
        return racereplies::refusal(*refusal, call.now);
    return ticketReply(200, std::get<race::Ticket>(joined));
}

// Ready, start and leave: the change, then the room as the racer sees it
// (as a spectator, once the racer has left an open room).
HttpReply RaceWing::act(Call &call)
{
    if (!roomOf(call))
        return noRoom(call.now);
    race::RaceRoom &room = *call.room;
    std::optional<RaceError> refusal;
    switch (call.target.route) {
    case Route::ready:
        refusal = room.ready(call.token, call.now);
        break;
    case Route::start:
        refusal = room.start(call.token, call.now);
        break;
    default:
        refusal = room.leave(call.token, call.now);
        break;
    }
    if (refusal)
        return racereplies::refusal(*refusal, call.now);
    const race::Racer *racer = room.racerOf(call.token);
    const race::Viewer viewer{racer ? racer->number : 0};
    return racereplies::json(200, race::toJson(race::snapshotFor(room, viewer, call.now)));
}

HttpReply RaceWing::turn(Call &call)
{
    auto form = race::readTurnForm(call.form);
    if (const auto *refusal = std::get_if<RaceError>(&form))
        return racereplies::refusal(*refusal, call.now);
    if (!roomOf(call))
        return noRoom(call.now);
    auto outcome = call.room->turn(call.token, std::get<race::TurnForm>(form), call.now);
    if (const auto *refusal = std::get_if<RaceError>(&outcome))
        return racereplies::refusal(*refusal, call.now);
    const auto &stored = std::get<race::TurnOutcome>(outcome);
    // A word from a racer with no stream here is the racer heard from:
    // away again if nothing more comes in the wait.
    if (seats.held(call.room->name(), race::Viewer{stored.racer}) == 0)
        lines.closed(call.room->name(), stored.racer, call.now);
    // A resent tenth word is handed on again: the keeper stores a racer's
    // game once, and a second chance helps when the first write failed.
    if (stored.done)
        if (auto game = race::finishedGame(*call.room, stored.racer))
            call.finished.push_back(std::move(*game));
    return racereplies::json(200, race::toJson(race::replyFor(stored, call.now)));
}

HttpReply RaceWing::rematch(Call &call)
{
    if (!roomOf(call))
        return noRoom(call.now);
    const std::string name = call.room->name();
    // The next room must be held to be joined; reading it from the ledger
    // first makes a ticket of this server's as good as one of the server
    // that opened it.
    if (const auto &next = call.room->next()) {
        const std::string nextName = *next;
        waitUntilFree(call, {name, nextName});
        rooms.find(nextName, call.now);
        call.touched.push_back(nextName);
        call.room = hall.held(name);
        if (!call.room)
            return noRoom(call.now);
    }
    auto asked = hall.rematch(name, call.token, call.now);
    if (const auto *refusal = std::get_if<RaceError>(&asked))
        return racereplies::refusal(*refusal, call.now);
    const auto &rematch = std::get<race::RaceHall::Rematch>(asked);
    if (rematch.opened)
        call.touched.push_back(rematch.ticket.room);
    return ticketReply(rematch.opened ? 201 : 200, rematch.ticket);
}

namespace {

// The reader a state or events request is for: a racer of the room by its
// token, a spectator without one; a token that is no racer's is refused.
std::variant<race::Viewer, RaceError> viewerOf(const race::RaceRoom &room, const std::string &token)
{
    if (token.empty())
        return race::Viewer{};
    const race::Racer *racer = room.racerOf(token);
    if (!racer)
        return race::wrongToken();
    return race::Viewer{racer->number};
}

} // namespace

HttpReply RaceWing::state(Call &call)
{
    if (!roomOf(call))
        return noRoom(call.now);
    const auto viewer = viewerOf(*call.room, call.token);
    if (const auto *refusal = std::get_if<RaceError>(&viewer))
        return racereplies::refusal(*refusal, call.now);
    return racereplies::json(200,
                             race::toJson(race::snapshotFor(*call.room, std::get<race::Viewer>(viewer), call.now)));
}

HttpReply RaceWing::events(Call &call)
{
    if (!roomOf(call))
        return noRoom(call.now);
    std::optional<std::uint64_t> lastEventId;
    if (const std::string_view last = call.request.header("Last-Event-ID"); !last.empty())
        lastEventId = decimal::parse<std::uint64_t>(last, decimal::Sign::refused);
    // A reader resuming past what this server holds saw the room on another
    // server a moment ago: the room is read again rather than the reader
    // sent a snapshot it need not have.
    if (const std::string name = call.room->name();
        lastEventId && *lastEventId > call.room->log().latest() && rooms.catchUp(name, *lastEventId))
        call.room = hall.held(name); // as committed: the clock's changes come after
    if (!call.room)
        return noRoom(call.now);
    race::RaceRoom &room = *call.room;
    const auto seen = viewerOf(room, call.token);
    if (const auto *refusal = std::get_if<RaceError>(&seen))
        return racereplies::refusal(*refusal, call.now);
    const race::Viewer viewer = std::get<race::Viewer>(seen);
    if (call.request.method == "HEAD") {
        HttpReply head;
        head.contentType = "text/event-stream";
        return head;
    }
    if (auto refusal = seats.admit(room.name(), viewer)) {
        HttpReply reply = racereplies::refusal(*refusal, call.now);
        if (refusal->code == ErrorCode::serverFull) // a stream's seat frees sooner than a room's
            for (auto &[header, value] : reply.headers)
                if (header == "Retry-After")
                    value = "10";
        return reply;
    }
    HttpReply reply = HttpReply::eventStream(streamLimits());
    HttpStream &stream = *reply.stream;
    stream.push(race::streamPreamble());
    for (const race::RaceEvent &event : race::streamOpening(room, viewer, lastEventId, call.now))
        stream.push(race::streamFrame(event));
    const std::string name = room.name();
    const std::uint64_t id = readers.add(name, reply.stream, viewer, room.log().latest());
    if (!viewer.spectator())
        lines.opened(name, viewer.racer);
    stream.onEnd([this, name, id, viewer](HttpStream::End) {
        const std::lock_guard guard(lock);
        readers.remove(name, id);
        seats.release(name, viewer);
        if (!viewer.spectator() && seats.held(name, viewer) == 0)
            lines.closed(name, viewer.racer, config.clock());
    });
    return reply;
}

namespace {

HttpReply pageFile(std::string_view body, const char *type)
{
    HttpReply reply;
    reply.contentType = type;
    reply.body = std::string(body);
    reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
    return reply;
}

} // namespace

// The page's files need no lock and no room; the page itself is the room
// as a spectator sees it.
HttpReply RaceWing::page(Call &call)
{
    if (call.target.route == Route::script)
        return pageFile(racepage::script, "text/javascript; charset=utf-8");
    if (call.target.route == Route::style)
        return pageFile(racepage::style, "text/css; charset=utf-8");
    if (!roomOf(call))
        return noRoom(call.now);
    HttpReply reply =
        pageFile(racepage::render(race::snapshotFor(*call.room, race::Viewer{}, call.now)), "text/html; charset=utf-8");
    reply.headers.emplace_back("Content-Security-Policy", std::string(racepage::contentSecurityPolicy));
    reply.headers.emplace_back("Referrer-Policy", "no-referrer");
    return reply;
}

void RaceWing::sweep()
{
    const std::lock_guard guard(lock);
    lastFullSweep = std::numeric_limits<Millis>::min() / 2;
    sweepLocked(config.clock());
}

void RaceWing::sweepLocked(Millis now)
{
    // Every room, kept or live, once a second, as the rooms' states ask;
    // the rooms being watched at every tick, so that their streams hear of
    // the time's changes soon.
    if (now - lastFullSweep >= fullSweepMillis || now < lastFullSweep) {
        rooms.sweep(now);
        lastFullSweep = now;
    }
    for (const std::string &name : readers.rooms()) {
        if (rooms.busy(name))
            continue; // its commit sends the streams what it changed
        try {
            race::RaceRoom *room = rooms.find(name, now);
            if (room)
                markLinesBack(*room);
            if (room && rooms.settle({name}) != SharedRooms::Settled::committed)
                continue; // the streams hear of it once it is in the log
            if (room)
                readers.fanOut(*room, now);
            else
                readers.closeRoom(name);
        } catch (const StoreError &) {
            // The database is away: the streams wait, and hear of the room
            // once it answers again.
        }
    }
    markLinesDown(now);
}

// A racer with a stream open here is back, whichever server (this one
// before its stream returned, or another) marked them away.
void RaceWing::markLinesBack(race::RaceRoom &room)
{
    std::vector<int> back;
    for (const race::Racer &racer : room.racers())
        if (racer.away && seats.held(room.name(), race::Viewer{racer.number}) > 0)
            back.push_back(racer.number);
    for (const int racer : back)
        room.markBack(racer, config.clock());
}

// The racers whose streams here have been gone long enough are marked away
// in their rooms, each change committed before any stream hears of it.
void RaceWing::markLinesDown(Millis now)
{
    for (const RacerLines::Seat &seat : lines.due(now)) {
        const auto &[name, number] = seat;
        if (rooms.busy(name))
            continue; // asked again at the next tick
        if (!hall.held(name)) {
            lines.forget(seat); // another server has the room now
            continue;
        }
        try {
            race::RaceRoom *room = rooms.find(name, now);
            const race::Racer *racer = room ? room->racer(number) : nullptr;
            if (!racer || racer->left || racer->game.done() || !room->live()) {
                lines.forget(seat);
                continue;
            }
            if (room->state() == race::RoomState::open)
                continue; // marked the moment the countdown begins, if still gone
            room->markAway(number, now);
            if (rooms.settle({name}) != SharedRooms::Settled::committed)
                continue; // tried again at the next tick, on the room as the ledger has it
            lines.forget(seat);
            fanOut(name, now);
        } catch (const StoreError &) {
            // The database is away; the racer stays watched.
        }
    }
}

void RaceWing::run()
{
    std::unique_lock guard(lock);
    while (!stopping) {
        wake.wait_for(guard, config.sweepEvery);
        if (stopping)
            break;
        const Millis now = config.clock();
        sweepLocked(now);
        if (rooms.forgetDue(now)) {
            guard.unlock();
            rooms.forgetOld(now);
            guard.lock();
        }
    }
}

bool RaceWing::keeps(const std::string &name)
{
    const std::lock_guard guard(lock);
    try {
        return rooms.find(name, config.clock()) != nullptr;
    } catch (const StoreError &) {
        return false;
    }
}

// The other servers' commits, heard on a connection of the wing's own: a
// room this server holds that another moved on is read again and its
// streams are sent what it added. Notices sent before the connection
// listened (at the start, or while it was lost) were missed, so every room
// held is then checked against the database.
void RaceWing::listen()
{
    std::unique_ptr<RoomNotices> notices;
    std::chrono::milliseconds pause{0};
    const auto stopped = [this] {
        const std::lock_guard guard(lock);
        return stopping;
    };
    while (!stopped()) {
        if (!notices) {
            try {
                notices = config.ledger->listen();
                pause = std::chrono::milliseconds(0);
                catchUpAll();
            } catch (const StoreError &) {
                notices.reset();
                pause = pause.count() == 0 ? firstListenPause : std::min(pause * 2, longestListenPause);
                std::unique_lock guard(lock);
                wake.wait_for(guard, pause, [this] { return stopping; });
                continue;
            }
        }
        std::vector<LedgerNotice> heard;
        try {
            heard = notices->next(noticeWait);
        } catch (const StoreError &) {
            notices.reset();
            continue;
        }
        const std::lock_guard guard(lock);
        const Millis now = config.clock();
        for (const LedgerNotice &notice : heard) {
            try {
                if (rooms.catchUp(notice.room, notice.version))
                    fanOut(notice.room, now);
            } catch (const StoreError &) {
                // The room is read again when next asked for.
            }
        }
    }
}

void RaceWing::catchUpAll()
{
    std::vector<std::string> held;
    {
        const std::lock_guard guard(lock);
        held = hall.names();
    }
    // A room at a time, so that requests go on between them.
    for (const std::string &name : held) {
        const std::lock_guard guard(lock);
        if (stopping)
            return;
        try {
            if (rooms.refresh(name))
                fanOut(name, config.clock());
        } catch (const StoreError &) {
            return; // the connection is likely gone too; the next one tries again
        }
    }
}

std::size_t RaceWing::streams(const std::string &name)
{
    const std::lock_guard guard(lock);
    return readers.streams(name);
}

void RaceWing::setBase(std::string base)
{
    const std::lock_guard guard(lock);
    hall.setBase(std::move(base));
}
