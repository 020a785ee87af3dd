#include "RacerLines.h"

void RacerLines::heard(const std::string &room, int racer, race::Millis now)
{
    if (const auto watched = goneSince.find({room, racer}); watched != goneSince.end())
        watched->second = now;
}

std::vector<RacerLines::Seat> RacerLines::due(race::Millis now) const
{
    std::vector<Seat> seats;
    for (const auto &[seat, since] : goneSince)
        if (now - since >= race::awayAfterMillis)
            seats.push_back(seat);
    return seats;
}
