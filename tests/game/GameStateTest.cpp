// The rules as a value: each operation of GameState and the change it gives back.
#include "GameFixture.h"
#include "GameState.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int topRow = BoardCells::firstFilledRow;

GameState startedGame()
{
    GameState game(seededOutcomes(1));
    game.start(7);
    return game;
}

// Lays `letters` on top of columns 1, 2, ... (row 4, nothing above them)
// and takes them onto the word line in that order.
void spell(GameState &game, const std::string &letters)
{
    BoardCells board = game.board();
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const int column = static_cast<int>(at) + 1;
        for (int row = 1; row < topRow; ++row)
            board[column][row] = noTile;
        board[column][topRow] = code(letters[at]);
    }
    game.layBoard(board);
    for (int column = 1; column <= static_cast<int>(letters.size()); ++column)
        game.take({column, topRow});
}

void tick(GameState &game, int seconds)
{
    for (int n = 0; n < seconds; ++n)
        game.tick();
}

// A word line of `count` tiles laid by hand, each an 'a' from cell (1, 1).
WordLine::Slots laidLine(int count)
{
    WordLine::Slots slots;
    slots.count = count;
    for (int n = 1; n <= count && n <= WordLine::slotCount; ++n) {
        slots.tiles[static_cast<std::size_t>(n)] = code('a');
        slots.sources[static_cast<std::size_t>(n)] = Cell{1, 1};
    }
    return slots;
}

// A word list that notes every word it is asked about.
struct WordList {
    std::set<std::string> words;
    std::vector<std::string> asked;

    WordCheck check()
    {
        return [this](const std::string &word) {
            asked.push_back(word);
            return words.contains(word);
        };
    }
};

SubmitChange refused(SubmitOutcome outcome, std::optional<Sound> sound = std::nullopt)
{
    SubmitChange change;
    change.outcome = outcome;
    change.sound = sound;
    return change;
}

SubmitChange accepted(const std::string &word, int score, int secondsLeft, int wordNumber = 1, bool gameOver = false)
{
    SubmitChange change = refused(SubmitOutcome::accepted, Sound::goodword);
    change.word = word;
    change.score = score;
    change.secondsLeft = secondsLeft;
    change.letters = static_cast<int>(word.size());
    change.wordNumber = wordNumber;
    change.gameOver = gameOver;
    return change;
}

} // namespace

// A take moves the top tile of a column into the next slot; anything else
// changes nothing, and only a full word line says so aloud.
TEST(GameStateTake, GivesTheSlotTheCellAndTheSound)
{
    struct TakeCase {
        const char *what;
        bool started;
        int onLine; // tiles already on the word line
        Cell cell;
        TakeChange expected;
    };
    const TakeChange refused{};
    const TakeCase cases[] = {
        {"a free top tile", true, 0, {3, topRow}, {TakeOutcome::taken, 1, {3, topRow}, code('c'), Sound::puttile}},
        {"into the next slot", true, 2, {3, topRow}, {TakeOutcome::taken, 3, {3, topRow}, code('c'), Sound::puttile}},
        {"a tile under the top", true, 0, {3, topRow + 1}, refused},
        {"the empty cell above the top", true, 0, {3, topRow - 1}, refused},
        {"a cell off the board", true, 0, {13, topRow}, refused},
        {"onto a full word line", true, 12, {3, topRow}, {TakeOutcome::lineFull, 0, {}, noTile, Sound::invalid}},
        {"outside a game", false, 0, {3, topRow}, refused},
    };
    for (const TakeCase &c : cases) {
        SCOPED_TRACE(c.what);
        GameState game = startedGame();
        BoardCells board = game.board();
        board[3][topRow] = code('c');
        if (!c.started)
            game = GameState(seededOutcomes(1));
        game.layBoard(board);
        game.layWordLine(laidLine(c.onLine));

        EXPECT_EQ(game.take(c.cell), c.expected);
        if (c.expected.outcome == TakeOutcome::taken) {
            board[3][topRow] = noTile;
            EXPECT_EQ(game.wordline().slotTiles[static_cast<std::size_t>(c.expected.slot)], code('c'));
            EXPECT_EQ(game.wordline().slotsource[static_cast<std::size_t>(c.expected.slot)], c.cell);
        }
        EXPECT_EQ(game.board(), board);
        EXPECT_EQ(game.lettercount(), c.onLine + (c.expected.outcome == TakeOutcome::taken ? 1 : 0));
    }
}

// Giving back puts tiles into the cells they came from: one click gives back
// the last tile only, CLEAR ALL every tile, the last first, without a sound.
TEST(GameStateGiveBack, GivesTheTilesBackToTheirCells)
{
    struct GiveBackCase {
        const char *what;
        int slot; // 0: all of them
        GiveBackChange expected;
    };
    const ReturnedTile c{1, {1, topRow}, code('c')}, a{2, {2, topRow}, code('a')}, t{3, {3, topRow}, code('t')};
    const GiveBackCase cases[] = {
        {"the last tile", 3, {{t}, Sound::clear}},
        {"a tile before the last", 2, {}},
        {"an empty slot", 4, {}},
        {"slot 13", 13, {}},
        {"all of them", 0, {{t, a, c}, std::nullopt}},
    };
    for (const GiveBackCase &k : cases) {
        SCOPED_TRACE(k.what);
        GameState game = startedGame();
        spell(game, "cat");
        const BoardCells taken = game.board();
        EXPECT_EQ(k.slot == 0 ? game.giveBackAll() : game.giveBack(k.slot), k.expected);
        BoardCells expected = taken;
        for (const ReturnedTile &tile : k.expected.returned)
            expected[tile.cell.column][tile.cell.row] = tile.code;
        EXPECT_EQ(game.board(), expected);
        EXPECT_EQ(game.lettercount(), 3 - static_cast<int>(k.expected.returned.size()));
    }

    GameState idle(seededOutcomes(1));
    idle.layWordLine(laidLine(1));
    EXPECT_EQ(idle.giveBack(1), GiveBackChange{}) << "outside a game";
    EXPECT_EQ(idle.lettercount(), 1);
}

// A submission is refused when short or unknown, keeping the word line and
// the clock; an accepted word scores its letters, the seconds left and its
// length bonus, empties the line, moves the board up and rewinds the clock.
TEST(GameStateSubmit, RefusesOrScoresTheWord)
{
    struct SubmitCase {
        const char *letters;
        int ticks;
        SubmitChange expected;
        std::vector<std::string> asked; // of the word list
    };
    const SubmitCase cases[] = {
        {"at", 0, refused(SubmitOutcome::tooShort, Sound::invalid), {}},
        {"xqz", 0, refused(SubmitOutcome::unknownWord, Sound::invalid), {"xqz"}},
        {"cat", 8, accepted("CAT", 5 + 17, 17), {"cat"}},
        {"jukebox", 10, accepted("JUKEBOX", 27 + 15 + 15, 15), {"jukebox"}}, // + the bonus of seven letters
        {"zzzzzzzzzzzz", 30, accepted("ZZZZZZZZZZZZ", 120 + 0 + 50, 0), {"zzzzzzzzzzzz"}}, // out of time, still a word
    };
    for (const SubmitCase &c : cases) {
        SCOPED_TRACE(c.letters);
        GameState game = startedGame();
        WordList list{{"at", "cat", "jukebox", "zzzzzzzzzzzz"}, {}};
        spell(game, c.letters);
        tick(game, c.ticks);
        const BoardCells before = game.board();

        EXPECT_EQ(game.submit(list.check()), c.expected);
        EXPECT_EQ(list.asked, c.asked);
        if (c.expected.outcome != SubmitOutcome::accepted) {
            EXPECT_EQ(game.lettercount(), static_cast<int>(std::string(c.letters).size()));
            EXPECT_EQ(game.board(), before);
            EXPECT_EQ(game.secondsLeft(), std::max(0, GameClock::secondsPerWord - c.ticks));
            EXPECT_TRUE(game.playedTurns().empty());
            continue;
        }
        EXPECT_EQ(game.lettercount(), 0);
        EXPECT_EQ(game.secondsLeft(), GameClock::secondsPerWord);
        EXPECT_EQ(game.scores().totalscore, c.expected.score);
        ASSERT_EQ(game.playedTurns().size(), 1u);
        EXPECT_EQ(game.playedTurns()[0].columns.size(), std::string(c.letters).size());
        for (int column = 1; column <= BoardCells::columns; ++column)
            for (int row = 1; row < BoardCells::rows; ++row)
                EXPECT_EQ(game.board()[column][row], before[column][row + 1]) << column << "," << row;
        EXPECT_TRUE(game.playing());
    }
}

// The tenth accepted word ends the game: the board stays as it was, and from
// then on nothing can be taken or submitted.
TEST(GameStateSubmit, TheTenthWordEndsTheGame)
{
    GameState game = startedGame();
    WordList list{{"cat", "dog"}, {}};
    for (int word = 1; word <= 9; ++word) {
        spell(game, "cat");
        ASSERT_FALSE(game.submit(list.check()).gameOver) << "word " << word;
    }
    spell(game, "dog");
    tick(game, 25);
    const BoardCells before = game.board();
    const SubmitChange last = game.submit(list.check());
    EXPECT_EQ(last, accepted("DOG", 7, 0, 10, true));
    EXPECT_FALSE(game.playing());
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(game.scores().wordsdone, 10);
    EXPECT_EQ(game.scores().totalscore, 9 * (5 + 25) + 7);

    EXPECT_EQ(game.take({5, topRow}), TakeChange{});
    EXPECT_EQ(game.submit(list.check()), SubmitChange{});
    EXPECT_EQ(game.playedTurns().size(), 10u);
}

// Word lines that play cannot make, only a laid position: a hole among the
// counted slots is refused silently, and more tiles counted than slots exist
// send every tile back.
TEST(GameStateSubmit, RefusesBrokenWordLines)
{
    GameState holed = startedGame();
    spell(holed, "cat");
    WordLine::Slots slots = holed.wordline().slotState();
    slots.tiles[2] = noTile;
    holed.layWordLine(slots);
    WordList list{{"cat"}, {}};
    EXPECT_EQ(holed.submit(list.check()), refused(SubmitOutcome::holeInWord));
    EXPECT_EQ(holed.lettercount(), 3);
    EXPECT_TRUE(list.asked.empty());

    GameState overfull = startedGame();
    spell(overfull, "abcdefghijkl");
    slots = overfull.wordline().slotState();
    slots.count = 13;
    overfull.layWordLine(slots);
    const SubmitChange change = overfull.submit(list.check());
    EXPECT_EQ(change.outcome, SubmitOutcome::overfull);
    ASSERT_EQ(change.returned.size(), 12u);
    EXPECT_EQ(change.returned.front(), (ReturnedTile{12, {12, topRow}, code('l')}));
    EXPECT_EQ(change.returned.back(), (ReturnedTile{1, {1, topRow}, code('a')}));
    EXPECT_EQ(change.sound, std::nullopt);
    EXPECT_EQ(overfull.lettercount(), 0);
    EXPECT_EQ(overfull.board()[12][topRow], code('l'));
}

// A second counts down; the last nine tick aloud; at zero the clock has run
// out, and stays there.
TEST(GameStateTick, CountsDownToZeroAndStaysThere)
{
    const std::pair<int, ClockTick> cases[] = {
        {25, {24, false, std::nullopt}}, {11, {10, false, std::nullopt}}, {10, {9, false, Sound::tick}},
        {2, {1, false, Sound::tick}},    {1, {0, true, std::nullopt}},    {0, {0, true, std::nullopt}},
    };
    for (const auto &[before, expected] : cases) {
        GameState game = startedGame();
        game.setSecondsLeft(before);
        EXPECT_EQ(game.tick(), expected) << before << " s left";
        EXPECT_EQ(game.secondsLeft(), expected.secondsLeft);
    }
}

// A start begins afresh from any state: a game dealt from its number, an
// empty word line, no words, 25 seconds; a start without a number deals on
// from the draws and has no record.
TEST(GameStateStart, BeginsAfreshFromAnyState)
{
    GameState game = startedGame();
    spell(game, "cat");
    game.submit([](const std::string &) { return true; });
    spell(game, "do");
    tick(game, 5);

    game.start(4242);
    auto outcomes = seededOutcomes(4242);
    EXPECT_EQ(game.board(), BoardCells::dealt([&] { return tileForOutcome(outcomes()); }));
    EXPECT_TRUE(game.playing());
    EXPECT_EQ(game.boardNumber(), 4242u);
    EXPECT_EQ(game.record(), (GameRecord{4242, {}}));
    EXPECT_EQ(game.lettercount(), 0);
    EXPECT_EQ(game.scores().wordsdone, 0);
    EXPECT_EQ(game.scores().bestword, "");
    EXPECT_TRUE(game.playedTurns().empty());
    EXPECT_EQ(game.secondsLeft(), GameClock::secondsPerWord);

    game.start();
    EXPECT_EQ(game.boardNumber(), std::nullopt);
    EXPECT_EQ(game.record(), std::nullopt);
    EXPECT_EQ(game.board(), BoardCells::dealt([&] { return tileForOutcome(outcomes()); }))
        << "the draws go on where the last deal left them";
}

// A copy is a game of its own: it deals the same tiles as the original from
// the same moves, and what one does leaves the other as it was.
TEST(GameStateCopy, PlaysOnApartFromItsOriginal)
{
    GameState original = startedGame();
    GameState copy = original;
    const auto acceptAll = [](const std::string &) { return true; };
    for (GameState *game : {&original, &copy}) {
        spell(*game, "cat");
        game->submit(acceptAll);
    }
    EXPECT_EQ(copy.board(), original.board()) << "the new tiles at the foot too";

    const BoardCells kept = copy.board();
    spell(original, "dog");
    original.submit(acceptAll);
    EXPECT_EQ(copy.board(), kept);
    EXPECT_EQ(copy.scores().wordsdone, 1);
    EXPECT_EQ(original.scores().wordsdone, 2);
}
