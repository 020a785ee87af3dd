#pragma once
// One racer's game in a room: the words it sent, each replayed on the
// room's board as the game's own rules play it, with what it scored and
// whether its clock kept to the server's.

#include "GameRecord.h"
#include "RaceBounds.h"
#include "RecordReplay.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace race {

struct StoredTurn {
    int seq = 0;       // 1..10
    RecordedTurn turn; // the takes and the seconds as sent
    std::string word;  // capitals
    int score = 0;
    bool checked = false;
    Millis arrivedAt = 0;
    int totalAfter = 0; // the racer's total with this word
    friend bool operator==(const StoredTurn &, const StoredTurn &) = default;
};

class RacerGame {
public:
    explicit RacerGame(std::uint32_t board);

    // Plays `turn` as the next word, arrived at `arrivedAt`; `previous` is
    // when the racer's previous word arrived, or the start for the first.
    // The stored word, or the replay's reason it cannot be played ("turn 4:
    // column 7 has no free top tile"); a refused word changes nothing.
    std::variant<StoredTurn, std::string> play(const RecordedTurn &turn, Millis arrivedAt, Millis previous);

    const std::vector<StoredTurn> &turns() const { return stored; }
    int words() const { return static_cast<int>(stored.size()); }
    int total() const { return stored.empty() ? 0 : stored.back().totalAfter; }
    bool done() const { return words() >= wordsPerRacer; }

private:
    RecordReplay replay;
    std::vector<StoredTurn> stored;
};

} // namespace race
