#pragma once
// Whose line is down, as this server sees it (docs/formats/race.md, "Away
// and back"): a racer is watched from the moment their last stream on this
// server ends, or a word of theirs arrives with no stream of theirs here,
// and is due to be marked away once `awayAfterMillis` pass with no stream
// of theirs here again and no word from them. Only the server that last
// heard from a racer watches them, so a server that never saw the racer
// never calls them away. Not locked: the wing calls it
// under the lock it holds for the rooms.

#include "RaceBounds.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class RacerLines {
public:
    using Seat = std::pair<std::string, int>; // room, racer

    // A stream of the racer is open here: not watched any more.
    void opened(const std::string &room, int racer) { goneSince.erase({room, racer}); }
    // The racer's last stream here ended at `now`, or a word of theirs came
    // with no stream here open: the wait starts again from `now`.
    void closed(const std::string &room, int racer, race::Millis now) { goneSince[{room, racer}] = now; }
    // Stops watching the racer: marked, or past marking.
    void forget(const Seat &seat) { goneSince.erase(seat); }

    // The racers watched long enough by `now` to be marked away.
    std::vector<Seat> due(race::Millis now) const;

private:
    std::map<Seat, race::Millis> goneSince;
};
