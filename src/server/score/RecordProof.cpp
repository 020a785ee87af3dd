/*
 * Checks a posted result against the record of its game by playing the record again, and works out
 * a board's par with the same replay. prove() takes the entry postrules::check() accepted,
 * compares its best word, word score and total with the replayed ones, then checks the daily claim
 * and the date. Only an entry that passes them all gets its board and record. finderPlay() drives
 * the replay with the finder's words instead of recorded turns, and serves both finderGame() and
 * par().
 */
#include "RecordProof.h"

#include "BestWord.h"
#include "DailyBoard.h"
#include "Decimal.h"
#include "GameState.h"
#include "RecordReplay.h"
#include "Tiles.h"
#include "builtinwordlist.h"

namespace recordproof {

namespace {

// The list lookup takes capitals only, so the replay's words are converted first.
bool inWordList(const std::string &word)
{
    return postrules::inWordList(capitals(word));
}

// Built once, on first use, and shared by all callers; the language makes that first construction
// safe between threads.
const BestWordFinder &finder()
{
    static const BestWordFinder shared(builtInWordList().bytes);
    return shared;
}

// The single value of `key`; nothing when absent; a refusal when repeated.
std::optional<std::string> single(const postrules::Query &query, const char *key,
                                  std::optional<postrules::Refusal> &problem)
{
    const auto [first, last] = query.equal_range(key);
    if (first == last)
        return std::nullopt;
    if (std::next(first) != last) {
        problem = postrules::Refusal{reasoncodes::Code::repeatedKey, std::string(key) + " given more than once"};
        return std::nullopt;
    }
    return first->second;
}

} // namespace

// Stops at the first turn the rules refuse. A record whose turns are all good can still fail for
// ending before the game does.
std::variant<ReplayedGame, Flaw> replay(const GameRecord &record)
{
    RecordReplay replayed(record.board, inWordList);
    for (const RecordedTurn &turn : record.turns)
        if (auto flaw = replayed.play(turn))
            return Flaw{*flaw};
    if (auto flaw = replayed.unfinished())
        return Flaw{*flaw};
    const GameState &game = replayed.game();
    const Scoresheet &sheet = game.scores();
    return ReplayedGame{game.playedTurns(), sheet.totalscore, sheet.bestword, sheet.bestscore};
}

std::variant<ScoreEntry, postrules::Refusal> prove(const postrules::Query &query, ScoreEntry entry,
                                                   std::chrono::year_month_day today)
{
    using postrules::Refusal;
    using reasoncodes::Code;
    std::optional<Refusal> problem;
    const auto boardText = single(query, "board", problem);
    const auto recordText = single(query, "record", problem);
    const auto dailyText = single(query, "daily", problem);
    // Must come before the tests for absent keys, because a repeated key also reads as nothing. If
    // several are repeated, the last one looked up is named.
    if (problem)
        return *problem;
    if (!boardText && !recordText) {
        if (dailyText)
            return Refusal{Code::dailyWithoutProof, "daily needs the game's board and record"};
        // A post without proof is no error: the entry goes back as it came, with its posted date.
        return entry;
    }
    if (!boardText || !recordText)
        return Refusal{Code::proofKeysApart, "board and record go together"};
    // Takes the full 32-bit range, as board 0 and board 4294967295 are both valid numbers.
    const auto board = decimal::parseCanonical<std::uint32_t>(*boardText);
    if (!board)
        return Refusal{Code::badBoard, "board must be a number from 0 to 4294967295"};
    const GameRecordReading reading = readGameRecord(*recordText);
    if (!reading.record)
        return Refusal{Code::badRecord, reading.error};
    // Compared before the replay, so a mismatch is refused without playing the game.
    if (reading.record->board != *board)
        return Refusal{Code::recordOfOtherBoard, "the record is of board " + std::to_string(reading.record->board)
                                                     + ", not board " + std::to_string(*board)};
    auto replayed = replay(*reading.record);
    if (const Flaw *flaw = std::get_if<Flaw>(&replayed))
        return Refusal{Code::impossibleGame, flaw->reason};
    // Refers into `replayed`, which has to stay alive through the comparisons below.
    const ReplayedGame &game = std::get<ReplayedGame>(replayed);
    if (entry.word != game.bestword)
        return Refusal{Code::bestWordDiffers, "word: the game's best word is " + game.bestword + ", not " + entry.word};
    if (entry.wordscore != game.bestscore)
        return Refusal{Code::wordscoreDiffers, "wordscore: " + game.bestword + " scored "
                                                   + std::to_string(game.bestscore) + ", not "
                                                   + std::to_string(entry.wordscore)};
    if (entry.score != game.totalscore)
        return Refusal{Code::totalDiffers, "score: the game's words add up to " + std::to_string(game.totalscore)
                                               + ", not " + std::to_string(entry.score)};
    // The claimed day must be readable, then recent, then the day whose board this is; the board
    // number is worked out only for a recent day.
    if (dailyText) {
        const auto day = readIsoDate(*dailyText);
        if (!day)
            return Refusal{Code::badDaily, "daily must be a day written YYYY-MM-DD"};
        if (!isTodayOrYesterday(*day, today))
            return Refusal{Code::dailyNotRecent, "daily: " + *dailyText + " is neither today nor yesterday in UTC"};
        if (dailyBoardNumber(*day) != *board)
            return Refusal{Code::dailyOfOtherBoard,
                           "daily: board " + std::to_string(*board) + " is not the board of " + *dailyText};
        entry.daily = *dailyText;
    }
    // The record carries no date, so the date a proved result shows is the
    // server's day; the posted one may differ by a day, as the player's
    // time zone may from UTC, and no more.
    const auto posted = postrules::dayOf(entry.date);
    // Counted in whole days, so month and year ends need no special care: 12/31/26 and 1/1/27 are
    // 1 apart. With today 12/14/26, a post of 12/15/26 passes and 12/16/26 is refused.
    const auto apart = posted ? (std::chrono::sys_days(*posted) - std::chrono::sys_days(today)).count() : 0;
    if (apart > 1 || apart < -1)
        return Refusal{Code::dateNotRecent, "date: " + entry.date + " is more than a day from today, "
                                                + postrules::dateText(today) + " in UTC"};
    entry.date = postrules::dateText(today);
    entry.board = *board;
    entry.record = *recordText;
    return entry;
}

namespace {

// Plays `board` taking the finder's best word at every turn, with no
// seconds left; stops early at a board that spells no word.
std::pair<GameRecord, int> finderPlay(std::uint32_t board)
{
    RecordReplay replayed(board, inWordList);
    while (replayed.game().playing()) {
        const auto best = finder().find(replayed.game().board());
        // No word left to spell ends the play, and the total so far stands.
        if (!best)
            break;
        if (replayed.play(RecordedTurn{best->columns, 0}))
            break; // the finder and the word list disagree; not expected
    }
    const GameState &game = replayed.game();
    // If the game yields no record, one with the board and no turns takes its place; the total is
    // still what was scored.
    return {game.record().value_or(GameRecord{board, {}}), game.scores().totalscore};
}

} // namespace

GameRecord finderGame(std::uint32_t board)
{
    return finderPlay(board).first;
}

// The total of taking the best word turn by turn without looking ahead, so it is a yardstick and
// not the highest total possible. With no seconds counted, a player can beat it on the clock.
int par(std::uint32_t board)
{
    return finderPlay(board).second;
}

} // namespace recordproof
