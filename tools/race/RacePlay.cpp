#include "RacePlay.h"

#include "GameRecord.h"
#include "RaceClient.h"
#include "RaceFollower.h"
#include "RaceText.h"
#include "RaceTokens.h"
#include "RaceBounds.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace raceclient {

namespace {

using Clock = std::chrono::steady_clock;

// The longest a racer waits for anything the room does: an open room
// expires within 30 minutes and a race ends within 30 minutes of its start.
constexpr auto longestWait = std::chrono::minutes(31);

std::optional<GameRecord> loadRecord(const std::string &given, std::string &why)
{
    const GameRecordReading reading = readGameRecord(given);
    if (reading.record)
        return reading.record;
    std::ifstream file(given, std::ios::binary);
    if (!file) {
        why = "\"" + given + "\" is neither a game record (" + reading.error + ") nor a file holding one";
        return std::nullopt;
    }
    std::string text(gameRecordMaxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const GameRecordReading fromFile = readGameRecord(text);
    if (!fromFile.record)
        why = "the record in " + given + ": " + fromFile.error;
    return fromFile.record;
}

// What the stream's thread tells the racing one.
struct Shared {
    std::mutex lock;
    std::condition_variable changed;
    race::RoomSnapshot room;
    bool seen = false;
    std::optional<Clock::time_point> start; // the race's start on this machine's clock
    std::optional<FollowResult> ended;
    std::atomic<bool> stop{false};

    // Waits until `ready` holds (true), the stream ends or `deadline` passes (false).
    template <class Ready>
    bool waitFor(Ready ready, Clock::time_point deadline)
    {
        std::unique_lock guard(lock);
        while (!ready()) {
            if (ended || Clock::now() >= deadline)
                return false;
            changed.wait_until(guard, std::min(deadline, Clock::now() + std::chrono::milliseconds(500)));
        }
        return true;
    }
};

// The seconds to wait before sending a word: as the options say, or as long
// as the word took in the record.
std::chrono::milliseconds paceOf(const RaceOptions &options, const RecordedTurn &turn)
{
    const double seconds = options.pace
                               ? *options.pace
                               : std::clamp(race::secondsPerWord - turn.secondsLeft, 0, race::secondsPerWord) * 1.0;
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// A word sent until a reply comes: a line that fails or a server error is
// worth sending the same form again (its seq makes that safe), and so is a
// word that came a moment before the server's start; anything else is final.
Outcome<race::TurnReply> sendTurn(RaceClient &client, const std::string &room, const std::string &token,
                                  const race::TurnForm &form)
{
    int failures = 0;
    int early = 0;
    while (true) {
        auto outcome = client.turn(room, token, form);
        const auto *refusal = std::get_if<Refusal>(&outcome);
        if (!refusal)
            return outcome;
        if ((refusal->status == 0 || refusal->status >= 500) && ++failures < 6) {
            std::this_thread::sleep_for(std::chrono::seconds(failures));
            continue;
        }
        if (refusal->code == "not_started" && ++early < 50) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        return outcome;
    }
}

std::string replyLine(const race::TurnReply &reply)
{
    return "word " + std::to_string(reply.seq) + " " + reply.word + " " + std::to_string(reply.score) + " points, "
           + std::to_string(reply.seconds) + " s left, clock " + (reply.checked ? "checked" : "unchecked") + ", total "
           + std::to_string(reply.total) + (reply.repeated ? " (sent before)" : "");
}

class Racer {
public:
    Racer(const RaceOptions &options, WebTransport &transport, std::ostream &out, std::ostream &err)
        : options(options), transport(transport), client(transport, options.server), out(out), err(err)
    {
    }

    ~Racer()
    {
        shared.stop = true;
        if (streaming.joinable())
            streaming.join();
    }

    int run(const std::string &given, const std::optional<std::string> &token)
    {
        std::string why;
        const auto record = loadRecord(*options.record, why);
        if (!record) {
            err << "quarnelsolo-race: " << why << "\n";
            return 2;
        }
        if (record->turns.empty()) {
            err << "quarnelsolo-race: the record has no words to send\n";
            return 2;
        }
        if (!enter(given, token, *record))
            return 1;
        follow();
        if (!getGoing() || !awaitStart(*record))
            return 1;
        if (!race(*record))
            return 1;
        if (!shared.waitFor([this] { return shared.ended.has_value(); }, Clock::now() + longestWait)
            || shared.ended->end != FollowEnd::closed) {
            err << "quarnelsolo-race: the race's end did not come: " << endedWhy() << "\n";
            return 1;
        }
        const std::lock_guard guard(shared.lock);
        out << "finished\n" << standingsText(shared.room) << std::flush;
        return 0;
    }

private:
    // Opens the room, joins it or takes up the racer the token file names.
    bool enter(const std::string &given, const std::optional<std::string> &token, const GameRecord &record)
    {
        if (token) {
            const auto outcome = client.state(given, token);
            if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
                err << refusalLine("state", *refusal, options.server);
                return false;
            }
            const auto &snapshot = std::get<race::RoomSnapshot>(outcome);
            room = given;
            secret = *token;
            racer = snapshot.you.value_or(0);
            out << "racing in " << room << " as racer " << racer << std::endl;
            return true;
        }
        const auto outcome = options.create
                                 ? client.open(race::OpenForm{*options.name, options.board.value_or(record.board)})
                                 : client.join(given, race::JoinForm{*options.name});
        if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
            err << refusalLine(options.create ? "create" : "join", *refusal, options.server);
            return false;
        }
        const auto &ticket = std::get<race::Ticket>(outcome);
        room = ticket.room;
        secret = ticket.token;
        racer = ticket.racer;
        if (options.create)
            out << ticket.room << "\n" << ticket.link << "\n" << ticket.page << "\n";
        out << "racing in " << room << " as racer " << racer << std::endl;
        std::string why;
        if (options.tokenFile && !writeTokenFile(*options.tokenFile, secret, why)) {
            err << "quarnelsolo-race: " << why << "\n";
            return false;
        }
        return true;
    }

    void follow()
    {
        FollowSetup setup;
        setup.url = client.eventsUrl(room);
        setup.token = secret;
        streaming = std::thread([this, setup] {
            RaceFollower follower(transport, setup);
            const FollowResult result = follower.run(
                [this](const race::StreamMessage &, const race::RaceEvent &event, const race::RoomSnapshot &snapshot) {
                    const std::lock_guard guard(shared.lock);
                    shared.room = snapshot;
                    shared.seen = true;
                    // The start by this machine's clock: what remained by the
                    // server's when the event left it, from when it came.
                    if (event.kind == race::EventKind::started)
                        shared.start = Clock::now() + std::chrono::milliseconds(event.startAt - event.serverTime);
                    else if (event.kind == race::EventKind::snapshot && snapshot.startAt)
                        shared.start =
                            Clock::now() + std::chrono::milliseconds(*snapshot.startAt - snapshot.serverTime);
                    shared.changed.notify_all();
                },
                [this] { return !shared.stop.load(); });
            const std::lock_guard guard(shared.lock);
            shared.ended = result;
            shared.changed.notify_all();
        });
    }

    std::string endedWhy()
    {
        const std::lock_guard guard(shared.lock);
        if (!shared.ended)
            return "nothing came in time";
        if (shared.ended->end == FollowEnd::closed)
            return "the room closed (" + std::string(race::stateName(shared.room.state)) + ")";
        return shared.ended->why;
    }

    // Says ready, or (the creator with --start-when) starts the room once
    // enough racers are in.
    bool getGoing()
    {
        if (!options.startWhen) {
            const auto outcome = client.act(room, "ready", secret);
            const auto *refusal = std::get_if<Refusal>(&outcome);
            if (refusal && refusal->code != "not_open") {
                err << refusalLine("ready", *refusal, options.server);
                return false;
            }
            return true;
        }
        // Racing alone needs the creator ready: a room with one racer starts
        // only when that racer is.
        if (*options.startWhen == 1) {
            const auto outcome = client.act(room, "ready", secret);
            if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
                err << refusalLine("ready", *refusal, options.server);
                return false;
            }
        }
        const auto enough = [this] {
            const auto racers = std::ranges::count_if(shared.room.racers, [](const auto &each) { return !each.left; });
            return shared.start.has_value() || (shared.seen && racers >= *options.startWhen);
        };
        if (!shared.waitFor(enough, Clock::now() + longestWait)) {
            err << "quarnelsolo-race: " << *options.startWhen << " racers did not come: " << endedWhy() << "\n";
            return false;
        }
        {
            const std::lock_guard guard(shared.lock);
            if (shared.start)
                return true;
        }
        const auto outcome = client.act(room, "start", secret);
        if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
            err << refusalLine("start", *refusal, options.server);
            return false;
        }
        return true;
    }

    bool awaitStart(const GameRecord &record)
    {
        if (!shared.waitFor([this] { return shared.start.has_value(); }, Clock::now() + longestWait)) {
            err << "quarnelsolo-race: the race did not start: " << endedWhy() << "\n";
            return false;
        }
        const std::lock_guard guard(shared.lock);
        const std::uint32_t board = shared.room.board.value_or(0);
        out << "started on board " << board << std::endl;
        if (board != record.board) {
            err << "quarnelsolo-race: the room deals board " << board << ", but the record is of board " << record.board
                << "\n";
            return false;
        }
        return true;
    }

    bool race(const GameRecord &record)
    {
        Clock::time_point last;
        {
            const std::lock_guard guard(shared.lock);
            last = *shared.start;
        }
        bool done = false;
        for (std::size_t i = 0; i < record.turns.size() && !done; ++i) {
            std::this_thread::sleep_until(last + paceOf(options, record.turns[i]));
            const race::TurnForm form{racer, static_cast<int>(i + 1), record.turns[i]};
            const auto outcome = sendTurn(client, room, secret, form);
            last = Clock::now();
            if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
                err << refusalLine("word " + std::to_string(i + 1), *refusal, options.server);
                return false;
            }
            const auto &reply = std::get<race::TurnReply>(outcome);
            out << replyLine(reply) << std::endl;
            done = reply.done;
        }
        if (!done) {
            // A record of fewer than ten words: leaving keeps them and lets
            // the race end without waiting out its time.
            const auto outcome = client.act(room, "leave", secret);
            if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
                err << refusalLine("leave", *refusal, options.server);
                return false;
            }
            out << "left after " << record.turns.size() << " words" << std::endl;
        }
        return true;
    }

    const RaceOptions &options;
    WebTransport &transport;
    RaceClient client;
    std::ostream &out;
    std::ostream &err;
    std::string room;
    std::string secret;
    int racer = 0;
    Shared shared;
    std::thread streaming;
};

} // namespace

int play(const RaceOptions &options, const std::string &room, const std::optional<std::string> &token,
         WebTransport &transport, std::ostream &out, std::ostream &err)
{
    Racer racer(options, transport, out, err);
    return racer.run(room, token);
}

} // namespace raceclient
