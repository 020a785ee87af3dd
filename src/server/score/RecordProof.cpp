#include "RecordProof.h"

#include "BestWord.h"
#include "DailyBoard.h"
#include "Decimal.h"
#include "GameCore.h"
#include "builtinwordlist.h"

namespace recordproof {

namespace {

// Everything a GameCore talks to, doing nothing but look words up: the
// replay needs the game's rules, not its screen, sounds or clock.
class QuietTable final : public BoardCanvas,
                         public GameScreen,
                         public SecondClock,
                         public SoundPlayer,
                         public WordChecker {
public:
    void drawTile(int, int, int) override {}
    void copyBackground(int, int) override {}
    void showSlotTile(int, int) override {}
    void clearSlot(int) override {}
    void setWordLabel(int, const std::string &) override {}
    void setText(TextLabel, const std::string &) override {}
    void setTimerBarWidth(int) override {}
    void showPanel(Panel) override {}
    void hidePanel(Panel) override {}
    void showSendScore() override {}
    void showMessage(const std::string &) override {}
    std::string playerName() const override { return {}; }
    void start() override {}
    void stop() override {}
    void playsounds(Sound) override {}
    bool IsWord(const std::string &word) override { return postrules::inWordList(capitals(word)); }
};

// A core of its own on `board`, the game started.
struct ReplayTable {
    QuietTable quiet;
    GameCore core{GameServices{&quiet, &quiet, &quiet, &quiet, &quiet, nullptr}, [] { return 0; }, {}};

    explicit ReplayTable(std::uint32_t board)
    {
        core.dealBoardNumbers(BoardNumbers(board));
        core.playBoardNumber(board);
    }

    // The top tile of `column`, if it has one.
    std::optional<Cell> topOf(int column) const
    {
        for (int row = 1; row <= BoardCells::rows; ++row)
            if (core.board()[column][row] != noTile)
                return Cell{column, row};
        return std::nullopt;
    }

    void letClockRunTo(int secondsLeft)
    {
        for (int n = secondsLeft; n < GameClock::secondsPerWord; ++n)
            core.Timer2Timer();
    }
};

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
    ReplayTable table(record.board);
    GameCore &core = table.core;
    for (std::size_t index = 0; index < record.turns.size(); ++index) {
        const RecordedTurn &turn = record.turns[index];
        const std::string name = turnName(index);
        if (!core.playing())
            return Flaw{name + ": the game was over after " + std::to_string(Scoresheet::wordsPerGame) + " words"};
        for (const int column : turn.columns) {
            const auto top = column >= 1 && column <= BoardCells::columns ? table.topOf(column) : std::nullopt;
            if (!top)
                return Flaw{name + ": column " + std::to_string(column) + " has no free top tile"};
            core.takeTile(*top);
        }
        if (core.lettercount() < postrules::minWordLetters)
            return Flaw{name + ": a word has three letters or more, this one " + std::to_string(core.lettercount())};
        if (turn.secondsLeft < 0 || turn.secondsLeft > GameClock::secondsPerWord)
            return Flaw{name + ": " + std::to_string(turn.secondsLeft) + " seconds left, but a word's clock starts at "
                        + std::to_string(GameClock::secondsPerWord)};
        table.letClockRunTo(turn.secondsLeft);
        const std::string word = capitals(core.wordline().spell().value_or(SpelledWord{}).word);
        const int before = core.wordsdone();
        core.pressdone();
        if (core.wordsdone() == before)
            return Flaw{name + ": " + word + " is not in the word list"};
    }
    if (core.playing())
        return Flaw{"the record ends after " + std::to_string(record.turns.size()) + " words; a game has "
                    + std::to_string(Scoresheet::wordsPerGame)};
    return ReplayedGame{core.playedTurns(), core.totalscore(), core.bestword(), core.bestscore()};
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
    const auto board = boardText->size() > 1 && boardText->front() == '0'
                           ? std::nullopt
                           : decimal::parse<std::uint32_t>(*boardText, decimal::Sign::refused);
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
        const auto days = std::chrono::sys_days(today) - std::chrono::sys_days(*day);
        if (days.count() != 0 && days.count() != 1)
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
    ReplayTable table(board);
    GameCore &core = table.core;
    while (core.playing()) {
        const auto best = finder().find(core.board().cells());
        if (!best)
            break;
        for (const int column : best->columns)
            core.takeTile(*table.topOf(column));
        table.letClockRunTo(0);
        const int before = core.wordsdone();
        core.pressdone();
        if (core.wordsdone() == before)
            break; // the finder and the word list disagree; not expected
    }
    return {core.record().value_or(GameRecord{board, {}}), core.totalscore()};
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
