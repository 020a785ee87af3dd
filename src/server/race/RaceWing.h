#pragma once
// The live races on one server (docs/formats/race.md): every route of the
// protocol over the rooms of one RaceHall. One lock is held around the hall
// for each request; every change is then sent to the room's open event
// streams, each reader seeing what it may. A thread of the wing brings the
// rooms up to the clock a few times a second (the countdown's end, the time
// bounds, forgetting old rooms) and sends what that changed.
//
// With a ledger the rooms are shared by every server of its database
// (SharedRooms): a change is committed before its reply or any stream
// hears of it, and a second thread listens for the other servers' commits
// and sends the rooms' streams what they added. The hall's lock is let go
// while a request's change is committed; its rooms are busy meanwhile, and
// other requests for them wait, so that each room takes one change at a
// time while the others go on.

#include "FinishedGame.h"
#include "HttpExchange.h"
#include "HttpRoute.h"
#include "RaceBounds.h"
#include "RaceHall.h"
#include "RaceReaders.h"
#include "RacerLines.h"
#include "RandomSource.h"
#include "RateLimiter.h"
#include "SharedRooms.h"
#include "StreamBounds.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct RaceWingConfig {
    // The service base address, ending in "/": the rooms' pages are under it.
    std::string base = "http://127.0.0.1:8080/";
    // Milliseconds of Unix time; tests turn it. Empty: the system clock.
    std::function<race::Millis()> clock;
    // Names, tokens and fresh boards. Empty: the system's cryptographic source.
    race::RandomSource random;
    // Race requests per client a minute, and those naming no room; 0: no limit.
    int perMinute = race::requestsPerMinute;
    int noRoomPerMinute = race::noRoomRequestsPerMinute;
    // How often the wing's own thread brings the rooms up to the clock.
    std::chrono::milliseconds sweepEvery{250};
    // Told of every racer's whole game: each time a turn's reply says its
    // tenth word is stored (a resent one too), once the hall's lock is let
    // go, on the request's thread. It must not block for long nor throw;
    // empty: finished games are kept nowhere but in their rooms.
    std::function<void(race::FinishedGame)> finished;
    // Where the rooms are shared with other servers; null: in memory only.
    // It must outlive the wing.
    RoomLedger *ledger = nullptr;
};

class RaceWing {
public:
    explicit RaceWing(RaceWingConfig config = {});
    // Stops the thread. The daemon serving the wing must be gone first: its
    // streams' end callbacks reach into the wing.
    ~RaceWing();
    RaceWing(const RaceWing &) = delete;
    RaceWing &operator=(const RaceWing &) = delete;

    // Whether the path is the wing's.
    static bool serves(std::string_view path);
    // What a path of the wing takes (HttpDaemon::Router).
    static HttpRoute routeOf(std::string_view path);
    // One request of the wing to its reply; on any worker.
    HttpReply handle(const HttpRequest &request);

    // What the thread does: brings every room up to the clock and sends
    // the streams what that changed. Tests call it to see it happen now.
    void sweep();

    // Whether the hall still keeps room `name` (live, finished or expired).
    bool keeps(const std::string &name);
    // The streams open on room `name` here: what a test waits on to know
    // that the wing saw one end.
    std::size_t streams(const std::string &name);

    // The service base address from now on: a server told to listen on any
    // free port learns its address only once it has bound it.
    void setBase(std::string base);

private:
    struct Call; // one request under way
    HttpReply serve(Call &call);
    HttpReply openRoom(Call &call);
    HttpReply join(Call &call);
    HttpReply act(Call &call);
    HttpReply turn(Call &call);
    HttpReply rematch(Call &call);
    HttpReply state(Call &call);
    HttpReply events(Call &call);
    HttpReply page(Call &call);
    HttpReply dispatch(Call &call);
    HttpReply committed(Call &call);
    race::RaceRoom *roomOf(Call &call);
    void waitUntilFree(Call &call, const std::vector<std::string> &names);
    void fanOut(const std::string &room, race::Millis now);
    void sweepLocked(race::Millis now);
    void markLinesDown(race::Millis now);
    void markLinesBack(race::RaceRoom &room);
    void run();
    void listen();
    void catchUpAll();

    RaceWingConfig config;
    RateLimiter requests;
    RateLimiter missing;

    std::mutex lock; // the hall, the seats and the readers
    race::RaceHall hall;
    SharedRooms rooms{hall, config.ledger};
    race::StreamSeats seats;
    RaceReaders readers;
    RacerLines lines;

    static constexpr race::Millis fullSweepMillis = 1000;
    race::Millis lastFullSweep = 0;

    std::condition_variable wake;
    std::condition_variable roomFreed; // a room's commit ended
    bool stopping = false;
    std::thread timer;
    std::thread listener; // with a ledger only
};
