#pragma once
// Replies held back for a while before they leave, their connections idle
// and no worker held: a client refused for asking too often hears so only
// after a pause, so that a client asking from many connections at once
// spends its own time waiting rather than the server's time answering.
//
// One thread releases each held reply at its time. Once closing() is
// called every held reply goes at once, and any held after that too, so a
// stop never waits for a pause.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class ReplyHold {
public:
    using Clock = std::chrono::steady_clock;

    ReplyHold();
    // Releases whatever is held, then stops the thread.
    ~ReplyHold();
    ReplyHold(const ReplyHold &) = delete;
    ReplyHold &operator=(const ReplyHold &) = delete;

    // Calls `release` (which sends the reply on) at `until`, on the hold's
    // thread; at once when closing.
    void hold(Clock::time_point until, std::function<void()> release);
    // Releases everything now, and from now on holds nothing.
    void closing();

private:
    void run();

    std::mutex lock;
    std::condition_variable changed;
    std::multimap<Clock::time_point, std::function<void()>> held;
    bool closed = false;
    bool stopping = false;
    std::thread releaser;
};
