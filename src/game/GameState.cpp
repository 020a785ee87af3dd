/*
 * Plays the rules of one game on its own data and reports changes as values. start deals a board,
 * take and giveBack move single tiles between the board and the word line, and submit either
 * leaves the turn open or passes the word to accept, which scores it and sets up the next turn.
 * Letters come from one source, so the order of the draws decides the tiles.
 */
#include "GameState.h"

#include "Tiles.h"

#include <stdexcept>
#include <utility>

GameState::GameState(OutcomeSource given) : draws(std::move(given))
{
    if (!draws)
        throw std::invalid_argument("GameState needs a source of letter draws");
}

void GameState::start()
{
    dealtFrom.reset();
    begin();
}

void GameState::start(std::uint32_t board)
{
    dealtFrom = board;
    // This source also serves the later shifts of the game, so the order in which deal and shift
    // draw is part of what a board number means.
    draws = seededOutcomes(board);
    begin();
}

void GameState::begin()
{
    line.emptySlots();
    isPlaying = true;
    deal();
    turns.clear();
    turnBoard = cells;
    sheet = Scoresheet{};
    clock.startWith(GameClock::secondsPerWord);
}

void GameState::clear()
{
    line.emptySlots();
    cells = BoardCells{};
}

void GameState::deal()
{
    cells = BoardCells::dealt([this] { return drawLetter(); });
}

void GameState::shift()
{
    // Going from row 1 down, a cell is copied up before the one below replaces it; the other way
    // would spread row 10 over the whole column.
    for (int c = 1; c <= BoardCells::columns; ++c)
        for (int r = 1; r < BoardCells::rows; ++r)
            cells[c][r] = cells[c][r + 1];
    for (int c = 1; c <= BoardCells::columns; ++c)
        cells[c][BoardCells::rows] = drawLetter();
}

int GameState::drawLetter()
{
    return tileForOutcome(draws());
}

TakeChange GameState::take(Cell cell)
{
    // This comes before the full-line test, so a covered tile is refused silently even when all
    // slots are filled.
    if (!isPlaying || !cells.mayTake(cell))
        return {};
    if (line.full())
        return TakeChange{TakeOutcome::lineFull, 0, {}, noTile, Sound::invalid};
    const int code = cells[cell.column][cell.row];
    const int slot = line.put(cell, code);
    cells[cell.column][cell.row] = noTile;
    return TakeChange{TakeOutcome::taken, slot, cell, code, Sound::puttile};
}

GiveBackChange GameState::giveBack(int slot)
{
    if (!isPlaying || !line.givesBack(slot))
        return {};
    return GiveBackChange{{putBack(slot)}, Sound::clear};
}

GiveBackChange GameState::giveBackAll()
{
    GiveBackChange change;
    line.forgetUncounted();
    // Last first, so a column's lower tiles return before the ones that covered them; the loop
    // ends because putBack lowers lettercount.
    while (line.lettercount != 0)
        change.returned.push_back(putBack(line.lettercount));
    return change;
}

ReturnedTile GameState::putBack(int n)
{
    const ReturnedTile tile = line.takeBack(n);
    if (BoardCells::contains(tile.cell))
        cells[tile.cell.column][tile.cell.row] = tile.code;
    return tile;
}

SubmitChange GameState::submit(const WordCheck &isWord)
{
    SubmitChange change;
    if (!isPlaying)
        return change;
    if (line.lettercount < shortestWord) {
        change.outcome = SubmitOutcome::tooShort;
        change.sound = Sound::invalid;
        return change;
    }
    if (line.lettercount > WordLine::slotCount) {
        change.outcome = SubmitOutcome::overfull;
        change.returned = giveBackAll().returned;
        return change;
    }
    const auto spelled = line.spell();
    if (!spelled) {
        change.outcome = SubmitOutcome::holeInWord;
        return change;
    }
    if (!isWord(spelled->word)) {
        change.outcome = SubmitOutcome::unknownWord;
        change.sound = Sound::invalid;
        return change;
    }
    accept(*spelled, change);
    return change;
}

void GameState::accept(const SpelledWord &spelled, SubmitChange &change)
{
    change.outcome = SubmitOutcome::accepted;
    change.secondsLeft = clock.secondsLeft();
    change.letters = line.lettercount;
    change.score = wordScore(spelled.letterSum, change.secondsLeft, change.letters);
    change.word = capitals(spelled.word);
    // turnBoard still holds the tiles this word took, which cells has lost, and sourceColumns must
    // be read before emptySlots.
    turns.push_back(PlayedTurn{turnBoard, change.word, change.score, change.secondsLeft, line.sourceColumns()});
    sheet.record(change.word, change.score);
    change.wordNumber = sheet.wordsdone;
    change.sound = Sound::goodword;
    line.emptySlots();
    // After the last word there is no shift and no new draw, so the board keeps its final holes.
    if (sheet.gameComplete()) {
        isPlaying = false;
        change.gameOver = true;
        return;
    }
    shift();
    turnBoard = cells;
    clock.startWith(GameClock::secondsPerWord);
}

std::optional<GameRecord> GameState::record() const
{
    if (!dealtFrom)
        return std::nullopt;
    GameRecord made{*dealtFrom, {}};
    for (const PlayedTurn &turn : turns)
        made.turns.push_back(RecordedTurn{turn.columns, turn.secondsLeft});
    return made;
}
