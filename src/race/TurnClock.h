#pragma once
// The time check of a racer's word (docs/formats/race.md, "The time
// check"): a word accepted with s seconds left took at least 25 - s seconds,
// so s may be at most 25 less the seconds the server saw pass since the
// racer's previous word (or the start), with 2 seconds allowed for the
// network. A word past that still counts; its clock is only unchecked.

#include "RaceBounds.h"

namespace race {

// Whether a word claiming `secondsLeft` that arrived `elapsed` milliseconds
// after the racer's previous word (or the start) keeps to the server's clock.
// The word's clock stops at 0, so a word that took longer than 25 seconds
// may claim the allowance and no more.
constexpr bool clockChecked(int secondsLeft, Millis elapsed)
{
    const Millis clockAtArrival = Millis{secondsPerWord} * 1000 - elapsed;
    return Millis{secondsLeft} * 1000 <= (clockAtArrival > 0 ? clockAtArrival : 0) + networkAllowanceMillis;
}

} // namespace race
