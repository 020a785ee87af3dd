#pragma once
// The race's standings: a racer's place is 1 + the racers with a higher
// total, so equal totals share a place. Racers stay in order of number; a
// reader sorts by place to show a table.

#include "RaceMessages.h"

#include <vector>

namespace race {

// Sets every racer's place from the totals as given (a spectator's are the
// totals it is shown).
void placeRacers(std::vector<RacerShown> &racers);

} // namespace race
