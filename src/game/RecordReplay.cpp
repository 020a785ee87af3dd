/*
 * Deals a board from its number and plays recorded turns on it: tiles are taken column by column,
 * the clock is run down, and the word is submitted. All turns share one state, so they must come
 * in the order they were played. A turn is counted only once its word is accepted; a refusal
 * returns its reason at once.
 */
#include "RecordReplay.h"

#include "Tiles.h"

namespace {

// The number seeds the letter draws, so the same number gives the same sequence of draws in each
// replay.
GameState startedOn(std::uint32_t board)
{
    GameState game(seededOutcomes(board));
    game.start(board);
    return game;
}

// Lets the word's clock run from its 25 seconds down to `secondsLeft`.
void runClockTo(GameState &game, int secondsLeft)
{
    // For 10 seconds left n runs from 10 to 24, which is 15 ticks; for 25 there are none.
    for (int n = secondsLeft; n < GameClock::secondsPerWord; ++n)
        game.tick();
}

} // namespace

RecordReplay::RecordReplay(std::uint32_t board, WordCheck isWord) : state(startedOn(board)), isWord(std::move(isWord))
{
}

std::optional<std::string> RecordReplay::play(const RecordedTurn &turn)
{
    const std::string name = "turn " + std::to_string(played + 1);
    if (!state.playing())
        return name + ": the game was over after " + std::to_string(Scoresheet::wordsPerGame) + " words";
    for (const int column : turn.columns) {
        // Looked up afresh for each tile, so a column named twice gives the tile uncovered by the
        // first take.
        const auto top = state.board().freeTop(column);
        if (!top)
            return name + ": column " + std::to_string(column) + " has no free top tile";
        state.take(*top);
    }
    if (state.lettercount() < GameState::shortestWord)
        return name + ": a word has three letters or more, this one " + std::to_string(state.lettercount());
    // Checked before the clock runs: a negative value would ask for more than 25 ticks, and one
    // above 25 for none.
    if (turn.secondsLeft < 0 || turn.secondsLeft > GameClock::secondsPerWord)
        return name + ": " + std::to_string(turn.secondsLeft) + " seconds left, but a word's clock starts at "
               + std::to_string(GameClock::secondsPerWord);
    runClockTo(state, turn.secondsLeft);
    // Spelled before submit, so the refusal can name the word whatever submit does to the line.
    const std::string word = capitals(state.wordline().spell().value_or(SpelledWord{}).word);
    if (state.submit(isWord).outcome != SubmitOutcome::accepted)
        return name + ": " + word + " is not in the word list";
    ++played;
    return std::nullopt;
}

std::optional<std::string> RecordReplay::unfinished() const
{
    if (!state.playing())
        return std::nullopt;
    return "the record ends after " + std::to_string(played) + " words; a game has "
           + std::to_string(Scoresheet::wordsPerGame);
}
