#include "CommandLine.h"

#include <gtest/gtest.h>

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

// --service-url is taken in any order; checking it is ServiceAddress's job.
TEST(CommandLine, ReadsTheServiceAddress)
{
    const CommandLine given =
        parseCommandLine({"quarnelsolo", "--service-url", "http://127.0.0.1:8080/", "--seed", "1"});
    EXPECT_TRUE(given.error.isEmpty());
    EXPECT_EQ(given.serviceUrl, QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_TRUE(parseCommandLine({"quarnelsolo"}).serviceUrl.isEmpty());
}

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
