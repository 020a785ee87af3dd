#include "BrisvaneStrgrid.h"
#include "TempFolder.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>

using testsupport::readFile;
using testsupport::TempFolder;

namespace {

TextGrid loaded(std::string_view text)
{
    TextGrid grid;
    loadgridText(grid, text);
    return grid;
}

} // namespace

// The tally's empty grid: counts, then 108 empty lines, all ending in CR LF.
TEST(GridSave, EmptyTallyGridIsCountsAndEmptyLines)
{
    std::string expected = "9\r\n12\r\n";
    for (int i = 0; i < 108; ++i)
        expected += "\r\n";
    EXPECT_EQ(savegridText(TextGrid(9, 12)), expected);
}

TEST(GridSave, CellsGoColumnByColumn)
{
    TextGrid grid(2, 2);
    grid.setCell(0, 1, "below");
    grid.setCell(1, 0, "right");
    EXPECT_EQ(savegridText(grid), "2\r\n2\r\n\r\nbelow\r\nright\r\n\r\n");
}

// Whatever savegrid writes comes back unchanged: blanks, LF, 8-bit bytes, empty cells.
TEST(GridRoundTrip, FileGivesBackEveryCellByteForByte)
{
    const unsigned seed = testsupport::testSeed();
    SCOPED_TRACE(testsupport::seedTrace(seed));
    std::mt19937 rng(seed);
    TempFolder folder;
    for (int round = 0; round < 20; ++round) {
        TextGrid grid(static_cast<int>(rng() % 10 + 1), static_cast<int>(rng() % 13 + 1));
        for (int col = 0; col < grid.colCount(); ++col) {
            for (int row = 0; row < grid.rowCount(); ++row) {
                std::string text(rng() % 12, ' ');
                for (char &c : text) {
                    do
                        c = static_cast<char>(rng() & 0xFF);
                    while (c == '\r' || c == 26);
                }
                grid.setCell(col, row, text);
            }
        }
        grid.setCell(0, 0, "  blanks kept  ");
        savegrid(grid, folder / "temp.txt");
        TextGrid back(3, 3);
        back.setCell(2, 2, "stale");
        loadgrid(back, folder / "temp.txt");
        EXPECT_EQ(back, grid) << "round " << round;
    }
}

// Reading rules, one case each.
struct Reading {
    const char *name;
    std::string text;
    int cols;
    int rows;
    std::vector<std::string> cells; // column-major, missing ones empty
};

void PrintTo(const Reading &reading, std::ostream *os)
{
    *os << reading.name;
}

class GridReading : public testing::TestWithParam<Reading> {};

TEST_P(GridReading, GivesTheCountsAndCellsOfTheRules)
{
    const TextGrid grid = loaded(GetParam().text);
    ASSERT_EQ(grid.colCount(), GetParam().cols);
    ASSERT_EQ(grid.rowCount(), GetParam().rows);
    const auto &cells = GetParam().cells;
    // Huge grids: the first cells are enough.
    for (int col = 0; col < std::min(grid.colCount(), 20); ++col) {
        for (int row = 0; row < std::min(grid.rowCount(), 20); ++row) {
            const auto index = static_cast<std::size_t>(std::int64_t{col} * grid.rowCount() + row);
            EXPECT_EQ(grid.cell(col, row), index < cells.size() ? cells[index] : "") << col << ", " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GridReading,
    testing::Values(Reading{"CountsOnly", "9\r\n12\r\n", 9, 12, {}}, Reading{"EmptyFile", "", 1, 1, {}},
                    Reading{"BlanksAroundCount", "  9  \r\n12\r\n", 9, 12, {}},
                    Reading{"EmptyLinesAndTabsBeforeCount", "\r\n\r\n\t 2\r\n1\r\nx\r\ny\r\n", 2, 1, {"x", "y"}},
                    Reading{"RestOfCountLineSkipped", "2 columns\r\n1 row\r\na\r\nb\r\n", 2, 1, {"a", "b"}},
                    Reading{"SignedCounts", "+2\r\n-1\r\na\r\nb\r\n", 2, 1, {"a", "b"}},
                    Reading{"ZeroCountTakenAsOne", "0\r\n0\r\nonly\r\n", 1, 1, {"only"}},
                    Reading{"BareLineFeedsRunToTheEnd", "9\n12\nabc\n", 9, 1, {}},
                    Reading{"LoneLineFeedStaysInTheText", "1\r\n2\r\na\nb\r\nc\r\n", 1, 2, {"a\nb", "c"}},
                    Reading{"CarriageReturnAloneEndsALine", "1\r\n2\r\na\rb\r", 1, 2, {"a", "b"}},
                    Reading{"OnlyOneLineFeedBelongsToTheLineEnd", "1\r\n2\r\na\r\n\nb\r\n", 1, 2, {"a", "\nb"}},
                    Reading{"ControlZEndsTheText",
                            "1\r\n3\r\nab\x1A"
                            "cd\r\nef\r\n",
                            1,
                            3,
                            {"ab"}},
                    Reading{"LastLineWithoutLineEnd", "1\r\n2\r\nlast", 1, 2, {"last"}},
                    Reading{"LinesAfterTheLastCellIgnored", "1\r\n1\r\nkept\r\nignored\r\n", 1, 1, {"kept"}},
                    Reading{"CountsUpToTheBound", "64\r\n64\r\nx\r\n", 64, 64, {"x"}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// A bad count: "Invalid numeric input"; the column count may already have changed.
TEST(GridReadingErrors, WordForColumnCountLeavesTheGridAlone)
{
    TextGrid grid(3, 4);
    grid.setCell(1, 1, "kept");
    EXPECT_THROW(
        {
            try {
                loadgridText(grid, "nine\r\n12\r\n");
            } catch (const GridFileError &error) {
                EXPECT_STREQ(error.what(), "Invalid numeric input");
                throw;
            }
        },
        GridFileError);
    EXPECT_EQ(grid.colCount(), 3);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(1, 1), "kept");
}

TEST(GridReadingErrors, BadRowCountFailsAfterTheColumnCountChanged)
{
    TextGrid grid(3, 4);
    EXPECT_THROW(loadgridText(grid, "5\r\n12x\r\n"), GridFileError);
    EXPECT_EQ(grid.colCount(), 5);
    EXPECT_EQ(grid.rowCount(), 4);
}

TEST(GridReadingErrors, NumbersBeyondThirtyTwoBitsAndDoubleSignsAreNoCounts)
{
    for (const char *text : {"2147483648\r\n", "+-5\r\n", "--5\r\n", "-\r\n", "0x10\r\n"}) {
        TextGrid grid;
        EXPECT_THROW(loadgridText(grid, text), GridFileError) << text;
    }
}

// Counts that claim more than MaxGridCells cells are refused as an unreadable
// grid: a grid of 2147483647 x 2147483647 cells loaded, and every save then
// wrote one line per claimed cell until memory ran out.
TEST(GridReadingErrors, CountsPastTheBoundAreRefused)
{
    const struct {
        const char *text;
        int columnsAfter; // the column count is set before the row count is read
        const char *message;
    } cases[] = {
        {"2147483647\r\n2147483647\r\n", 3, "Grid too large: 2147483647 x 1 cells, at most 4096 in all"},
        {"4097\r\n1\r\n", 3, "Grid too large: 4097 x 1 cells, at most 4096 in all"},
        {"9\r\n2147483647\r\n", 9, "Grid too large: 9 x 2147483647 cells, at most 4096 in all"},
        {"64\r\n65\r\n", 64, "Grid too large: 64 x 65 cells, at most 4096 in all"},
    };
    for (const auto &c : cases) {
        TextGrid grid(3, 4);
        try {
            loadgridText(grid, c.text);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const GridFileError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(grid.colCount(), c.columnsAfter) << c.text;
        EXPECT_EQ(grid.rowCount(), 4) << c.text;
    }
}

// A FIFO at the path is refused at once, not waited on.
TEST(GridFiles, FifoIsRefusedWithoutWaiting)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "temp.txt").c_str(), 0600), 0);
    ::alarm(20); // a hang ends the test program
    TextGrid grid(3, 4);
    EXPECT_THROW(loadgrid(grid, folder / "temp.txt"), GridFileError);
    ::alarm(0);
    EXPECT_EQ(grid, TextGrid(3, 4));
}

TEST(GridFiles, MissingFileFailsWithFileNotFoundBeforeTouchingTheGrid)
{
    TempFolder folder;
    TextGrid grid(3, 4);
    try {
        loadgrid(grid, folder / "absent.txt");
        ADD_FAILURE() << "no failure";
    } catch (const GridFileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(grid, TextGrid(3, 4));
}

TEST(GridFiles, SaveIntoAMissingFolderFails)
{
    TempFolder folder;
    EXPECT_THROW(savegrid(TextGrid(9, 12), folder / "absent" / "temp.txt"), GridFileError);
}

TEST(GridFiles, SaveReplacesTheWholeFile)
{
    TempFolder folder;
    folder.write("temp.txt", std::string(1000, 'x'));
    savegrid(TextGrid(1, 1), folder / "temp.txt");
    EXPECT_EQ(readFile(folder / "temp.txt"), "1\r\n1\r\n\r\n");
}
