#include "RecordProof.h"

#include "BestWord.h"
#include "DailyBoard.h"
#include "Decimal.h"
#include "GameState.h"
#include "Tiles.h"
#include "builtinwordlist.h"

namespace recordproof {

namespace {

// The game's rules on `board`, the game started.
GameState startedOn(std::uint32_t board)
{
    GameState game(seededOutcomes(board));
    game.start(board);
    return game;
}

void letClockRunTo(GameState &game, int secondsLeft)
{
    for (int n = secondsLeft; n < GameClock::secondsPerWord; ++n)
        game.tick();
}

bool inWordList(const std::string &word)
{
    return postrules::inWordList(capitals(word));
}

std::string turnName(std::size_t index)
{
    return "turn " + std::to_string(index + 1);
}

const BestWordFinder &finder()
{
    static const BestWordFinder shared(builtInWordList().bytes);
    return shared;
}

// The single value of `key`; nothing when absent; a refusal when repeated.
std::optional<std::string> single(const postrules::Query &query, const char *key, std::string &problem)
{
    const auto [first, last] = query.equal_range(key);
    if (first == last)
        return std::nullopt;
    if (std::next(first) != last) {
        problem = std::string(key) + " given more than once";
        return std::nullopt;
    }
    return first->second;
}

} // namespace

std::variant<ReplayedGame, Flaw> replay(const GameRecord &record)
{
    GameState game = startedOn(record.board);
    for (std::size_t index = 0; index < record.turns.size(); ++index) {
        const RecordedTurn &turn = record.turns[index];
        const std::string name = turnName(index);
        if (!game.playing())
            return Flaw{name + ": the game was over after " + std::to_string(Scoresheet::wordsPerGame) + " words"};
        for (const int column : turn.columns) {
            const auto top = game.board().freeTop(column);
            if (!top)
                return Flaw{name + ": column " + std::to_string(column) + " has no free top tile"};
            game.take(*top);
        }
        if (game.lettercount() < postrules::minWordLetters)
            return Flaw{name + ": a word has three letters or more, this one " + std::to_string(game.lettercount())};
        if (turn.secondsLeft < 0 || turn.secondsLeft > GameClock::secondsPerWord)
            return Flaw{name + ": " + std::to_string(turn.secondsLeft) + " seconds left, but a word's clock starts at "
                        + std::to_string(GameClock::secondsPerWord)};
        letClockRunTo(game, turn.secondsLeft);
        const std::string word = capitals(game.wordline().spell().value_or(SpelledWord{}).word);
        if (game.submit(inWordList).outcome != SubmitOutcome::accepted)
            return Flaw{name + ": " + word + " is not in the word list"};
    }
    if (game.playing())
        return Flaw{"the record ends after " + std::to_string(record.turns.size()) + " words; a game has "
                    + std::to_string(Scoresheet::wordsPerGame)};
    const Scoresheet &sheet = game.scores();
    return ReplayedGame{game.playedTurns(), sheet.totalscore, sheet.bestword, sheet.bestscore};
}

std::variant<ScoreEntry, postrules::Refusal> prove(const postrules::Query &query, ScoreEntry entry,
                                                   std::chrono::year_month_day today)
{
    using postrules::Refusal;
    std::string problem;
    const auto boardText = single(query, "board", problem);
    const auto recordText = single(query, "record", problem);
    const auto dailyText = single(query, "daily", problem);
    if (!problem.empty())
        return Refusal{problem};
    if (!boardText && !recordText) {
        if (dailyText)
            return Refusal{"daily needs the game's board and record"};
        return entry;
    }
    if (!boardText || !recordText)
        return Refusal{"board and record go together"};
    const auto board = decimal::parseCanonical<std::uint32_t>(*boardText);
    if (!board)
        return Refusal{"board must be a number from 0 to 4294967295"};
    const GameRecordReading reading = readGameRecord(*recordText);
    if (!reading.record)
        return Refusal{reading.error};
    if (reading.record->board != *board)
        return Refusal{"the record is of board " + std::to_string(reading.record->board) + ", not board "
                       + std::to_string(*board)};
    auto replayed = replay(*reading.record);
    if (const Flaw *flaw = std::get_if<Flaw>(&replayed))
        return Refusal{flaw->reason};
    const ReplayedGame &game = std::get<ReplayedGame>(replayed);
    if (entry.word != game.bestword)
        return Refusal{"word: the game's best word is " + game.bestword + ", not " + entry.word};
    if (entry.wordscore != game.bestscore)
        return Refusal{"wordscore: " + game.bestword + " scored " + std::to_string(game.bestscore) + ", not "
                       + std::to_string(entry.wordscore)};
    if (entry.score != game.totalscore)
        return Refusal{"score: the game's words add up to " + std::to_string(game.totalscore) + ", not "
                       + std::to_string(entry.score)};
    if (dailyText) {
        const auto day = readIsoDate(*dailyText);
        if (!day)
            return Refusal{"daily must be a day written YYYY-MM-DD"};
        if (!isTodayOrYesterday(*day, today))
            return Refusal{"daily: " + *dailyText + " is neither today nor yesterday in UTC"};
        if (dailyBoardNumber(*day) != *board)
            return Refusal{"daily: board " + std::to_string(*board) + " is not the board of " + *dailyText};
        entry.daily = *dailyText;
    }
    entry.board = *board;
    entry.record = *recordText;
    return entry;
}

namespace {

// Plays `board` taking the finder's best word at every turn, with no
// seconds left; stops early at a board that spells no word.
std::pair<GameRecord, int> finderPlay(std::uint32_t board)
{
    GameState game = startedOn(board);
    while (game.playing()) {
        const auto best = finder().find(game.board());
        if (!best)
            break;
        for (const int column : best->columns)
            game.take(*game.board().freeTop(column));
        letClockRunTo(game, 0);
        if (game.submit(inWordList).outcome != SubmitOutcome::accepted)
            break; // the finder and the word list disagree; not expected
    }
    return {game.record().value_or(GameRecord{board, {}}), game.scores().totalscore};
}

} // namespace

GameRecord finderGame(std::uint32_t board)
{
    return finderPlay(board).first;
}

int par(std::uint32_t board)
{
    return finderPlay(board).second;
}

} // namespace recordproof
