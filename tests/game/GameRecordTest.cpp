#include "DailyBoard.h"
#include "GameFixture.h"
#include "GameRecord.h"
#include "LetterDraw.h"
#include "Tiles.h"

#include <set>

namespace {

using namespace std::chrono;

struct WrittenRecord {
    const char *what;
    GameRecord record;
    const char *text;
};

// Columns 10..12 are written a..c; the seconds keep their decimal form, so
// both one- and two-digit seconds and the largest board number appear.
const WrittenRecord writtenRecords[] = {
    {"no turns yet", {4242, {}}, "1.4242"},
    {"board 0", {0, {{{1, 2, 3}, 0}}}, "1.0.123-0"},
    {"columns ten to twelve", {7, {{{10, 11, 12}, 25}, {{12, 12, 12, 9}, 3}}}, "1.7.abc-25.ccc9-3"},
    {"largest board number", {4294967295U, {{{5, 5, 5}, 9}}}, "1.4294967295.555-9"},
    {"a twelve-letter word", {1, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14}}}, "1.1.123456789abc-14"},
    {"seconds the game never gives", {3, {{{1, 2}, 26}}}, "1.3.12-26"},
};

// A case prints as its description: CTest names each case by it, so the name
// stays the same from one build to the next (the default prints its bytes).
void PrintTo(const WrittenRecord &c, std::ostream *out)
{
    *out << c.what;
}

class WrittenRecordTest : public ::testing::TestWithParam<WrittenRecord> {};

} // namespace

// A record writes as the documented text and reads back as the same record.
TEST_P(WrittenRecordTest, WritesItsTextAndReadsBack)
{
    const WrittenRecord &c = GetParam();
    EXPECT_EQ(writeGameRecord(c.record), c.text);
    const GameRecordReading read = readGameRecord(c.text);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, c.record);
    EXPECT_EQ(read.error, "");
}

INSTANTIATE_TEST_SUITE_P(GameRecord, WrittenRecordTest, ::testing::ValuesIn(writtenRecords));

// A full game of ten twelve-letter words with two-digit seconds, the longest
// record a game can leave, stays far inside the bound.
TEST(GameRecord, LongestGameFitsTheBound)
{
    GameRecord longest{4294967295U, {}};
    for (int n = 0; n < 10; ++n)
        longest.turns.push_back({{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 25});
    const std::string text = writeGameRecord(longest);
    EXPECT_LE(text.size(), gameRecordMaxBytes / 5);
    EXPECT_EQ(text.find_first_not_of("0123456789abc.-"), std::string::npos) << "URL-safe without encoding";
}

// Out-of-range values have no written form: they are clamped, never written
// as something no reader takes.
TEST(GameRecord, OutOfRangeValuesAreClamped)
{
    EXPECT_EQ(writeGameRecord({5, {{{0, 13, -4}, 120}, {{6}, -1}}}), "1.5.1c1-99.6-0");
}

// Every way a text can break the grammar or its bound is refused with a reason
// naming what is wrong, and nothing is read.
TEST(GameRecord, MalformedTextsAreRefusedWithTheirReason)
{
    std::string overBound = "1.1";
    while (overBound.size() <= gameRecordMaxBytes)
        overBound += ".123-4";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "the record is empty"},
        {overBound, "the record is longer than 1024 bytes"},
        {"2.4242.123-4", "the record does not start with the version mark \"1.\""},
        {"1", "the record does not start with the version mark \"1.\""},
        {"14242.123-4", "the record does not start with the version mark \"1.\""},
        {"1.", "the record's board number is not a number from 0 to 4294967295"},
        {"1.4294967296.123-4", "the record's board number is not a number from 0 to 4294967295"},
        {"1.0042.123-4", "the record's board number is not a number from 0 to 4294967295"},
        {"1.-5.123-4", "the record's board number is not a number from 0 to 4294967295"},
        {"1.+5.123-4", "the record's board number is not a number from 0 to 4294967295"},
        {"1.42x.123-4", "the record's board number is not a number from 0 to 4294967295"},
        {"1.42.123-4.", "turn 2 ends before its seconds"},
        {"1.42.123-4.12", "turn 2 ends before its seconds"},
        {"1.42.123-4.12-", "turn 2 ends before its seconds"},
        {"1.42.123-4..123-4", "turn 2 ends before its seconds"},
        {"1.42.-4", "turn 1 has no columns"},
        {"1.42.123456789abc1-4", "turn 1 has more than 12 columns"},
        {"1.42.120-4", "turn 1 has a column mark that is not 1 to 9 or a to c"},
        {"1.42.12d-4", "turn 1 has a column mark that is not 1 to 9 or a to c"},
        {"1.42.12C-4", "turn 1 has a column mark that is not 1 to 9 or a to c"},
        {"1.42.123-100", "turn 1's seconds are not a number of one or two digits"},
        {"1.42.123-07", "turn 1's seconds are not a number of one or two digits"},
        {"1.42.123-4-5", "turn 1's seconds are not a number of one or two digits"},
        {"1.42.123-+4", "turn 1's seconds are not a number of one or two digits"},
        {"1.42.123-4 ", "turn 1's seconds are not a number of one or two digits"},
        {std::string("1.42.123-4\0", 11), "turn 1's seconds are not a number of one or two digits"},
    };
    for (const Case &c : cases) {
        const GameRecordReading read = readGameRecord(c.text);
        EXPECT_FALSE(read.record) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

// A text of exactly the bound is still read; one byte more is not.
TEST(GameRecord, TextOfExactlyTheBoundIsRead)
{
    std::string text = "1.12";
    while (text.size() < gameRecordMaxBytes)
        text += ".123-4";
    ASSERT_EQ(text.size(), gameRecordMaxBytes);
    const GameRecordReading read = readGameRecord(text);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->turns.size(), 170u);
    EXPECT_FALSE(readGameRecord(text + "0").record);
}

namespace {

class RecordedGame : public GameTest {
protected:
    RecordedGame() { core.dealBoardNumbers(BoardNumbers(4242)); }

    // Take the top tile of `column`, wherever it sits.
    void takeTop(int column)
    {
        for (int row = 1; row <= Board::rows; ++row)
            if (core.board()[column][row] != noTile) {
                click(column, row);
                return;
            }
    }
};

} // namespace

// The record keeps the columns of the tiles that made each accepted word, in
// the order taken; a tile put back leaves it, and a refused word adds nothing.
TEST_F(RecordedGame, KeepsTheColumnsOfEachWordAndTheSecondsLeft)
{
    startGame();
    takeTop(3);
    takeTop(5);
    takeTop(5);
    core.image_word12Click(3); // the second tile of column 5 goes back
    takeTop(12);
    takeTop(1);
    tick(8);
    core.button_doneClick();

    takeTop(2);
    takeTop(2);
    dictionary.acceptAll = false; // a refused word leaves no turn
    core.button_doneClick();
    dictionary.acceptAll = true;
    takeTop(2);
    core.button_clearClick(); // CLEAR ALL puts everything back
    takeTop(7);
    takeTop(8);
    takeTop(9);
    tick(30);
    core.button_doneClick();

    const auto record = core.record();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (GameRecord{4242, {{{3, 5, 12, 1}, 17}, {{7, 8, 9}, 0}}}));
    EXPECT_EQ(writeGameRecord(*record), "1.4242.35c1-17.789-0");
}

// The record is of the current game only: a new start empties it and names
// the new board; File > Play Board Number records that number.
TEST_F(RecordedGame, BelongsToTheCurrentGame)
{
    startGame();
    takeTop(1);
    takeTop(2);
    takeTop(3);
    core.button_doneClick();
    ASSERT_EQ(core.record()->turns.size(), 1u);

    core.playBoardNumber(99);
    ASSERT_TRUE(core.record());
    EXPECT_EQ(*core.record(), (GameRecord{99, {}}));
}

// Without board numbers a game cannot be replayed, so it has no record.
TEST_F(GameTest, GameWithoutBoardNumberHasNoRecord)
{
    startGame();
    playWord("cat");
    EXPECT_FALSE(core.record());
    EXPECT_EQ(core.playedTurns().front().columns, (std::vector<int>{1, 2, 3}));
}

// Today's board is a fixed function of the date: these values are what every
// program that shares the daily board must compute, so they may never change.
TEST(DailyBoard, NumbersOfSomeDaysAreFixed)
{
    struct Case {
        year_month_day date;
        std::uint32_t board;
    };
    const Case cases[] = {
        {1970y / January / 1, 906837709U},
        {1969y / December / 31, 1475169282U},
        {2000y / February / 29, 3040137310U},
        {2026y / December / 16, 642307883U},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dailyBoardNumber(c.date), c.board);
}

// Neighbouring days, and all days of many years, get different boards.
TEST(DailyBoard, EveryDayHasItsOwnBoard)
{
    std::set<std::uint32_t> seen;
    for (sys_days day = sys_days(1960y / January / 1); day < sys_days(2100y / January / 1); day += days(1))
        EXPECT_TRUE(seen.insert(dailyBoardNumber(year_month_day(day))).second)
            << sys_days(day).time_since_epoch().count();
}

// Today is the date of the system clock in UTC.
// Today's and yesterday's boards still take results; older days and days to
// come do not, across the ends of months and years too.
TEST(DailyBoard, TodayAndYesterdayStillCount)
{
    using namespace std::chrono;
    const year_month_day newYear{year(2027), January, day(1)};
    const struct {
        year_month_day day;
        bool counts;
    } cases[] = {
        {newYear, true},
        {year_month_day{year(2026), December, day(31)}, true},
        {year_month_day{year(2026), December, day(30)}, false},
        {year_month_day{year(2027), January, day(2)}, false},
        {year_month_day{year(2026), January, day(1)}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isTodayOrYesterday(c.day, newYear), c.counts) << isoDate(c.day);
        const auto found = todayOrYesterdayWithBoard(dailyBoardNumber(c.day), newYear);
        EXPECT_EQ(found, c.counts ? std::optional(c.day) : std::nullopt) << isoDate(c.day);
    }
    EXPECT_EQ(todayOrYesterdayWithBoard(dailyBoardNumber(newYear) + 1, newYear), std::nullopt);
}

TEST(DailyBoard, TodayIsTheUtcDate)
{
    const auto before = floor<days>(system_clock::now());
    const auto today = sys_days(utcToday());
    const auto after = floor<days>(system_clock::now());
    EXPECT_TRUE(today == before || today == after);
}

// The deal of docs/formats/board-deal.md: board 4242's first board row by row
// and the tiles that enter after the first word. Another program deals these
// from the same number, so they may never change.
TEST(BoardDeal, BoardNumberDealsTheDocumentedTiles)
{
    auto outcomes = seededOutcomes(4242);
    const auto letter = [&] { return tileForOutcome(outcomes()); };
    const BoardCells board = BoardCells::dealt(letter);
    const char *const rows[] = {"AJIEERIEOOLI", "IRERECEUPEID", "NIFDEOAIRLAS", "AEOIROADAERB",
                                "ERMLDBYTIDMI", "MKONCDDWTASS", "PRLAOEAIRAOI"};
    for (int row = BoardCells::firstFilledRow; row <= BoardCells::rows; ++row) {
        std::string shown;
        for (int column = 1; column <= BoardCells::columns; ++column)
            shown += static_cast<char>('A' + board[column][row] - 1);
        EXPECT_EQ(shown, rows[row - BoardCells::firstFilledRow]) << "row " << row;
    }
    std::string entering;
    for (int column = 1; column <= BoardCells::columns; ++column)
        entering += static_cast<char>('A' + letter() - 1);
    EXPECT_EQ(entering, "FEUHORBAEJIO");
}
