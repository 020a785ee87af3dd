#include "RacerGame.h"

#include "Scoring.h"
#include "TurnClock.h"
#include "builtinwordlist.h"

namespace race {

namespace {

bool inWordList(const std::string &word)
{
    return builtInListHolds(capitals(word));
}

} // namespace

RacerGame::RacerGame(std::uint32_t board) : replay(board, inWordList) {}

std::variant<StoredTurn, std::string> RacerGame::play(const RecordedTurn &turn, Millis arrivedAt, Millis previous)
{
    RecordReplay next = replay; // a refused word may have taken tiles; the game goes on from before it
    if (auto flaw = next.play(turn))
        return *flaw;
    replay = std::move(next);
    const PlayedTurn &played = replay.game().playedTurns().back();
    StoredTurn word{words() + 1,
                    turn,
                    played.word,
                    played.score,
                    clockChecked(turn.secondsLeft, arrivedAt - previous),
                    arrivedAt,
                    total() + played.score};
    stored.push_back(word);
    return word;
}

} // namespace race
