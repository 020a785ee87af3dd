#include "GameFixture.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

const std::string supportError10001 = "message: Error QuarnelSolo 10001 - Contact Brisvane at help@example.org";
const std::string supportError10002 = "message: Error QuarnelSolo 10002 - Contact Brisvane at help@example.org";

// The score at the end of a word label "WORD : score".
int scoreOf(const std::string &label)
{
    return std::stoi(label.substr(label.rfind(' ') + 1));
}

std::vector<std::string> eventsFrom(const EventLog &log, const std::string &first)
{
    const int at = log.indexOf(first);
    if (at < 0)
        return {};
    return {log.events.begin() + at, log.events.end()};
}

} // namespace

// Fewer than three tiles: the message, then "invalid"; nothing else changes
// and the clock keeps running.
TEST_F(GameTest, ShortWordIsRefusedWithMessageThenInvalid)
{
    startGame();
    dictionary.words = {"at"};
    spell("at");
    log.clear();
    core.button_doneClick();
    EXPECT_EQ(log.events, (std::vector<std::string>{"message: Word must be at least three letters.", "sound invalid"}));
    EXPECT_EQ(core.lettercount(), 2);
    EXPECT_TRUE(window.clockRunning);
}

// A word not in the list plays "invalid" alone; the word line and clock stay.
TEST_F(GameTest, UnknownWordOnlyPlaysInvalid)
{
    startGame();
    dictionary.acceptAll = false;
    spell("xqzt");
    log.clear();
    core.button_doneClick();
    EXPECT_EQ(log.events, (std::vector<std::string>{"IsWord xqzt", "sound invalid"}));
    EXPECT_EQ(core.lettercount(), 4);
    EXPECT_EQ(core.wordsdone(), 0);
    EXPECT_TRUE(window.clockRunning);
}

// An empty slot inside the word shows error 10001 and changes nothing.
TEST_F(GameTest, EmptySlotInsideTheWordShowsError10001)
{
    startGame();
    spell("cat");
    changeSlots([](WordLine::Slots &slots) { slots.tiles[2] = 0; });
    log.clear();
    core.button_doneClick();
    EXPECT_EQ(log.events, std::vector<std::string>{supportError10001});
    EXPECT_EQ(core.lettercount(), 3);
    EXPECT_EQ(core.wordsdone(), 0);
}

// More tiles counted than slots exist: error 10002, then every tile goes back.
TEST_F(GameTest, OvercountedWordShowsError10002AndReturnsTheTiles)
{
    startGame();
    spell("abcdefghijkl");
    changeSlots([](WordLine::Slots &slots) { slots.count = 13; });
    log.clear();
    core.button_doneClick();
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), supportError10002);
    EXPECT_EQ(log.events[1], "slot 12 cleared");
    EXPECT_EQ(core.lettercount(), 0);
    EXPECT_EQ(core.board()[12][4], code('l'));
    EXPECT_EQ(core.board()[1][4], code('a'));
    EXPECT_TRUE(log.startingWith("sound").empty());
}

// ENTER and pressdone do nothing outside a game.
TEST_F(GameTest, SubmittingOutsideAGameDoesNothing)
{
    changeSlots([](WordLine::Slots &slots) {
        slots.tiles = {0, code('c'), code('a'), code('t')};
        slots.count = 3;
    });
    core.button_doneClick();
    core.pressdone();
    EXPECT_TRUE(log.events.empty());
}

// An accepted word runs its steps in order: ask, stop the clock, list, offer
// to the tally, total, empty the slots, "goodword", shift, restart the clock.
TEST_F(GameTest, AcceptedWordRunsItsStepsInOrder)
{
    startGame();
    spell("cat");
    tick(8);
    log.clear();
    core.button_doneClick();

    std::vector<std::string> expected{
        "IsWord cat", "clock stop", "label_word1: CAT : 22", "addtomineset 3 22 CAT", "label_score: TOTAL SCORE: 22",
    };
    for (int n = 1; n <= 12; ++n)
        expected.push_back("slot " + std::to_string(n) + " cleared");
    expected.push_back("sound goodword");
    ASSERT_EQ(log.events.size(), expected.size() + 120u + 1u);
    EXPECT_EQ(std::vector<std::string>(log.events.begin(), log.events.begin() + long(expected.size())), expected);
    EXPECT_EQ(log.events.back(), "clock start");
    // The used tiles do not come back: their cells moved up empty.
    EXPECT_EQ(core.board()[1][3], 0);
    EXPECT_NE(core.board()[4][3], 0);
    EXPECT_EQ(core.secondsLeft(), 25);
    EXPECT_TRUE(log.startingWith("label_timer").empty()) << "the clock text waits for the next tick";
}

// Score = letter values + seconds left + length bonus, for every length and
// with and without time left.
TEST_F(GameTest, ScoresAddLettersSecondsLeftAndLengthBonus)
{
    struct ScoreCase {
        const char *word;
        int ticks; // seconds of the word's clock used up
        int score;
    };
    const ScoreCase cases[] = {
        {"cat", 8, 22},           // 5 + 17
        {"cat", 25, 5},           // time ran out: no time part
        {"cat", 40, 5},           // and stays out
        {"aaaa", 0, 29},          // 4 + 25, before the first tick
        {"aaaaa", 25, 5},         // five letters: no bonus yet
        {"aaaaaa", 25, 16},       // + 10
        {"aaaaaa", 5, 36},        // 6 + 20 + 10
        {"aaaaaaa", 25, 22},      // + 15
        {"jukebox", 10, 57},      // 27 + 15 + 15
        {"aaaaaaaa", 25, 28},     // + 20
        {"aaaaaaaaa", 25, 34},    // + 25
        {"aaaaaaaaaa", 25, 40},   // + 30
        {"aaaaaaaaaaa", 25, 51},  // + 40
        {"aaaaaaaaaaaa", 25, 62}, // + 50
        {"zzzzzzzzzzzz", 1, 194}, // 120 + 24 + 50
    };
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE(std::string(c.word) + " after " + std::to_string(c.ticks) + " s");
        startGame();
        playWord(c.word, c.ticks);
        std::string capitals(c.word);
        std::transform(capitals.begin(), capitals.end(), capitals.begin(), [](char ch) { return char(ch - 32); });
        EXPECT_EQ(window.wordLabels[1], capitals + " : " + std::to_string(c.score));
        EXPECT_EQ(core.totalscore(), c.score);
        EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: " + std::to_string(c.score));
    }
}

// Only a twelve-letter word raises the twelve-letter count, before its score is shown.
TEST_F(GameTest, TwelveLetterWordRaisesTheTwelveLetterCount)
{
    startGame();
    playWord("aaaaaaaaaaa");
    EXPECT_TRUE(log.startingWith("addtomineincrease").empty());
    log.clear();
    playWord("aaaaaaaaaaaa");
    const int raised = log.indexOf("addtomineincrease 2");
    ASSERT_GE(raised, 0);
    EXPECT_LT(raised, log.indexOf("label_word2: AAAAAAAAAAAA : 87"));
}

// The best word changes only for a strictly higher score: of equals, the first stays.
TEST_F(GameTest, BestWordKeepsTheFirstOfEqualScores)
{
    startGame();
    playWord("cat", 8); // 22
    playWord("act", 8); // 22
    EXPECT_EQ(core.bestword(), "CAT");
    EXPECT_EQ(core.bestscore(), 22);
    playWord("dog", 8); // 24
    playWord("god", 8); // 24
    EXPECT_EQ(core.bestword(), "DOG");
    EXPECT_EQ(core.bestscore(), 24);
}

// The tenth word ends the game: texts, checkscore, SEND SCORE, the panel, then
// "gameover" right after "goodword"; no shift and the clock stays stopped.
TEST_F(GameTest, TenthWordEndsTheGame)
{
    window.name = "Ada";
    startGame();
    for (int word = 1; word <= 8; ++word)
        playWord("cat", 8);  // 22 each
    playWord("jukebox", 10); // 57, the best
    core.createboard();
    spell("dog");
    tick(25);
    log.clear();
    core.button_doneClick(); // 7, the tenth word

    EXPECT_EQ(eventsFrom(log, "sound goodword"), (std::vector<std::string>{
                                                     "sound goodword",
                                                     "Label1: Game Over",
                                                     "label_score1: Your TOTAL SCORE: 240",
                                                     "label_bestword: JUKEBOX : 57",
                                                     "checkscore 240 Ada",
                                                     "button_sendscore visible",
                                                     "show panel_cleared",
                                                     "sound gameover",
                                                 }));
    EXPECT_FALSE(core.playing());
    EXPECT_FALSE(window.clockRunning);
    EXPECT_EQ(core.wordsdone(), 10);
    EXPECT_EQ(window.wordLabels[10], "DOG : 7");

    // Board, slots, ENTER and CLEAR ALL are dead until the next start.
    log.clear();
    click(5, 4);
    click(5, 4, MouseButton::right);
    core.button_doneClick();
    core.button_clearClick();
    core.image_word12Click(1);
    EXPECT_TRUE(log.events.empty());
}

// A whole game with the mouse on the real letter draw: the total shown is the
// sum of the ten word scores, and the screen always shows the board it holds.
TEST_F(GameTest, WholeGameTotalIsTheSumOfTheWordScores)
{
    seeded = seededOutcomes(777);
    startGame();
    for (int word = 1; word <= 10; ++word) {
        SCOPED_TRACE("word " + std::to_string(word) + ", seed 777");
        const int letters = 2 + word; // 3 to 12 letters
        for (int i = 0; i < letters; ++i) {
            const int column = (word + i) % Board::columns + 1;
            int row = 1;
            while (core.board()[column][row] == 0)
                ++row;
            ASSERT_LE(row, Board::rows) << "column " << column << " ran empty";
            click(column, row);
        }
        ASSERT_EQ(core.lettercount(), letters);
        tick(word * 3);
        click(6, 1, MouseButton::right);
        ASSERT_EQ(core.wordsdone(), word);
        EXPECT_TRUE(window.showsBoard(core.board()));
        for (int c = 1; c <= Board::columns; ++c) {
            int row = 1;
            while (row <= Board::rows && core.board()[c][row] == 0)
                ++row;
            for (; row <= Board::rows; ++row)
                EXPECT_NE(core.board()[c][row], 0) << "gap in column " << c << " at row " << row;
        }
    }
    const std::vector<std::string> words = shownWords();
    ASSERT_EQ(words.size(), 10u);
    const int sum = std::accumulate(words.begin(), words.end(), 0,
                                    [](int total, const std::string &label) { return total + scoreOf(label); });
    EXPECT_EQ(core.totalscore(), sum);
    EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: " + std::to_string(sum));
    EXPECT_EQ(window.texts[TextLabel::label_score1], "Your TOTAL SCORE: " + std::to_string(sum));
    EXPECT_FALSE(core.playing());
}

// A tally call that fails (a statistic that is not a number) does not leave the
// submission half done: the word is listed, counted, the line emptied, the board
// shifted and the clock restarted; the error is shown once all that is done.
TEST_F(GameTest, FailingTallyDoesNotStopASubmission)
{
    struct FailCase {
        const char *what;
        bool FakeTally::*fails;
        const char *message;
    };
    const FailCase cases[] = {
        {"twelve-letter count", &FakeTally::increaseFails, "message: 'x' is not a valid integer value."},
        {"best word", &FakeTally::setFails, "message: 'y' is not a valid integer value."},
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.what);
        tally.increaseFails = tally.setFails = false;
        startGame();
        tally.*c.fails = true;
        core.createboard();
        spell("aaaaaaaaaaaa");
        log.clear();
        core.button_doneClick();
        EXPECT_EQ(core.wordsdone(), 1);
        EXPECT_EQ(core.totalscore(), 87);
        EXPECT_EQ(window.wordLabels[1], "AAAAAAAAAAAA : 87");
        EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: 87");
        EXPECT_EQ(core.lettercount(), 0);
        EXPECT_TRUE(window.clockRunning);
        EXPECT_EQ(core.secondsLeft(), 25);
        ASSERT_FALSE(log.events.empty());
        EXPECT_EQ(log.events.back(), c.message);
        EXPECT_EQ(log.startingWith("message").size(), 1u);
    }
}

// A failing top-ten entry still ends the game properly; the error comes last.
TEST_F(GameTest, FailingCheckscoreStillEndsTheGame)
{
    startGame();
    tally.checkscoreFails = true;
    for (int word = 1; word <= 10; ++word)
        playWord("cat");
    EXPECT_FALSE(core.playing());
    EXPECT_TRUE(window.visiblePanels.contains(Panel::panel_cleared));
    EXPECT_TRUE(window.sendScoreVisible);
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(log.events[log.events.size() - 2], "sound gameover");
    EXPECT_EQ(log.events.back(), "message: 'z' is not a valid integer value.");
}
