// Live races at full house on one server, on loopback: 1,000 rooms of 8
// racers, each racer holding its room's event stream (8,000 streams), and
// turns posted at a steady rate. For each turn it measures the time from
// sending the turn until every one of the room's 7 other racers' streams
// has read its turn event; and it measures the score service beside it
// (posts per second, the list page's latency) without races and with them,
// in the same run. Prints Markdown tables.
//
// The servers are the real one (ScoreServer, its race wing and HTTP layer)
// in this process, each on SQLite in a scratch folder, with the rate limits
// lifted: every client here has the one address 127.0.0.1. One server holds
// the races, a second alike holds none; the service's clients work on each
// in turn, in slices of a second (A B, B A, ...), with the turns paused in
// the slices without races, so that each ratio compares like with like on
// a shared machine whose load keeps changing.
// A plain program, not a Google Benchmark: each figure is one bounded scene,
// not a loop of iterations.
//
// With --through-haproxy every client reaches the servers through a real
// haproxy on loopback (HaproxyFront.h), so that a turn's time includes the
// balancer's two more hops.
//
// Usage: bench_race_streams [--rooms N] [--rate TURNS_PER_S] [--seconds S]
//                           [--repetitions N] [--connections N] [--workers N]
//                           [--socket-threads N] [--through-haproxy]
#include "HaproxyFront.h"
#include "LoopbackClients.h"
#include "GameRecord.h"
#include "OpenScoreStore.h"
#include "RaceForms.h"
#include "RaceJson.h"
#include "RecordProof.h"
#include "ScoreServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using benchclients::connectTo;
using benchclients::raiseDescriptorLimit;

using Clock = std::chrono::steady_clock;

constexpr int racersPerRoom = 8;
// Rooms share a few boards, so that the best-word finder plays each one once.
constexpr int boards = 32;
constexpr std::uint32_t firstBoard = 1000;

struct Settings {
    int rooms = 1000;
    int rate = 400;       // turns a second, steady
    int seconds = 10;     // each measured spell; the service's, on each side
    int repetitions = 10; // pairs of slices the service's spells are cut into
    int connections = 16;
    int workers = 8;
    int socketThreads = HttpLimits{}.socketThreads;
    bool throughHaproxy = false;
};

std::int64_t nowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double millisOf(std::int64_t nanos)
{
    return static_cast<double>(nanos) / 1e6;
}

// The q-quantile of `values`, sorted here.
std::int64_t quantile(std::vector<std::int64_t> &values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

struct Room {
    std::string name;
    std::uint32_t board = 0;
    race::Ticket racers[racersPerRoom];
};

// When each word of each racer was sent, and how far its event has come.
class TurnLedger {
public:
    TurnLedger(int rooms, int words) : words(words), sent(slots(rooms)), reached(slots(rooms)), slowest(slots(rooms)) {}

    void markSent(int room, int racer, int seq) { sent[at(room, racer, seq)].store(nowNanos()); }

    // A stream of `viewer` read racer's word: the delivery's latency.
    void markRead(int room, int viewer, int racer, int seq)
    {
        if (viewer == racer || seq < 1 || seq > words)
            return;
        const std::size_t slot = at(room, racer, seq);
        const std::int64_t began = sent[slot].load();
        if (began == 0)
            return;
        std::int64_t took = nowNanos() - began;
        std::int64_t worst = slowest[slot].load();
        while (took > worst && !slowest[slot].compare_exchange_weak(worst, took)) {
        }
        reached[slot].fetch_add(1);
    }

    // Of the words sent in [from, to): the time until all 7 others read it,
    // and how many did not reach all of them.
    std::vector<std::int64_t> complete(std::int64_t from, std::int64_t to, int &missed) const
    {
        std::vector<std::int64_t> out;
        missed = 0;
        for (std::size_t slot = 0; slot < sent.size(); ++slot) {
            const std::int64_t began = sent[slot].load();
            if (began < from || began >= to || began == 0)
                continue;
            if (reached[slot].load() < racersPerRoom - 1)
                ++missed;
            else
                out.push_back(slowest[slot].load());
        }
        return out;
    }

private:
    std::size_t slots(int rooms) const { return static_cast<std::size_t>(rooms) * racersPerRoom * (words + 1); }
    std::size_t at(int room, int racer, int seq) const
    {
        return (static_cast<std::size_t>(room) * racersPerRoom + static_cast<std::size_t>(racer - 1))
                   * static_cast<std::size_t>(words + 1)
               + static_cast<std::size_t>(seq);
    }

    int words;
    std::vector<std::atomic<std::int64_t>> sent;
    std::vector<std::atomic<int>> reached;
    std::vector<std::atomic<std::int64_t>> slowest;
};

// One racer's stream, as read: what is left of a half-read frame.
struct HeldStream {
    int socket = -1;
    int room = 0;
    int viewer = 0;
    std::string pending;
    bool answered = false;
};

// Finds every turn event in the stream's text so far; the chunked
// encoding's size lines between frames are skipped over, as each frame is
// pushed as one chunk.
void readTurns(HeldStream &stream, TurnLedger &ledger)
{
    static constexpr std::string_view marker = "event: turn\ndata: {\"racer\":";
    std::size_t from = 0;
    for (;;) {
        const std::size_t found = stream.pending.find(marker, from);
        if (found == std::string::npos)
            break;
        const std::size_t end = stream.pending.find('\n', found + marker.size());
        if (end == std::string::npos) {
            from = found;
            stream.pending.erase(0, from);
            return;
        }
        const char *text = stream.pending.c_str() + found + marker.size();
        const int racer = std::atoi(text);
        const char *seqAt = std::strstr(text, "\"seq\":");
        const int seq = seqAt ? std::atoi(seqAt + 6) : 0;
        ledger.markRead(stream.room, stream.viewer, racer, seq);
        from = end;
    }
    // Keep only a tail that may hold the start of a marker.
    if (stream.pending.size() > marker.size())
        stream.pending.erase(0, stream.pending.size() - marker.size());
}

// Holds every racer's stream and reads them on a few threads of epoll.
class StreamHolder {
public:
    StreamHolder(int port, const std::vector<Room> &rooms, TurnLedger &ledger, int threads) : ledger(ledger)
    {
        for (int t = 0; t < threads; ++t)
            polls.push_back(epoll_create1(EPOLL_CLOEXEC));
        streams.resize(rooms.size() * racersPerRoom);
        std::size_t n = 0;
        for (std::size_t r = 0; r < rooms.size(); ++r)
            for (int v = 0; v < racersPerRoom; ++v, ++n) {
                HeldStream &stream = streams[n];
                stream.room = static_cast<int>(r);
                stream.viewer = v + 1;
                stream.socket = connectTo(port);
                if (stream.socket < 0)
                    throw std::runtime_error("a stream could not connect");
                const std::string request = "GET /race/" + rooms[r].name
                                            + "/events HTTP/1.1\r\nHost: bench\r\n"
                                              "Authorization: Bearer "
                                            + rooms[r].racers[v].token + "\r\n\r\n";
                if (::send(stream.socket, request.data(), request.size(), MSG_NOSIGNAL) < 0)
                    throw std::runtime_error("a stream's request could not be sent");
                // A few hundred at a time, so the listener's backlog never overflows.
                awaitHeaders(stream);
                epoll_event watch{};
                watch.events = EPOLLIN;
                watch.data.ptr = &stream;
                epoll_ctl(polls[n % polls.size()], EPOLL_CTL_ADD, stream.socket, &watch);
            }
        for (const int poll : polls)
            readers.emplace_back([this, poll] { read(poll); });
    }

    ~StreamHolder()
    {
        stopping = true;
        for (auto &reader : readers)
            reader.join();
        for (const HeldStream &stream : streams)
            close(stream.socket);
        for (const int poll : polls)
            close(poll);
    }

    std::size_t held() const { return streams.size(); }

private:
    // Waits for the reply's status line, so that a refusal is seen here.
    static void awaitHeaders(HeldStream &stream)
    {
        char buffer[4096];
        while (stream.pending.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::read(stream.socket, buffer, sizeof buffer);
            if (got <= 0)
                throw std::runtime_error("a stream closed before its headers");
            stream.pending.append(buffer, static_cast<std::size_t>(got));
        }
        if (!stream.pending.starts_with("HTTP/1.1 200"))
            throw std::runtime_error("a stream was refused: " + stream.pending.substr(0, stream.pending.find('\r'))
                                     + " " + stream.pending.substr(stream.pending.find("\r\n\r\n") + 4, 200));
        stream.pending.clear();
    }

    void read(int poll)
    {
        char buffer[16384];
        epoll_event ready[256];
        while (!stopping) {
            const int got = epoll_wait(poll, ready, 256, 100);
            for (int i = 0; i < got; ++i) {
                auto &stream = *static_cast<HeldStream *>(ready[i].data.ptr);
                const ssize_t read = ::read(stream.socket, buffer, sizeof buffer);
                if (read <= 0) {
                    epoll_ctl(poll, EPOLL_CTL_DEL, stream.socket, nullptr);
                    ++ended;
                    continue;
                }
                stream.pending.append(buffer, static_cast<std::size_t>(read));
                readTurns(stream, ledger);
            }
        }
    }

    TurnLedger &ledger;
    std::vector<HeldStream> streams;
    std::vector<int> polls;
    std::vector<std::thread> readers;
    std::atomic<bool> stopping{false};

public:
    std::atomic<int> ended{0};
};

httplib::Headers bearer(const std::string &token)
{
    return {{"Authorization", "Bearer " + token}};
}

constexpr const char *formType = "application/x-www-form-urlencoded";

// Opens the rooms, seats their racers and starts their races, on a few threads.
std::vector<Room> openRooms(int port, int count)
{
    std::vector<Room> rooms(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    constexpr int openerThreads = 8;
    std::vector<std::thread> openers;
    openers.reserve(openerThreads);
    for (int t = 0; t < openerThreads; ++t)
        openers.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            for (int r = next++; r < count && !failed; r = next++) {
                Room &room = rooms[static_cast<std::size_t>(r)];
                room.board = firstBoard + static_cast<std::uint32_t>(r % boards);
                auto opened = client.Post("/race", race::writeForm(race::OpenForm{"R1", room.board}), formType);
                auto ticket = opened && opened->status == 201 ? race::ticketFromJson(opened->body) : std::nullopt;
                if (!ticket) {
                    std::cerr << "bench_race_streams: a room was not opened: " << (opened ? opened->body : "no reply")
                              << '\n';
                    failed = true;
                    return;
                }
                room.name = ticket->room;
                room.racers[0] = *ticket;
                for (int v = 2; v <= racersPerRoom; ++v) {
                    auto joined = client.Post("/race/" + room.name + "/join",
                                              race::writeForm(race::JoinForm{"R" + std::to_string(v)}), formType);
                    auto seat = joined && joined->status == 200 ? race::ticketFromJson(joined->body) : std::nullopt;
                    if (!seat) {
                        std::cerr << "bench_race_streams: a racer was not seated: "
                                  << (joined ? joined->body : "no reply") << '\n';
                        failed = true;
                        return;
                    }
                    room.racers[v - 1] = *seat;
                }
            }
        });
    for (auto &opener : openers)
        opener.join();
    if (failed)
        throw std::runtime_error("the rooms could not be opened");
    return rooms;
}

void startRaces(int port, const std::vector<Room> &rooms)
{
    httplib::Client client("127.0.0.1", port);
    for (const Room &room : rooms) {
        auto started = client.Post("/race/" + room.name + "/start", bearer(room.racers[0].token), "", formType);
        if (!started || started->status != 200)
            throw std::runtime_error("a race did not start: " + (started ? started->body : std::string("no reply")));
    }
}

// Posts turns at a steady rate, spread over `threads` connections; turn i
// is room i % rooms, racer (i / rooms) % 8 + 1, word i / (8 rooms) + 1, so
// a racer's words come far apart and every room hears one turn in 8 of its
// racers' turns in turn. It may be paused, so that the score service can be
// measured beside idle streams only; the pace starts afresh at each resume.
class TurnPoster {
public:
    TurnPoster(int port, const std::vector<Room> &rooms, const std::vector<std::vector<RecordedTurn>> &words,
               TurnLedger &ledger, int rate, int threads)
        : gap(1'000'000'000LL / rate),
          count(static_cast<std::int64_t>(rooms.size()) * racersPerRoom * race::wordsPerRacer)
    {
        resume();
        for (int t = 0; t < threads; ++t)
            posters.emplace_back([&, port] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                for (;;) {
                    std::int64_t i = 0;
                    std::int64_t due = 0;
                    {
                        std::unique_lock held(gate);
                        changed.wait(held, [this] { return running || stopping; });
                        if (stopping || next >= count)
                            return;
                        i = next++;
                        due = epochNanos + (i - epochIndex) * gap;
                    }
                    while (nowNanos() < due && !stopping)
                        std::this_thread::sleep_for(
                            std::chrono::nanoseconds(std::min<std::int64_t>(due - nowNanos(), 1'000'000)));
                    // A turn taken just before a pause waits for the resume,
                    // so that no turn is sent while the races are meant idle.
                    {
                        std::unique_lock held(gate);
                        changed.wait(held, [this] { return running || stopping; });
                        if (stopping)
                            return;
                    }
                    const auto roomCount = static_cast<std::int64_t>(rooms.size());
                    const int r = static_cast<int>(i % roomCount);
                    const int racer = static_cast<int>((i / roomCount) % racersPerRoom) + 1;
                    const int seq = static_cast<int>(i / (roomCount * racersPerRoom)) + 1;
                    const Room &room = rooms[static_cast<std::size_t>(r)];
                    const RecordedTurn &turn = words[room.board - firstBoard][static_cast<std::size_t>(seq - 1)];
                    const std::string body = race::writeForm(race::TurnForm{racer, seq, turn});
                    ledger.markSent(r, racer, seq);
                    auto reply = client.Post("/race/" + room.name + "/turn", bearer(room.racers[racer - 1].token), body,
                                             formType);
                    if (!reply || reply->status != 200) {
                        if (refused++ == 0)
                            std::cerr << "bench_race_streams: a turn was refused: "
                                      << (reply ? reply->body : std::string("no reply")) << '\n';
                    } else {
                        ++posted;
                    }
                }
            });
    }

    ~TurnPoster()
    {
        {
            const std::lock_guard held(gate);
            stopping = true;
        }
        changed.notify_all();
        for (auto &poster : posters)
            poster.join();
    }

    void pause()
    {
        const std::lock_guard held(gate);
        running = false;
    }

    void resume()
    {
        {
            const std::lock_guard held(gate);
            running = true;
            epochNanos = nowNanos();
            epochIndex = next;
        }
        changed.notify_all();
    }

    // Turns left to send, so that a run can tell when the races run out.
    std::int64_t left()
    {
        const std::lock_guard held(gate);
        return count - next;
    }

    std::atomic<int> posted{0};
    std::atomic<int> refused{0};

private:
    const std::int64_t gap;
    const std::int64_t count;
    std::mutex gate;
    std::condition_variable changed;
    bool running = false;
    bool stopping = false;
    std::int64_t next = 0;       // the next turn to take
    std::int64_t epochNanos = 0; // the pace counts from here...
    std::int64_t epochIndex = 0; // ...and from this turn
    std::vector<std::thread> posters;
};

using Window = std::pair<std::int64_t, std::int64_t>;

enum class Side { noRaces, races };

// Slice `slice`'s side: pairs of slices, the one without races first in
// every other pair (A B, B A, A B, ...), so that a drift of the machine's
// load weighs on both sides alike.
Side sideOf(int slice)
{
    const bool racesFirst = (slice / 2) % 2 == 1;
    return (slice % 2 == 0) == racesFirst ? Side::races : Side::noRaces;
}

// What a seesaw measured: each slice's span and the times of the requests
// that began and ended within it.
struct Slices {
    std::vector<Window> spans;
    std::vector<std::vector<std::int64_t>> latencies;

    double perSecond(std::size_t slice) const
    {
        const auto [from, to] = spans[slice];
        return static_cast<double>(latencies[slice].size()) / (static_cast<double>(to - from) / 1e9);
    }
};

// The service's clients, `connections` on each server, as
// scripts/bench-server.sh runs wrk, but only one side's at work at a time:
// slices of time go to the server without races and to the one with them
// in turn, so that each pair of slices is a second or so apart on a shared
// machine whose load keeps changing. `entering` is told each slice's side
// before the slice begins.
Slices seesaw(const int (&ports)[2], const Settings &settings, std::chrono::milliseconds slice,
              const std::function<std::string(int client, int n)> &target, const std::function<void(Side)> &entering)
{
    const std::size_t slices = 2 * static_cast<std::size_t>(settings.repetitions);
    const auto connections = static_cast<std::size_t>(settings.connections);
    std::atomic<int> current{-1};
    std::atomic<bool> stopping{false};
    // [client][slice], each client writing only its own.
    std::vector<std::vector<std::vector<std::int64_t>>> taken(2 * connections,
                                                              std::vector<std::vector<std::int64_t>>(slices));
    std::vector<std::thread> clients;
    clients.reserve(2 * connections);
    for (std::size_t c = 0; c < 2 * connections; ++c)
        clients.emplace_back([&, c] {
            const Side side = c < connections ? Side::noRaces : Side::races;
            httplib::Client client("127.0.0.1", ports[side == Side::races ? 1 : 0]);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int n = 0; !stopping;) {
                const int at = current.load();
                if (at < 0 || sideOf(at) != side) {
                    // Asleep until the slice changes: a client polling here
                    // would take the machine from the side at work.
                    current.wait(at);
                    continue;
                }
                const std::int64_t began = nowNanos();
                auto reply = client.Get(target(static_cast<int>(c), n++));
                const std::int64_t took = nowNanos() - began;
                if (reply && reply->status == 200 && current.load() == at)
                    taken[c][static_cast<std::size_t>(at)].push_back(took);
            }
        });
    Slices figures;
    figures.spans.resize(slices);
    figures.latencies.resize(slices);
    for (std::size_t k = 0; k < slices; ++k) {
        entering(sideOf(static_cast<int>(k)));
        figures.spans[k].first = nowNanos();
        current = static_cast<int>(k);
        current.notify_all();
        std::this_thread::sleep_for(slice);
        figures.spans[k].second = nowNanos();
    }
    stopping = true;
    current = -1;
    current.notify_all();
    for (auto &client : clients)
        client.join();
    for (const auto &mine : taken)
        for (std::size_t k = 0; k < slices; ++k)
            figures.latencies[k].insert(figures.latencies[k].end(), mine[k].begin(), mine[k].end());
    return figures;
}

// One repetition's figures: the service beside no races (on a server that
// holds none) and beside the running races, a slice of each.
struct Repetition {
    bool racesFirst = false;
    double postsQuiet = 0;
    double postsRacing = 0;
    double listQuiet = 0;
    double listRacing = 0;
    double postsRatio() const { return postsRacing / postsQuiet; }
    // Above 1 when the list is quicker beside the races: the goal's way round.
    double listRatio() const { return listQuiet / listRacing; }
};

// Every slice of `side`'s requests together: how many a second, and the
// q-quantile of their times in milliseconds.
std::pair<double, double> wholeSide(const Slices &slices, Side side, double q)
{
    std::vector<std::int64_t> all;
    std::int64_t nanos = 0;
    for (std::size_t k = 0; k < slices.spans.size(); ++k)
        if (sideOf(static_cast<int>(k)) == side) {
            all.insert(all.end(), slices.latencies[k].begin(), slices.latencies[k].end());
            nanos += slices.spans[k].second - slices.spans[k].first;
        }
    const double perSecond = static_cast<double>(all.size()) / (static_cast<double>(nanos) / 1e9);
    return {perSecond, millisOf(quantile(all, q))};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A figure's median and spread over the repetitions, as "m (lo to hi)".
std::string summary(const std::vector<Repetition> &runs, double (*figure)(const Repetition &), int decimals)
{
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Repetition &run : runs)
        values.push_back(figure(run));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[128];
    std::snprintf(text, sizeof text, "%.*f (%.*f to %.*f)", decimals, median(values), decimals, *low, decimals, *high);
    return text;
}

void printTurns(const char *label, const TurnLedger &ledger, const std::vector<Window> &windows)
{
    int missed = 0;
    std::vector<std::int64_t> times;
    for (const auto &[from, to] : windows) {
        int missedHere = 0;
        const std::vector<std::int64_t> here = ledger.complete(from, to, missedHere);
        times.insert(times.end(), here.begin(), here.end());
        missed += missedHere;
    }
    const std::size_t count = times.size();
    const double p50 = millisOf(quantile(times, 0.50));
    const double p99 = millisOf(quantile(times, 0.99));
    const double max = times.empty() ? 0 : millisOf(times.back());
    std::printf("| %s | %zu | %d | %.2f ms | %.2f ms | %.2f ms |\n", label, count, missed, p50, p99, max);
}

double loadAverage()
{
    double load = 0;
    if (std::FILE *file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

int wholeArgument(const char *text)
{
    const int value = std::atoi(text);
    if (value <= 0)
        throw std::invalid_argument(std::string("not a positive whole number: ") + text);
    return value;
}

// One score server of the run, on its own SQLite file, with the rate limits
// lifted (every client here is 127.0.0.1), and optionally its own haproxy.
class BenchServer {
public:
    BenchServer(const Settings &settings, const std::filesystem::path &folder, int clients)
    {
        std::filesystem::create_directories(folder);
        store = openScoreStore((folder / "scores.sqlite").string(), settings.workers);
        ScoreServerConfig config;
        config.rateLimit = 0;
        config.workers = settings.workers;
        config.socketThreads = settings.socketThreads;
        config.maxConnections = 12000;
        config.maxPerAddress = 12000;
        config.races.perMinute = 0;
        config.races.noRoomPerMinute = 0;
        server = std::make_unique<ScoreServer>(*store, config);
        const int serverPort = server->bind("127.0.0.1", 0);
        if (serverPort < 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        serving = std::thread([this] { server->run(); });
        if (settings.throughHaproxy)
            front = std::make_unique<benchclients::HaproxyFront>(serverPort, folder, clients);
        port = front ? front->port() : serverPort;
    }

    ~BenchServer()
    {
        front.reset();
        server->stop();
        serving.join();
    }

    BenchServer(const BenchServer &) = delete;
    BenchServer &operator=(const BenchServer &) = delete;

    int port = 0;

private:
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreServer> server;
    std::thread serving;
    std::unique_ptr<benchclients::HaproxyFront> front;
};

const char *metOrNot(double ratio)
{
    return ratio >= 0.9 ? "met" : "not met";
}

constexpr char usage[] = "usage: bench_race_streams [--rooms N] [--rate TURNS_PER_S] [--seconds S] [--repetitions N]\n"
                         "                          [--connections N] [--workers N] [--socket-threads N] "
                         "[--through-haproxy]\n";

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--help" || option == "-h") {
                std::fputs(usage, stdout);
                return 0;
            }
            if (option == "--through-haproxy") {
                settings.throughHaproxy = true;
                continue;
            }
            if (i + 1 >= argc)
                throw std::invalid_argument(option + " needs a value");
            const int value = wholeArgument(argv[++i]);
            if (option == "--rooms")
                settings.rooms = std::min(value, race::maxLiveRooms);
            else if (option == "--rate")
                settings.rate = value;
            else if (option == "--seconds")
                settings.seconds = value;
            else if (option == "--repetitions")
                settings.repetitions = value;
            else if (option == "--connections")
                settings.connections = value;
            else if (option == "--workers")
                settings.workers = value;
            else if (option == "--socket-threads")
                settings.socketThreads = value;
            else
                throw std::invalid_argument("unknown option " + option);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_race_streams: %s\n%s", error.what(), usage);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();

    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("bench_race_streams." + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    int status = 0;
    try {
        // Each board's ten words, as the best-word finder plays them.
        std::vector<std::vector<RecordedTurn>> words;
        words.reserve(static_cast<std::size_t>(boards));
        for (int b = 0; b < boards; ++b)
            words.push_back(recordproof::finderGame(firstBoard + static_cast<std::uint32_t>(b)).turns);
        for (const auto &game : words)
            if (game.size() != race::wordsPerRacer)
                throw std::runtime_error("the finder did not play a whole game on a board");

        // Two servers alike but for the races, so that the service beside no
        // races and beside them can be measured in turns, each slice next to
        // one of the other, rather than minutes apart.
        const int clients = settings.rooms * racersPerRoom + 2 * settings.connections + 64;
        BenchServer quiet(settings, scratch / "no-races", 2 * settings.connections + 64);
        BenchServer racing(settings, scratch / "races", clients);

        std::printf("Load average at the start: %.2f\n\n", loadAverage());
        const auto setupBegun = Clock::now();
        std::vector<Room> rooms = openRooms(racing.port, settings.rooms);
        TurnLedger ledger(settings.rooms, race::wordsPerRacer);
        auto holder = std::make_unique<StreamHolder>(racing.port, rooms, ledger, 4);
        startRaces(racing.port, rooms);
        const double setupSeconds = std::chrono::duration<double>(Clock::now() - setupBegun).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(race::countdownMillis + 500));

        auto poster = std::make_unique<TurnPoster>(racing.port, rooms, words, ledger, settings.rate, 8);
        const std::int64_t aloneBegun = nowNanos();
        std::this_thread::sleep_for(std::chrono::seconds(settings.seconds));
        const std::vector<Window> alone{{aloneBegun, nowNanos()}};

        // Turns go on only in the slices beside the races.
        const int ports[2] = {quiet.port, racing.port};
        const auto slice = std::chrono::milliseconds(1000LL * settings.seconds / settings.repetitions);
        const auto entering = [&poster](Side side) {
            if (side == Side::races)
                poster->resume();
            else
                poster->pause();
        };
        const Slices posts = seesaw(
            ports, settings, slice,
            [](int client, int n) {
                return "/cgi-bin/quarnelsolo.cgi?name=c" + std::to_string(client) + "n" + std::to_string(n)
                       + "&date=1/2/27&score=" + std::to_string(100 + n % 400) + "&word=QUARTZ&wordscore=50";
            },
            entering);
        Slices lists = seesaw(
            ports, settings, slice, [](int, int) { return std::string("/counter/quarnelsolo.shtml"); }, entering);
        const bool ranOut = poster->left() == 0;

        std::vector<Window> beside;
        for (const Slices *slices : {&posts, static_cast<const Slices *>(&lists)})
            for (std::size_t k = 0; k < slices->spans.size(); ++k)
                if (sideOf(static_cast<int>(k)) == Side::races)
                    beside.push_back(slices->spans[k]);
        std::vector<Repetition> runs(static_cast<std::size_t>(settings.repetitions));
        for (std::size_t r = 0; r < runs.size(); ++r) {
            Repetition &run = runs[r];
            run.racesFirst = sideOf(static_cast<int>(2 * r)) == Side::races;
            const std::size_t racingSlice = run.racesFirst ? 2 * r : 2 * r + 1;
            const std::size_t quietSlice = run.racesFirst ? 2 * r + 1 : 2 * r;
            run.postsQuiet = posts.perSecond(quietSlice);
            run.postsRacing = posts.perSecond(racingSlice);
            run.listQuiet = millisOf(quantile(lists.latencies[quietSlice], 0.99));
            run.listRacing = millisOf(quantile(lists.latencies[racingSlice], 0.99));
        }
        poster->pause();
        // Words sent last get a moment to reach their streams.
        const int posted = poster->posted;
        const int refused = poster->refused;
        poster.reset();
        std::this_thread::sleep_for(std::chrono::seconds(1));

        std::printf("%d rooms of %d racers, %zu streams held (set up in %.1f s), turns at %d/s "
                    "(%d stored, %d refused), %d socket threads%s; %d repetitions of a %lld ms slice a side; "
                    "load average at the end: %.2f\n\n",
                    settings.rooms, racersPerRoom, holder->held(), setupSeconds, settings.rate, posted, refused,
                    settings.socketThreads, settings.throughHaproxy ? ", every client through haproxy" : "",
                    settings.repetitions, static_cast<long long>(slice.count()), loadAverage());
        std::printf("| Turns sent | Turns | Not reaching all 7 | p50 | p99 | Max |\n|---|---|---|---|---|---|\n");
        printTurns("alone", ledger, alone);
        printTurns("beside posts and list reads", ledger, beside);
        std::printf("\n| Repetition | First | Posts/s no races | Posts/s %d races | Posts ratio | List p99 no races "
                    "| List p99 races | List ratio |\n|---|---|---|---|---|---|---|---|\n",
                    settings.rooms);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const Repetition &run = runs[r];
            std::printf("| %zu | %s | %.0f | %.0f | %.2f | %.2f ms | %.2f ms | %.2f |\n", r + 1,
                        run.racesFirst ? "races" : "no races", run.postsQuiet, run.postsRacing, run.postsRatio(),
                        run.listQuiet, run.listRacing, run.listRatio());
        }
        const auto postsRatio = [](const Repetition &run) { return run.postsRatio(); };
        const auto listRatio = [](const Repetition &run) { return run.listRatio(); };
        std::vector<double> postsRatios;
        std::vector<double> listRatios;
        for (const Repetition &run : runs) {
            postsRatios.push_back(run.postsRatio());
            listRatios.push_back(run.listRatio());
        }
        std::printf("\nMedians (least to most) over %d repetitions:\n", settings.repetitions);
        std::printf("- posts/s no races %s, with races %s\n",
                    summary(
                        runs, [](const Repetition &run) { return run.postsQuiet; }, 0)
                        .c_str(),
                    summary(
                        runs, [](const Repetition &run) { return run.postsRacing; }, 0)
                        .c_str());
        std::printf("- list p99 no races %s ms, with races %s ms\n",
                    summary(
                        runs, [](const Repetition &run) { return run.listQuiet; }, 2)
                        .c_str(),
                    summary(
                        runs, [](const Repetition &run) { return run.listRacing; }, 2)
                        .c_str());
        const auto [postsQuiet, postsQuietP99] = wholeSide(posts, Side::noRaces, 0.99);
        const auto [postsRacing, postsRacingP99] = wholeSide(posts, Side::races, 0.99);
        const auto [listsQuiet, listQuietP99] = wholeSide(lists, Side::noRaces, 0.99);
        const auto [listsRacing, listRacingP99] = wholeSide(lists, Side::races, 0.99);
        std::printf("- every slice of a side together: posts/s %.0f against %.0f (%.2f), a post's p99 %.2f against "
                    "%.2f ms; list p99 %.2f against %.2f ms (%.2f), list pages/s %.0f against %.0f\n",
                    postsRacing, postsQuiet, postsRacing / postsQuiet, postsRacingP99, postsQuietP99, listRacingP99,
                    listQuietP99, listQuietP99 / listRacingP99, listsRacing, listsQuiet);
        std::printf("- posts with races over without %s: goal at least 0.90, %s\n",
                    summary(runs, postsRatio, 3).c_str(), metOrNot(median(postsRatios)));
        std::printf("- list p99 without races over with %s: goal at least 0.90, %s\n",
                    summary(runs, listRatio, 3).c_str(), metOrNot(median(listRatios)));
        if (ranOut)
            std::printf("\nThe races ran out of turns before the last slice: shorter spells or a lower rate\n");
        if (holder->ended > 0)
            std::printf("\n%d streams ended early\n", holder->ended.load());
        holder.reset();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_race_streams: %s\n", error.what());
        status = 1;
    }
    std::filesystem::remove_all(scratch);
    return status;
}
