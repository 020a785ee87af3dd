#include "RacerLines.h"

std::vector<RacerLines::Seat> RacerLines::due(race::Millis now) const
{
    std::vector<Seat> seats;
    for (const auto &[seat, since] : goneSince)
        if (now - since >= race::awayAfterMillis)
            seats.push_back(seat);
    return seats;
}
