#include "PostWait.h"

void PostWait::start()
{
    current = State::waiting;
    countdown = ticksAllowed;
    dots = 0;
    failureShown = false;
}

PostWait::Step PostWait::tick()
{
    if (current != State::waiting)
        return {.stopTimer = true};
    --countdown;
    if (++dots > maxDots)
        dots = 1;
    if (countdown <= 0)
        return fail();
    return {};
}

PostWait::Step PostWait::accepted()
{
    // A reply after the failure message still completes the post.
    if (current != State::waiting && current != State::failed)
        return {};
    current = State::posted;
    return {.stopTimer = true, .showList = true};
}

PostWait::Step PostWait::refused()
{
    if (current != State::waiting)
        return {};
    return fail();
}

PostWait::Step PostWait::fail()
{
    current = State::failed;
    Step step{.stopTimer = true};
    step.showFailure = !failureShown;
    failureShown = true;
    return step;
}

std::string PostWait::caption() const
{
    return "Posting Score, Please Wait" + std::string(static_cast<std::size_t>(dots), '.');
}
