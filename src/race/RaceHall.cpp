#include "RaceHall.h"

#include "RacerToken.h"
#include "RoomName.h"

#include <algorithm>
#include <vector>

namespace race {

namespace {

// Fresh names collide once in about 59 million draws per room in play; a
// few draws more are plenty.
constexpr int nameDraws = 8;

RaceError noRoom()
{
    return RaceError{ErrorCode::noRoom, "there is no room of that name"};
}

} // namespace

RaceHall::RaceHall(RandomSource random, std::string base) : random(std::move(random)), base(std::move(base)) {}

int RaceHall::liveRooms() const
{
    int live = 0;
    for (const auto &[name, room] : byName)
        live += room.live() ? 1 : 0;
    return live;
}

Ticket RaceHall::ticketFor(const RaceRoom &room, int racer, Millis now) const
{
    const Racer *seat = room.racer(racer);
    return Ticket{room.name(),
                  raceLink(room.name()),
                  racePage(base, room.name()),
                  racer,
                  seat ? seat->token : "",
                  room.state(),
                  room.log().latest(),
                  now};
}

std::variant<RaceRoom *, RaceError> RaceHall::openRoom(const std::string &creator, std::optional<std::uint32_t> board,
                                                       Millis now)
{
    sweep(now);
    if (liveRooms() >= maxLiveRooms)
        return RaceError{ErrorCode::serverFull, "this server has as many races as it takes; try again later"};
    for (int draw = 0; draw < nameDraws; ++draw) {
        std::string name = makeRoomName(random);
        if (byName.contains(name))
            continue;
        const std::uint32_t dealt = board ? *board : random();
        auto placed =
            byName.emplace(name, RaceRoom(name, dealt, board.has_value(), creator, makeRacerToken(random), now));
        return &placed.first->second;
    }
    return RaceError{ErrorCode::serverFull, "no free room name was found; try again"};
}

std::variant<Ticket, RaceError> RaceHall::open(const OpenForm &form, Millis now)
{
    auto opened = openRoom(form.name, form.board, now);
    if (auto *refusal = std::get_if<RaceError>(&opened))
        return *refusal;
    return ticketFor(*std::get<RaceRoom *>(opened), 1, now);
}

std::variant<Ticket, RaceError> RaceHall::join(std::string_view room, const JoinForm &form, Millis now)
{
    RaceRoom *found = find(room, now);
    if (!found)
        return noRoom();
    auto joined = found->join(form.name, makeRacerToken(random), now);
    if (auto *refusal = std::get_if<RaceError>(&joined))
        return *refusal;
    return ticketFor(*found, std::get<int>(joined), now);
}

std::variant<RaceHall::Rematch, RaceError> RaceHall::rematch(std::string_view room, std::string_view token, Millis now)
{
    RaceRoom *finished = find(room, now);
    if (!finished)
        return noRoom();
    const Racer *racer = finished->racerOf(token);
    if (!racer)
        return wrongToken();
    if (finished->state() != RoomState::finished)
        return RaceError{ErrorCode::notFinished, "a rematch follows a finished race"};
    const int number = racer->number;
    const std::string name = racer->name;
    const auto closed = [](std::string message) { return RaceError{ErrorCode::rematchClosed, std::move(message)}; };

    if (!finished->next()) {
        auto opened = openRoom(name, std::nullopt, now);
        if (auto *refusal = std::get_if<RaceError>(&opened))
            return *refusal;
        RaceRoom &next = *std::get<RaceRoom *>(opened);
        finished = find(room, now); // opening swept the rooms; this one may have been forgotten
        if (!finished)
            return noRoom();
        finished->offerNext(next.name(), now);
        finished->takeRematchSeat(number, 1);
        return Rematch{ticketFor(next, 1, now), true};
    }
    RaceRoom *next = find(*finished->next(), now);
    if (!next)
        return closed("the rematch room is gone");
    if (const auto seat = finished->rematchSeat(number); seat && next->racer(*seat))
        return Rematch{ticketFor(*next, *seat, now), false};
    auto joined = next->join(name, makeRacerToken(random), now);
    if (auto *refusal = std::get_if<RaceError>(&joined))
        return closed("the rematch room does not take you: " + refusal->message);
    finished->takeRematchSeat(number, std::get<int>(joined));
    return Rematch{ticketFor(*next, std::get<int>(joined), now), false};
}

RaceRoom *RaceHall::find(std::string_view room, Millis now)
{
    const auto name = readRoomName(room);
    if (!name)
        return nullptr;
    const auto found = byName.find(*name);
    if (found == byName.end())
        return nullptr;
    found->second.advance(now);
    return &found->second;
}

void RaceHall::sweep(Millis now)
{
    for (auto it = byName.begin(); it != byName.end();) {
        RaceRoom &room = it->second;
        room.advance(now);
        const bool forgotten = !room.live() && room.finishedAt() && now >= *room.finishedAt() + keptMillis;
        it = forgotten ? byName.erase(it) : std::next(it);
    }
    forgetOldestPastBound();
}

void RaceHall::forgetOldestPastBound()
{
    const auto isClosed = [](const RaceRoom &room) { return !room.live() && room.finishedAt().has_value(); };
    const auto count =
        std::count_if(byName.begin(), byName.end(), [&](const auto &entry) { return isClosed(entry.second); });
    if (static_cast<std::size_t>(count) <= maxKeptRooms)
        return;
    std::vector<std::pair<Millis, std::string>> closed;
    closed.reserve(static_cast<std::size_t>(count));
    for (const auto &[name, room] : byName)
        if (isClosed(room))
            closed.emplace_back(*room.finishedAt(), name);
    const auto surplus = static_cast<std::ptrdiff_t>(closed.size() - maxKeptRooms);
    std::nth_element(closed.begin(), closed.begin() + surplus - 1, closed.end());
    for (auto it = closed.begin(); it != closed.begin() + surplus; ++it)
        byName.erase(it->second);
}

} // namespace race
