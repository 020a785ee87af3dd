// The file of the days whose board was played: what it takes from a file
// written by hand or cut short, how far it grows, and a folder it cannot
// write to.
#include "PlayedDays.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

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

// A file grown past its bound by hand is read as none; marking a day then
// writes a good one again.
TEST(PlayedDays, OversizedFileCountsAsEmptyAndIsMended)
{
    testsupport::TempFolder folder;
    std::string big;
    while (big.size() <= PlayedDays::largestFile)
        big += "2026-12-16\n";
    folder.write("days.txt", big);
    PlayedDays days(folder / "days.txt");
    EXPECT_FALSE(days.played("2026-12-16"));
    std::string error;
    ASSERT_TRUE(days.markPlayed("2026-12-16", error)) << error;
    EXPECT_EQ(testsupport::readFile(folder / "days.txt"), "2026-12-16\n");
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
