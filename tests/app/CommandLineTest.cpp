#include "CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The seed and the data folder are read; a bad seed is an error, not a zero.
TEST(CommandLine, ReadsSeedAndFolderAndRejectsBadSeed)
{
    const CommandLine good = parseCommandLine({"quarnelsolo", "--seed", "42", "--config-dir", "/tmp/x"});
    EXPECT_TRUE(good.error.isEmpty());
    ASSERT_TRUE(good.seed.has_value());
    EXPECT_EQ(*good.seed, 42u);
    EXPECT_EQ(good.configFolder, QStringLiteral("/tmp/x"));

    EXPECT_FALSE(parseCommandLine({"quarnelsolo"}).seed.has_value());
    EXPECT_FALSE(parseCommandLine({"quarnelsolo", "--seed", "many"}).error.isEmpty());
    EXPECT_FALSE(parseCommandLine({"quarnelsolo", "--bogus"}).error.isEmpty());
}

// The seed is a whole number of 32 bits, read wholly: a sign that cannot
// stand, a blank or a number past the range is an error, never a wrapped or
// truncated seed.
TEST(CommandLine, SeedIsReadWhollyWithinItsRange)
{
    const struct {
        const char *text;
        std::optional<unsigned> seed;
    } cases[] = {
        {"0", 0u},
        {"4294967295", 4294967295u},
        {"+7", 7u},
        {"4294967296", std::nullopt},
        {"-1", std::nullopt},
        {"+-5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto &c : cases) {
        const CommandLine read = parseCommandLine({"quarnelsolo", "--seed", c.text});
        EXPECT_EQ(read.seed, c.seed) << '"' << c.text << '"';
        EXPECT_EQ(read.error.isEmpty(), c.seed.has_value()) << '"' << c.text << '"';
    }
}

// --service-url is taken in any order; checking it is ServiceAddress's job.
TEST(CommandLine, ReadsTheServiceAddress)
{
    const CommandLine given =
        parseCommandLine({"quarnelsolo", "--service-url", "http://127.0.0.1:8080/", "--seed", "1"});
    EXPECT_TRUE(given.error.isEmpty());
    EXPECT_EQ(given.serviceUrl, QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_TRUE(parseCommandLine({"quarnelsolo"}).serviceUrl.isEmpty());
}

#if QS_SELF_UPDATE
// The installer's two options: --updated for the new version's first start,
// --install-progress with the version its window names.
TEST(CommandLine, ReadsTheUpdatesOptions)
{
    const CommandLine updated = parseCommandLine({"quarnelsolo", "--updated", "--config-dir", "/tmp/x"});
    EXPECT_TRUE(updated.error.isEmpty());
    EXPECT_TRUE(updated.updated);
    EXPECT_TRUE(updated.installProgress.isEmpty());
    EXPECT_FALSE(parseCommandLine({"quarnelsolo"}).updated);

    const CommandLine progress = parseCommandLine({"quarnelsolo", "--install-progress", "1.0.4"});
    EXPECT_TRUE(progress.error.isEmpty());
    EXPECT_EQ(progress.installProgress, QStringLiteral("1.0.4"));
    EXPECT_FALSE(parseCommandLine({"quarnelsolo", "--install-progress"}).error.isEmpty());
}
#else
// Without the self-update nothing starts the game with the installer's
// options: they are unknown ones.
TEST(CommandLine, HasNoUpdateOptions)
{
    for (const char *option : {"--updated", "--install-progress=1.0.4"})
        EXPECT_FALSE(parseCommandLine({"quarnelsolo", option}).error.isEmpty()) << option;
}
#endif

namespace {

// A board or race the line names wrongly is told once, and the game starts
// as usual; `problem` (part of the message) is null when nothing is wrong.
void expectBoardProblem(const CommandLine &line, const char *problem)
{
    const std::string shown = line.boardProblem.toStdString();
    if (!problem) {
        EXPECT_TRUE(line.boardProblem.isEmpty()) << shown;
        return;
    }
    EXPECT_TRUE(line.boardProblem.contains(QString::fromUtf8(problem))) << shown;
    EXPECT_TRUE(line.boardProblem.endsWith(QStringLiteral("The game starts as usual."))) << shown;
    // The box shows the game's own sentence, read from the catalogues when
    // it is shown: with none installed, the English to the byte.
    EXPECT_NE(line.boardProblemSentence, nullptr) << shown;
    EXPECT_EQ(shownBoardProblem(line).toStdString(), shown);
}

} // namespace

// The board of the first game: --board, --today or one link (as the desktop
// hands it over, after "--"). Anything malformed is no error that stops the
// game: it is told once and the game starts as usual.
TEST(CommandLine, ReadsTheStartingBoardAndNamesWhatIsWrongWithIt)
{
    const struct {
        QStringList arguments;
        std::optional<std::uint32_t> board;
        bool today;
        const char *problem; // part of the message; null: none
    } cases[] = {
        {{"--board", "4242"}, 4242u, false, nullptr},
        {{"--board", " 7 ", "--seed", "3"}, 7u, false, nullptr},
        {{"quarnelsolo:board/4242"}, 4242u, false, nullptr},
        {{"--", "quarnelsolo:board/4294967295"}, 4294967295u, false, nullptr},
        {{"--today"}, std::nullopt, true, nullptr},
        {{}, std::nullopt, false, nullptr},
        {{"--board", "x12"}, std::nullopt, false, "--board needs a board number from 0 to 4294967295."},
        {{"--board", "4294967296"}, std::nullopt, false, "--board needs a board number"},
        {{"--board", "-1"}, std::nullopt, false, "--board needs a board number"},
        {{"quarnelsolo:board/abc"}, std::nullopt, false, "names no board"},
        {{"--", "--seed"}, std::nullopt, false, "names no board"},
        {{"board/12"}, std::nullopt, false, "names no board"},
        {{"--today", "--board", "1"}, std::nullopt, false, "Give only one of"},
        {{"quarnelsolo:board/1", "quarnelsolo:board/2"}, std::nullopt, false, "Give only one of"},
        {{"--today", "quarnelsolo:board/2"}, std::nullopt, false, "Give only one of"},
    };
    for (const auto &c : cases) {
        const CommandLine line = parseCommandLine(QStringList{"quarnelsolo"} + c.arguments);
        const QString shown = c.arguments.join(' ');
        EXPECT_TRUE(line.error.isEmpty()) << shown.toStdString();
        EXPECT_EQ(line.board, c.board) << shown.toStdString();
        EXPECT_EQ(line.today, c.today) << shown.toStdString();
        expectBoardProblem(line, c.problem);
    }
}

// The live race to join: --race with a room's name or its link, or the link
// as the one argument. A name that is no room's is told once, and neither a
// race nor a board is taken from the line.
TEST(CommandLine, ReadsTheRaceToJoinAndNamesWhatIsWrongWithIt)
{
    const struct {
        QStringList arguments;
        const char *room;    // null: none
        const char *problem; // part of the message; null: none
    } cases[] = {
        {{"quarnelsolo:race/amber-otter-482913"}, "amber-otter-482913", nullptr},
        {{"--", "QuarnelSolo://Race/Amber-Otter-482913/"}, "amber-otter-482913", nullptr},
        {{"--race", "amber-otter-482913"}, "amber-otter-482913", nullptr},
        {{"--race", "AMBER-OTTER-482913", "--seed", "3"}, "amber-otter-482913", nullptr},
        {{"--race", "quarnelsolo:race/amber-otter-482913"}, "amber-otter-482913", nullptr},
        {{"quarnelsolo:race/amber-otter-48291"}, nullptr, "names no race"},
        {{"quarnelsolo:race/amber-otter-482913?x"}, nullptr, "names no race"},
        {{"quarnelsolo:races/amber-otter-482913"}, nullptr, "names no race"},
        {{"--race", "amber otter 482913"}, nullptr, "is no room's name"},
        {{"--race", "quarnelsolo:board/12"}, nullptr, "names no race"},
        {{"--race", "amber-otter-482913", "--board", "12"}, nullptr, "Give only one of"},
        {{"--race", "amber-otter-482913", "quarnelsolo:race/amber-otter-482913"}, nullptr, "Give only one of"},
    };
    for (const auto &c : cases) {
        const CommandLine line = parseCommandLine(QStringList{"quarnelsolo"} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_TRUE(line.error.isEmpty()) << shown;
        EXPECT_EQ(line.raceRoom, QString::fromUtf8(c.room ? c.room : "")) << shown;
        EXPECT_FALSE(line.board) << shown;
        expectBoardProblem(line, c.problem);
    }
}
