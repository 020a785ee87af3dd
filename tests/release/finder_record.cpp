// Prints the whole game the record proof's finder plays on a board, each
// word claiming the seconds given, as a game record: a rival's record for
// the end-to-end race, made from the same rules the server replays.
// Usage: finder_record BOARD SECONDS_LEFT
#include "Decimal.h"
#include "GameRecord.h"
#include "RecordProof.h"

#include <iostream>

int main(int argc, char **argv)
{
    const auto board = argc == 3 ? decimal::parse<std::uint32_t>(argv[1]) : std::nullopt;
    const auto seconds = argc == 3 ? decimal::parse<int>(argv[2]) : std::nullopt;
    if (!board || !seconds || *seconds < 0 || *seconds > 25) {
        std::cerr << "usage: finder_record BOARD SECONDS_LEFT (0 to 25)\n";
        return 2;
    }
    GameRecord game = recordproof::finderGame(*board);
    for (RecordedTurn &turn : game.turns)
        turn.secondsLeft = *seconds;
    std::cout << writeGameRecord(game) << "\n";
    return 0;
}
