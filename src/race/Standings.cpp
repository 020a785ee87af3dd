#include "Standings.h"

namespace race {

void placeRacers(std::vector<RacerShown> &racers)
{
    for (RacerShown &each : racers) {
        each.place = 1;
        for (const RacerShown &other : racers)
            if (other.total > each.total)
                ++each.place;
    }
}

} // namespace race
