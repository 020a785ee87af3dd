// The file of the days whose board was played: what it takes from a file
// written by hand or cut short, how far it grows, and a folder it cannot
// write to.
#include "PlayedDays.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace {

TEST(PlayedDays, ReadsDaysAndSkipsWhatIsNoDay)
{
    const struct {
        const char *file; // null: no file
        bool played;      // whether 2026-12-16 counts as played
    } cases[] = {
        {nullptr, false},
        {"", false},
        {"2026-12-16\n", true},
        {"2026-12-15\r\n2026-12-16\r\n", true},
        {"2026-12-16", true}, // no final line feed
        {"2026-12-15\n", false},
        {" 2026-12-16\n", false}, // not the form written
        {"2026-12-16x\n2026-1-16\n", false},
        {"garbage\n\x01\x02\n2026-12-16\n", true},
    };
    for (const auto &c : cases) {
        testsupport::TempFolder folder;
        if (c.file)
            folder.write("days.txt", c.file);
        EXPECT_EQ(PlayedDays(folder / "days.txt").played("2026-12-16"), c.played) << (c.file ? c.file : "(none)");
    }
}

// A file grown past its bound (by hand, or by a program that appends) keeps
// its latest days: only its end is read, from the first whole line there,
// and marking a day writes a file of the latest days again.
TEST(PlayedDays, OversizedFileKeepsItsLatestDaysAndIsMended)
{
    testsupport::TempFolder folder;
    std::string big;
    while (big.size() <= 3 * PlayedDays::largestFile)
        big += "2025-01-01\n";
    big += "2026-12-15\n2026-12-16\n";
    folder.write("days.txt", big);
    PlayedDays days(folder / "days.txt");
    std::string problem;
    EXPECT_TRUE(days.played("2026-12-16", &problem));
    EXPECT_TRUE(days.played("2026-12-15"));
    EXPECT_FALSE(days.played("2026-12-17"));
    EXPECT_EQ(problem, "");
    std::string error;
    ASSERT_TRUE(days.markPlayed("2026-12-17", error)) << error;
    const std::string mended = testsupport::readFile(folder / "days.txt");
    EXPECT_LE(mended.size(), PlayedDays::keptDays * 11);
    EXPECT_TRUE(mended.ends_with("2026-12-15\n2026-12-16\n2026-12-17\n")) << mended.substr(mended.size() - 40);
    EXPECT_TRUE(PlayedDays(folder / "days.txt").played("2026-12-16"));
}

// A line longer than the window at the end leaves no day to read, and is
// no problem to tell: the file is there and read.
TEST(PlayedDays, OversizedFileEndingInOneLongLineHoldsNoDay)
{
    testsupport::TempFolder folder;
    folder.write("days.txt", "2026-12-16\n" + std::string(2 * PlayedDays::largestFile, 'x') + "\n");
    std::string problem;
    EXPECT_FALSE(PlayedDays(folder / "days.txt").played("2026-12-16", &problem));
    EXPECT_EQ(problem, "");
}

// What cannot be read is said, naming the file; a missing file is a first
// start's and is no problem.
TEST(PlayedDays, AFileThatCannotBeReadIsToldAndCountsAsNoDay)
{
    testsupport::TempFolder folder;
    std::string problem;
    EXPECT_FALSE(PlayedDays(folder / "none.txt").played("2026-12-16", &problem));
    EXPECT_EQ(problem, "");

    std::filesystem::create_directory(folder / "folder.txt");
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    for (const char *name : {"folder.txt", "fifo.txt"}) {
        SCOPED_TRACE(name);
        problem.clear();
        EXPECT_FALSE(PlayedDays(folder / name).played("2026-12-16", &problem)); // and no wait on the FIFO
        EXPECT_NE(problem.find(name), std::string::npos) << problem;
    }
}

TEST(PlayedDays, KeepsTheLatestDaysOnceEach)
{
    testsupport::TempFolder folder;
    PlayedDays days(folder / "days.txt");
    std::string error;
    for (int i = 1; i <= 70; ++i) {
        char day[16];
        std::snprintf(day, sizeof day, "2026-%02d-%02d", 1 + (i - 1) / 28, 1 + (i - 1) % 28);
        ASSERT_TRUE(days.markPlayed(day, error)) << error;
        ASSERT_TRUE(days.markPlayed(day, error)) << error; // twice: kept once
    }
    const std::string kept = testsupport::readFile(folder / "days.txt");
    EXPECT_EQ(kept.size(), PlayedDays::keptDays * 11);
    EXPECT_FALSE(days.played("2026-01-08")); // the 8th marked, dropped
    EXPECT_TRUE(days.played("2026-01-09"));
    EXPECT_TRUE(days.played("2026-03-14")); // the 70th
    // Another copy of the game sees the same days.
    EXPECT_TRUE(PlayedDays(folder / "days.txt").played("2026-03-14"));
}

// A "folder" that is a file cannot be written into, by root neither.
TEST(PlayedDays, UnwritableFolderSaysWhyAndStillCountsTheDayThisRun)
{
    testsupport::TempFolder folder;
    const auto notAFolder = folder.write("plain", "x");
    PlayedDays days(notAFolder / "days.txt");
    std::string error;
    EXPECT_FALSE(days.markPlayed("2026-12-16", error));
    EXPECT_NE(error.find("days.txt"), std::string::npos) << error;
    EXPECT_TRUE(days.played("2026-12-16"));
    EXPECT_FALSE(days.played("2026-12-17"));
    EXPECT_FALSE(PlayedDays(notAFolder / "days.txt").played("2026-12-16"));
}

TEST(PlayedDays, DayTextIsFourTwoTwoDigits)
{
    EXPECT_TRUE(isDayText("2026-12-16"));
    EXPECT_TRUE(isDayText("0000-00-00")); // the form only; the dates come from the calendar
    EXPECT_FALSE(isDayText("2026-12-1"));
    EXPECT_FALSE(isDayText("2026/12/16"));
    EXPECT_FALSE(isDayText("2026-12-16 "));
    EXPECT_FALSE(isDayText("２026-12-16"));
}

} // namespace
