#pragma once
// Rooms as a racer's program would be sent them, built from a few plain
// facts, for the race window's and the race strip's tests.

#include "RaceMessages.h"

#include <initializer_list>
#include <string>

namespace raceroom {

inline const std::string name = "amber-otter-482913";
inline const std::string wideName = "WWWWWWWWWWWWWWWW"; // 16 of the widest letter

struct Racer {
    int number = 1;
    std::string name;
    bool ready = false;
    bool left = false;
    int words = 0;
    int total = 0;
    // The words' texts shown (a rival's are hidden while the race runs).
    bool wordsShown = false;
    // The seq of a word whose clock was found wrong, 0 for none.
    int unchecked = 0;
    bool away = false;
};

inline race::RacerShown racer(const Racer &facts)
{
    race::RacerShown shown;
    shown.racer = facts.number;
    shown.name = facts.name;
    shown.ready = facts.ready;
    shown.left = facts.left;
    shown.away = facts.away;
    shown.words = facts.words;
    shown.total = facts.total;
    shown.done = facts.words == race::wordsPerRacer;
    for (int seq = 1; seq <= facts.words; ++seq) {
        race::TurnShown turn;
        turn.seq = seq;
        turn.seconds = 20 - seq;
        turn.checked = seq != facts.unchecked;
        if (facts.wordsShown) {
            turn.word = "WORD" + std::string(1, static_cast<char>('A' + seq - 1));
            turn.score = facts.total / facts.words;
            turn.turn = "1c2-" + std::to_string(turn.seconds);
        }
        shown.turns.push_back(turn);
    }
    return shown;
}

// Places as the server works them out: 1 + the racers with a higher total.
inline race::RoomSnapshot room(race::RoomState state, std::initializer_list<Racer> racers, int creator = 1)
{
    race::RoomSnapshot snapshot;
    snapshot.room = name;
    snapshot.state = state;
    snapshot.creator = creator;
    if (state != race::RoomState::open && state != race::RoomState::expired)
        snapshot.board = 4242;
    for (const Racer &facts : racers)
        snapshot.racers.push_back(racer(facts));
    for (race::RacerShown &shown : snapshot.racers) {
        shown.place = 1;
        for (const race::RacerShown &other : snapshot.racers)
            if (other.total > shown.total)
                ++shown.place;
    }
    return snapshot;
}

} // namespace raceroom
