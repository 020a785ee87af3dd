#include "FollowWorker.h"

#include "LoadedNetwork.h"
#include "NetworkModule.h"
#include "RaceClient.h"

namespace racing {

namespace {

// Passes the follower's streams through and tells of the line as it goes:
// live at the first bytes of a served stream, dropped when one ends.
class WatchedTransport : public WebTransport {
public:
    WatchedTransport(WebTransport &inner, std::function<void(LineStep, bool)> told)
        : inner(inner), told(std::move(told))
    {
    }

    WebReply exchange(const WebRequest &request) override { return inner.exchange(request); }

    WebReply stream(const WebRequest &request, std::chrono::milliseconds idle,
                    const std::function<bool(std::string_view)> &onBytes,
                    const std::function<bool()> &keepGoing) override
    {
        if (dropped)
            told(LineStep::reconnecting, true);
        bool served = false;
        const bool afterDrop = dropped;
        WebReply reply = inner.stream(
            request, idle,
            [&](std::string_view bytes) {
                if (!served) {
                    served = true;
                    told(LineStep::live, afterDrop);
                }
                return onBytes(bytes);
            },
            keepGoing);
        dropped = true;
        return reply;
    }

private:
    WebTransport &inner;
    std::function<void(LineStep, bool)> told;
    bool dropped = false;
};

} // namespace

FollowWorker::FollowWorker(std::string base, SessionBounds bounds, Hooks hooks)
    : base(std::move(base)), bounds(bounds), hooks(std::move(hooks))
{
    thread.reset(QThread::create([this] { work(); }));
    thread->start();
}

FollowWorker::~FollowWorker()
{
    close();
}

void FollowWorker::follow(std::uint64_t next, const std::optional<RaceSeat> &seat)
{
    const std::scoped_lock held(lock);
    target = seat;
    generation = next;
    fresh = true;
    wake.notify_all();
}

void FollowWorker::close()
{
    {
        const std::scoped_lock held(lock);
        if (!thread)
            return;
        closing = true;
        wake.notify_all();
    }
    thread->wait();
    thread.reset();
}

void FollowWorker::work()
{
    const std::unique_ptr<WebTransport> transport = networkParts().raceTransport([this] { return !closing.load(); });
    raceclient::RaceClient addresses(*transport, base);
    while (true) {
        RaceSeat seat;
        std::uint64_t mine = 0;
        {
            std::unique_lock held(lock);
            wake.wait(held, [this] { return closing.load() || (fresh && target); });
            if (closing)
                return;
            seat = *target;
            mine = generation;
            fresh = false;
        }
        raceclient::FollowSetup setup;
        setup.url = addresses.eventsUrl(seat.room);
        setup.token = seat.token;
        setup.maxFailures = bounds.reconnectsWithoutEvent;
        setup.firstWait = bounds.firstReconnect;
        setup.longestWait = bounds.longestReconnect;
        setup.idle = bounds.streamIdle;
        WatchedTransport watched(*transport, [&](LineStep step, bool afterDrop) { hooks.line(mine, step, afterDrop); });
        raceclient::RaceFollower follower(watched, setup);
        hooks.line(mine, LineStep::connecting, false);
        const auto keepGoing = [&] { return !closing.load() && generation.load() == mine; };
        const raceclient::FollowResult result =
            follower.run([&](const race::StreamMessage &, const race::RaceEvent &event,
                             const race::RoomSnapshot &room) { hooks.event(mine, event, room, steadyMillis()); },
                         keepGoing);
        if (result.end != raceclient::FollowEnd::stopped)
            hooks.ended(mine, result);
    }
}

} // namespace racing
