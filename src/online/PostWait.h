#pragma once
// The wait display of a score post as a small state machine, driven once a
// second by the window's timer (Timer1) and by the post's outcome.
//
//   idle --start--> waiting --reply (2xx)--> posted
//                      |  \--refused / error status / 40th tick--> failed
//   failed --late reply (2xx)--> posted
//
// "Posting Failed." is asked for at most once per post.

#include <string>

class PostWait {
public:
    enum class State { idle, waiting, posted, failed };
    static constexpr int ticksAllowed = 40;
    static constexpr int maxDots = 5;

    // What the window does after an event.
    struct Step {
        bool stopTimer = false;
        bool showFailure = false; // show "Posting Failed." now
        bool showList = false;    // close the game-over panel, load and show the list
    };

    // A new post: 40 ticks, no dots yet.
    void start();
    // One tick of the timer: one tick less, one more dot (1..5, then 1 again).
    Step tick();
    // The server accepted the post (a 2xx reply), in time or late.
    Step accepted();
    // The server refused it or could not be reached.
    Step refused();

    State state() const { return current; }
    int postcountdown() const { return countdown; }
    int postdots() const { return dots; }
    // "Posting Score, Please Wait" and one period per dot.
    std::string caption() const;

private:
    Step fail();

    State current = State::idle;
    int countdown = 0;
    int dots = 0;
    bool failureShown = false;
};
