#include "RaceJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <type_traits>

namespace race {

namespace {

// Keys keep the order they are written in, the order the protocol page shows.
using Json = nlohmann::ordered_json;

std::string dump(const Json &object)
{
    // Names are checked UTF-8 before they are stored; any other byte is
    // replaced rather than let a reply fail.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Value>
Json orNull(const std::optional<Value> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

// The JSON object `text` holds, or a discarded value.
Json parseObject(std::string_view text)
{
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object())
        return Json(Json::value_t::discarded);
    return parsed;
}

// A field's value as `Value`. Numbers must be whole and fit: the library
// would turn 1.5 into 1 and 1e300 into anything at all.
template <typename Value>
Value valueOf(const Json &field)
{
    if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, std::string>) {
        return field.get<Value>(); // refuses any other type
    } else {
        static_assert(std::is_integral_v<Value>);
        using Limits = std::numeric_limits<Value>;
        if (field.is_number_unsigned()) {
            const auto value = field.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(Limits::max()))
                throw std::out_of_range("a number too large");
            return static_cast<Value>(value);
        }
        if (field.is_number_integer()) {
            const auto value = field.get<std::int64_t>();
            if (value < static_cast<std::int64_t>(Limits::min())
                || (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max())))
                throw std::out_of_range("a number out of range");
            return static_cast<Value>(value);
        }
        throw std::invalid_argument("not a whole number");
    }
}

template <typename Value>
void need(const Json &object, const char *key, Value &out)
{
    out = valueOf<Value>(object.at(key));
}

template <typename Value>
void mayHave(const Json &object, const char *key, std::optional<Value> &out)
{
    const auto field = object.find(key);
    if (field == object.end() || field->is_null())
        out.reset();
    else
        out = valueOf<Value>(*field);
}

RoomState needState(const Json &object)
{
    const auto state = stateFromName(valueOf<std::string>(object.at("state")));
    if (!state)
        throw std::out_of_range("state");
    return *state;
}

// Runs `read` and gives its value, or nothing when the text is not the
// message: not JSON, not an object, a field missing or of the wrong type.
template <typename Read>
auto guarded(std::string_view text, Read read) -> std::optional<decltype(read(Json()))>
{
    const Json object = parseObject(text);
    if (object.is_discarded())
        return std::nullopt;
    try {
        return read(object);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

Json turnJson(const TurnShown &turn)
{
    Json out{{"seq", turn.seq}, {"seconds", turn.seconds}, {"checked", turn.checked}};
    if (turn.word)
        out["word"] = *turn.word;
    if (turn.score)
        out["score"] = *turn.score;
    if (turn.turn)
        out["turn"] = *turn.turn;
    return out;
}

TurnShown turnFrom(const Json &object)
{
    TurnShown turn;
    need(object, "seq", turn.seq);
    need(object, "seconds", turn.seconds);
    need(object, "checked", turn.checked);
    mayHave(object, "word", turn.word);
    mayHave(object, "score", turn.score);
    mayHave(object, "turn", turn.turn);
    return turn;
}

Json racersJson(const std::vector<RacerShown> &racers)
{
    Json list = Json::array();
    for (const RacerShown &racer : racers) {
        Json turns = Json::array();
        for (const TurnShown &turn : racer.turns)
            turns.push_back(turnJson(turn));
        list.push_back(Json{{"racer", racer.racer},
                            {"name", racer.name},
                            {"ready", racer.ready},
                            {"left", racer.left},
                            {"away", racer.away},
                            {"done", racer.done},
                            {"place", racer.place},
                            {"total", racer.total},
                            {"words", racer.words},
                            {"turns", std::move(turns)}});
    }
    return list;
}

std::vector<RacerShown> racersFrom(const Json &list)
{
    std::vector<RacerShown> racers;
    for (const Json &object : list) {
        RacerShown racer;
        need(object, "racer", racer.racer);
        need(object, "name", racer.name);
        need(object, "ready", racer.ready);
        need(object, "left", racer.left);
        // A server from before away marks sends none: nobody is away.
        if (object.contains("away"))
            need(object, "away", racer.away);
        need(object, "done", racer.done);
        need(object, "place", racer.place);
        need(object, "total", racer.total);
        need(object, "words", racer.words);
        for (const Json &turn : object.at("turns"))
            racer.turns.push_back(turnFrom(turn));
        racers.push_back(std::move(racer));
    }
    return racers;
}

Json snapshotJson(const RoomSnapshot &snapshot)
{
    return Json{{"room", snapshot.room},
                {"version", snapshot.version},
                {"state", stateName(snapshot.state)},
                {"board", orNull(snapshot.board)},
                {"chosenBoard", snapshot.chosenBoard},
                {"creator", snapshot.creator},
                {"you", orNull(snapshot.you)},
                {"openedAt", snapshot.openedAt},
                {"startAt", orNull(snapshot.startAt)},
                {"endsBy", orNull(snapshot.endsBy)},
                {"expiresAt", orNull(snapshot.expiresAt)},
                {"finishedAt", orNull(snapshot.finishedAt)},
                {"next", orNull(snapshot.next)},
                {"racers", racersJson(snapshot.racers)},
                {"serverTime", snapshot.serverTime}};
}

RoomSnapshot snapshotFrom(const Json &object)
{
    RoomSnapshot snapshot;
    need(object, "room", snapshot.room);
    need(object, "version", snapshot.version);
    snapshot.state = needState(object);
    mayHave(object, "board", snapshot.board);
    need(object, "chosenBoard", snapshot.chosenBoard);
    need(object, "creator", snapshot.creator);
    mayHave(object, "you", snapshot.you);
    need(object, "openedAt", snapshot.openedAt);
    mayHave(object, "startAt", snapshot.startAt);
    mayHave(object, "endsBy", snapshot.endsBy);
    mayHave(object, "expiresAt", snapshot.expiresAt);
    mayHave(object, "finishedAt", snapshot.finishedAt);
    mayHave(object, "next", snapshot.next);
    snapshot.racers = racersFrom(object.at("racers"));
    need(object, "serverTime", snapshot.serverTime);
    return snapshot;
}

} // namespace

std::string toJson(const Ticket &ticket)
{
    return dump(Json{{"room", ticket.room},
                     {"link", ticket.link},
                     {"page", ticket.page},
                     {"racer", ticket.racer},
                     {"token", ticket.token},
                     {"state", stateName(ticket.state)},
                     {"version", ticket.version},
                     {"serverTime", ticket.serverTime}});
}

std::string toJson(const TurnReply &reply)
{
    return dump(Json{{"racer", reply.racer},
                     {"seq", reply.seq},
                     {"word", reply.word},
                     {"score", reply.score},
                     {"seconds", reply.seconds},
                     {"checked", reply.checked},
                     {"total", reply.total},
                     {"words", reply.words},
                     {"done", reply.done},
                     {"repeated", reply.repeated},
                     {"version", reply.version},
                     {"serverTime", reply.serverTime}});
}

std::string toJson(const ErrorReply &reply)
{
    return dump(Json{
        {"error", errorName(reply.error.code)}, {"message", reply.error.message}, {"serverTime", reply.serverTime}});
}

std::string toJson(const RoomSnapshot &snapshot)
{
    return dump(snapshotJson(snapshot));
}

std::string eventDataJson(const RaceEvent &event)
{
    Json data = Json::object();
    switch (event.kind) {
    case EventKind::snapshot:
        return event.snapshot ? dump(snapshotJson(*event.snapshot)) : "{}";
    case EventKind::joined:
        data = Json{{"racer", event.racer}, {"name", event.name}};
        break;
    case EventKind::ready:
    case EventKind::away:
    case EventKind::back:
        data = Json{{"racer", event.racer}};
        break;
    case EventKind::left:
        data = Json{{"racer", event.racer}, {"creator", event.creator}};
        break;
    case EventKind::started:
        data = Json{{"board", orNull(event.board)}, {"startAt", event.startAt}, {"endsBy", event.endsBy}};
        break;
    case EventKind::turn:
        data = Json{{"racer", event.racer}};
        if (event.turn) {
            const Json turn = turnJson(*event.turn);
            for (const auto &field : turn.items())
                data[field.key()] = field.value();
        }
        data["total"] = event.total;
        data["words"] = event.words;
        data["done"] = event.done;
        break;
    case EventKind::finished:
        data = Json{{"at", event.at}, {"why", event.why}, {"racers", racersJson(event.racers)}};
        break;
    case EventKind::expired:
        data = Json{{"at", event.at}, {"why", event.why}};
        break;
    case EventKind::rematch:
        data = Json{{"next", event.next}};
        break;
    }
    data["serverTime"] = event.serverTime;
    return dump(data);
}

std::optional<Ticket> ticketFromJson(std::string_view text)
{
    return guarded(text, [](const Json &object) {
        Ticket ticket;
        need(object, "room", ticket.room);
        need(object, "link", ticket.link);
        need(object, "page", ticket.page);
        need(object, "racer", ticket.racer);
        need(object, "token", ticket.token);
        ticket.state = needState(object);
        need(object, "version", ticket.version);
        need(object, "serverTime", ticket.serverTime);
        return ticket;
    });
}

std::optional<TurnReply> turnReplyFromJson(std::string_view text)
{
    return guarded(text, [](const Json &object) {
        TurnReply reply;
        need(object, "racer", reply.racer);
        need(object, "seq", reply.seq);
        need(object, "word", reply.word);
        need(object, "score", reply.score);
        need(object, "seconds", reply.seconds);
        need(object, "checked", reply.checked);
        need(object, "total", reply.total);
        need(object, "words", reply.words);
        need(object, "done", reply.done);
        need(object, "repeated", reply.repeated);
        need(object, "version", reply.version);
        need(object, "serverTime", reply.serverTime);
        return reply;
    });
}

std::optional<ErrorReply> errorReplyFromJson(std::string_view text)
{
    const auto reply = guarded(text, [](const Json &object) {
        const auto code = errorFromName(valueOf<std::string>(object.at("error")));
        ErrorReply reply{RaceError{code.value_or(ErrorCode::badForm), valueOf<std::string>(object.at("message"))}, 0};
        need(object, "serverTime", reply.serverTime);
        return std::make_pair(code.has_value(), reply);
    });
    if (!reply || !reply->first)
        return std::nullopt;
    return reply->second;
}

std::optional<RoomSnapshot> snapshotFromJson(std::string_view text)
{
    return guarded(text, [](const Json &object) { return snapshotFrom(object); });
}

std::optional<RaceEvent> eventFromJson(std::string_view name, std::uint64_t id, std::string_view data)
{
    const auto kind = eventFromName(name);
    if (!kind)
        return std::nullopt;
    return guarded(data, [&](const Json &object) {
        RaceEvent event;
        event.id = id;
        event.kind = *kind;
        switch (*kind) {
        case EventKind::snapshot:
            event.snapshot = snapshotFrom(object);
            event.serverTime = event.snapshot->serverTime;
            return event;
        case EventKind::joined:
            need(object, "racer", event.racer);
            need(object, "name", event.name);
            break;
        case EventKind::ready:
        case EventKind::away:
        case EventKind::back:
            need(object, "racer", event.racer);
            break;
        case EventKind::left:
            need(object, "racer", event.racer);
            need(object, "creator", event.creator);
            break;
        case EventKind::started:
            mayHave(object, "board", event.board);
            need(object, "startAt", event.startAt);
            need(object, "endsBy", event.endsBy);
            break;
        case EventKind::turn:
            need(object, "racer", event.racer);
            if (object.contains("seq"))
                event.turn = turnFrom(object);
            need(object, "total", event.total);
            need(object, "words", event.words);
            need(object, "done", event.done);
            break;
        case EventKind::finished:
            need(object, "at", event.at);
            need(object, "why", event.why);
            event.racers = racersFrom(object.at("racers"));
            break;
        case EventKind::expired:
            need(object, "at", event.at);
            need(object, "why", event.why);
            break;
        case EventKind::rematch:
            need(object, "next", event.next);
            break;
        }
        need(object, "serverTime", event.serverTime);
        return event;
    });
}

} // namespace race
