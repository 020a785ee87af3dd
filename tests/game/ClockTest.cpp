#include "GameFixture.h"

#include "GameClock.h"

// "Time: " then minutes, a colon and two-digit seconds.
TEST(ClockText, ShowsMinutesAndTwoDigitSeconds)
{
    const std::pair<int, const char *> cases[] = {
        {0, "Time: 0:00"},  {7, "Time: 0:07"},  {10, "Time: 0:10"}, {25, "Time: 0:25"},
        {59, "Time: 0:59"}, {60, "Time: 1:00"}, {75, "Time: 1:15"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), text) << seconds << " s";
}

// Each tick shows the seconds left as text and as 10 pixels a second, and
// ticks audibly from 9 to 1 seconds left; at zero the clock stops.
TEST_F(GameTest, ClockTicksDownWithTextBarAndSound)
{
    struct TickCase {
        int secondsLeft;
        std::vector<std::string> events;
    };
    const TickCase cases[] = {
        {24, {"bar 240", "label_timer: Time: 0:24"}},
        {10, {"bar 100", "label_timer: Time: 0:10"}},
        {9, {"bar 90", "label_timer: Time: 0:09", "sound tick"}},
        {1, {"bar 10", "label_timer: Time: 0:01", "sound tick"}},
        {0, {"bar 0", "clock stop", "label_timer: Time: 0:00"}},
    };
    startGame();
    int left = 25;
    for (const TickCase &c : cases) {
        tick(left - c.secondsLeft - 1);
        log.clear();
        tick(1);
        left = c.secondsLeft;
        EXPECT_EQ(log.events, c.events) << c.secondsLeft << " s left";
    }
    EXPECT_FALSE(window.clockRunning);
    EXPECT_EQ(core.secondsLeft(), 0);
}

// Running out of time ends nothing: the game goes on, the next word gets no
// time part and restarts the clock at 25.
TEST_F(GameTest, RunningOutOfTimeDoesNotEndTheGame)
{
    startGame();
    tick(30);
    EXPECT_TRUE(core.playing());
    spell("cat");
    core.button_doneClick();
    EXPECT_EQ(window.wordLabels[1], "CAT : 5");
    EXPECT_TRUE(window.clockRunning);
    EXPECT_EQ(core.secondsLeft(), 25);
}

// A word accepted with 13 s left leaves "Time: 0:13" up until the restarted clock's first tick.
TEST_F(GameTest, AcceptedWordKeepsTheOldReadingUntilTheNextTick)
{
    startGame();
    tick(12);
    spell("cat");
    core.button_doneClick();
    EXPECT_EQ(window.texts[TextLabel::label_timer], "Time: 0:13");
    EXPECT_EQ(window.wordLabels[1], "CAT : 18");
    tick(1);
    EXPECT_EQ(window.texts[TextLabel::label_timer], "Time: 0:24");
    EXPECT_EQ(window.barWidth, 240);
}

// At program start the clock runs with 0 s left: its first tick shows
// "Time: 0:00" with an empty bar and stops it.
TEST_F(GameTest, FirstTickAfterProgramStartShowsZero)
{
    core.programStart();
    EXPECT_TRUE(window.clockRunning);
    EXPECT_FALSE(core.playing());
    EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: 0");
    EXPECT_EQ(window.barWidth, 250) << "the bar keeps its design width until the first tick";
    log.clear();
    tick(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"bar 0", "clock stop", "label_timer: Time: 0:00"}));
}

// START GAME: clear, hide the three panels, count the game, then play.
TEST_F(GameTest, StartGameRunsItsStepsInOrder)
{
    window.name = "Ada";
    core.button_startClick();
    const std::vector<std::string> &e = log.events;
    const int hideWait = log.indexOf("hide panel_wait");
    ASSERT_GE(hideWait, 0);
    EXPECT_EQ(log.indexOf("label_score: TOTAL SCORE: 0"), hideWait - 1);
    EXPECT_EQ(e[std::size_t(hideWait + 1)], "hide panel_name");
    EXPECT_EQ(e[std::size_t(hideWait + 2)], "hide panel_cleared");
    EXPECT_EQ(e[std::size_t(hideWait + 3)], "addtomineincrease 1");
    EXPECT_EQ(e[std::size_t(hideWait + 4)], "sound turn");
    EXPECT_EQ(e[std::size_t(hideWait + 5)], "label_name: Good Luck Ada");
    EXPECT_EQ(e.back(), "clock start");
    EXPECT_TRUE(core.playing());
    EXPECT_EQ(core.secondsLeft(), 25);
    EXPECT_TRUE(log.startingWith("label_timer").empty());
    EXPECT_TRUE(log.startingWith("bar").empty());
    EXPECT_TRUE(window.showsBoard(core.board()));
}

// START GAME during a game abandons it without asking: new board, empty list,
// zero total and best, clock at 25, one more game counted.
TEST_F(GameTest, StartDuringAGameBeginsAfresh)
{
    startGame();
    playWord("jukebox", 3);
    spell("do");
    tick(5);
    log.clear();
    core.button_startClick();
    EXPECT_TRUE(core.playing());
    EXPECT_EQ(core.wordsdone(), 0);
    EXPECT_EQ(core.totalscore(), 0);
    EXPECT_EQ(core.bestscore(), 0);
    EXPECT_EQ(core.bestword(), "");
    EXPECT_EQ(core.lettercount(), 0);
    EXPECT_EQ(core.secondsLeft(), 25);
    EXPECT_TRUE(window.clockRunning);
    EXPECT_TRUE(shownWords().empty());
    EXPECT_EQ(window.texts[TextLabel::label_score], "TOTAL SCORE: 0");
    EXPECT_EQ(log.startingWith("addtomineincrease"), std::vector<std::string>{"addtomineincrease 1"});
    for (int c = 1; c <= Board::columns; ++c)
        EXPECT_EQ(core.board()[c][3], 0) << "column " << c;
}

// File > Start Game starts a game and then hides the game-over panel.
TEST_F(GameTest, MenuStartHidesTheGameOverPanelLast)
{
    startGame();
    for (int word = 1; word <= 10; ++word)
        playWord("cat");
    ASSERT_TRUE(window.visiblePanels.contains(Panel::panel_cleared));
    log.clear();
    core.StartGame1Click();
    EXPECT_TRUE(core.playing());
    EXPECT_EQ(log.events.back(), "hide panel_cleared");
    EXPECT_FALSE(window.visiblePanels.contains(Panel::panel_cleared));
}

// A games count that cannot be raised does not stop the start: the game is
// built and running, and the error is shown at the end.
TEST_F(GameTest, FailingGamesCountDoesNotStopTheStart)
{
    tally.increaseFails = true;
    core.button_startClick();
    EXPECT_TRUE(core.playing());
    EXPECT_TRUE(window.clockRunning);
    EXPECT_NE(core.board()[1][4], 0);
    EXPECT_TRUE(window.showsBoard(core.board()));
    EXPECT_EQ(window.texts[TextLabel::label_name], "Good Luck Guest");
    EXPECT_EQ(log.events.back(), "message: 'x' is not a valid integer value.");
}

// The tally list is created after the main window: a core without one plays
// normally and counts nothing until it is connected.
TEST_F(GameTest, GameRunsBeforeTheTallyIsConnected)
{
    GameCore early(GameServices{&window, &window, &window, &window, &dictionary, nullptr}, seededOutcomes(5),
                   testSupportEmail);
    early.button_startClick();
    EXPECT_TRUE(early.playing());
    EXPECT_TRUE(log.startingWith("addtomineincrease").empty());
    early.setTally(tally);
    early.button_startClick();
    EXPECT_EQ(log.startingWith("addtomineincrease"), std::vector<std::string>{"addtomineincrease 1"});
}
