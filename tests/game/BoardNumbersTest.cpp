#include "GameFixture.h"
#include "LetterDraw.h"

#include <set>

namespace {

// A core of its own with fakes, for comparing two games side by side.
struct SecondGame {
    EventLog log;
    FakeWindow window{log};
    FakeDictionary dictionary{log};
    GameCore core;

    explicit SecondGame(OutcomeSource draws)
        : core(GameServices{&window, &window, &window, &window, &dictionary, nullptr}, std::move(draws), "x")
    {
        dictionary.acceptAll = true;
    }

    // Takes the top tiles of columns 1..3 and submits them.
    void playThreeTops()
    {
        for (int column = 1; column <= 3; ++column) {
            int row = 1;
            while (core.board()[column][row] == noTile)
                ++row;
            core.paintbox_boardMouseUp(MouseButton::left, (column - 1) * 40 + 20, (row - 1) * 40 + 20);
        }
        core.button_doneClick();
    }
};

BoardCells dealtFrom(std::uint32_t number)
{
    auto outcomes = seededOutcomes(number);
    return BoardCells::dealt([&] { return tileForOutcome(outcomes()); });
}

} // namespace

// The first game of a run deals exactly what the seed dealt before board
// numbers existed, and its number is the seed.
TEST(BoardNumbers, FirstGameOfARunIsTheSeedsBoard)
{
    SecondGame before(seededOutcomes(777));
    before.core.button_startClick();
    before.playThreeTops();

    SecondGame numbered(seededOutcomes(777));
    numbered.core.dealBoardNumbers(BoardNumbers(777));
    numbered.core.button_startClick();
    EXPECT_EQ(numbered.core.boardNumber(), 777u);
    EXPECT_EQ(numbered.core.playedTurns().size(), 0u);
    numbered.playThreeTops();
    EXPECT_EQ(numbered.core.board().cells(), before.core.board().cells()) << "the tiles that entered after a word too";
    EXPECT_EQ(numbered.core.playedTurns().front().board, dealtFrom(777));
}

// A run replays: the same seed gives the same series of numbers, each game
// dealt from its own number; the numbers differ from game to game.
TEST(BoardNumbers, ARunIsASeriesOfNumbersThatReplays)
{
    BoardNumbers first(42), second(42);
    std::set<std::uint32_t> seen;
    for (int game = 0; game < 50; ++game) {
        const auto number = first.next();
        EXPECT_EQ(number, second.next());
        seen.insert(number);
    }
    EXPECT_EQ(seen.size(), 50u);

    SecondGame run(seededOutcomes(42));
    run.core.dealBoardNumbers(BoardNumbers(42));
    run.core.button_startClick();
    run.core.button_startClick();
    BoardNumbers expected(42);
    expected.next();
    const auto secondNumber = expected.next();
    EXPECT_EQ(run.core.boardNumber(), secondNumber);
    EXPECT_EQ(run.core.board().cells(), dealtFrom(secondNumber));
}

// Playing a board by number deals that board, also in the middle of a run,
// and the run goes on with its own next number afterwards.
TEST(BoardNumbers, PlayingANumberDealsItsWholeDraw)
{
    SecondGame friendGame(seededOutcomes(1));
    friendGame.core.dealBoardNumbers(BoardNumbers(1));
    friendGame.core.playBoardNumber(4000000000u);
    SecondGame mine(seededOutcomes(99));
    mine.core.dealBoardNumbers(BoardNumbers(99));
    mine.core.button_startClick();
    mine.core.playBoardNumber(4000000000u);
    EXPECT_EQ(mine.core.boardNumber(), 4000000000u);
    EXPECT_EQ(mine.core.board().cells(), friendGame.core.board().cells());
    for (int word = 0; word < 3; ++word) {
        friendGame.playThreeTops();
        mine.playThreeTops();
    }
    EXPECT_EQ(mine.core.board().cells(), friendGame.core.board().cells());
    EXPECT_EQ(mine.window.wordLabels, friendGame.window.wordLabels);

    mine.core.button_startClick();
    BoardNumbers run(99);
    run.next();
    EXPECT_EQ(mine.core.boardNumber(), run.next());
}

// Without board numbers, playing a number does nothing.
TEST_F(GameTest, PlayingANumberNeedsBoardNumbers)
{
    core.playBoardNumber(5);
    EXPECT_FALSE(core.playing());
    EXPECT_FALSE(core.boardNumber());
}

// Each accepted word is kept with the board as its turn began, its score and
// the seconds left; refused words are not; a new game starts afresh.
TEST_F(GameTest, EachAcceptedWordIsKeptWithItsBoard)
{
    std::vector<PlayedTurn> reported;
    const Subscription reporting = core.onWordAccepted([&](const PlayedTurn &turn) { reported.push_back(turn); });
    startGame();
    const BoardCells firstBoard = core.board().cells();
    spell("cat");
    tick(5);
    core.button_doneClick();
    ASSERT_EQ(core.playedTurns().size(), 1u);
    const PlayedTurn &turn = core.playedTurns()[0];
    EXPECT_EQ(turn.word, "CAT");
    EXPECT_EQ(turn.secondsLeft, 20);
    EXPECT_EQ(turn.score, 3 + 1 + 1 + 20);
    // spell() writes c, a, t onto the tops before taking them: the turn
    // keeps the board from before.
    EXPECT_EQ(turn.board, firstBoard);
    const BoardCells secondBoard = core.board().cells();

    dictionary.acceptAll = false;
    spell("xqz");
    core.button_doneClick();
    EXPECT_EQ(core.playedTurns().size(), 1u);
    dictionary.acceptAll = true;
    core.pressclear();
    for (int n = 0; n < 9; ++n)
        playWord("dog");
    ASSERT_EQ(core.playedTurns().size(), 10u);
    EXPECT_EQ(core.playedTurns()[1].board, secondBoard);
    EXPECT_EQ(reported.size(), 10u);
    EXPECT_FALSE(core.playing());

    startGame();
    EXPECT_TRUE(core.playedTurns().empty());
}

TEST(BoardNumbers, ParsesWhatAPlayerTypes)
{
    const struct {
        const char *text;
        std::optional<std::uint32_t> number;
    } cases[] = {
        {"0", 0u},          {" 1234 ", 1234u}, {"4294967295", 4294967295u},
        {"4294967296", {}}, {"-1", {}},        {"+5", {}},
        {"12a", {}},        {"", {}},          {"  ", {}},
        {"1 2", {}},        {"0x10", {}},      {"007", 7u},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseBoardNumber(c.text), c.number) << '"' << c.text << '"';
}
