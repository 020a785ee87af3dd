#include "TallyCommands.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <sstream>

using testsupport::readFile;
using testsupport::TempFolder;

namespace {

struct ToolRun {
    int status;
    std::string err;
};

ToolRun tally(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTallyCommand(args, out, err);
    return {status, err.str()};
}

} // namespace

// pack and unpack succeed silently with status 0 and give the input back.
TEST(TallyTool, PackThenUnpackGivesTheFileBack)
{
    TempFolder folder;
    const auto input = folder.write("temp.txt", "9\r\n12\r\nGuest\r\n");
    const auto packed = folder / "quarnelsolotally.tld";
    const auto back = folder / "back.txt";
    const ToolRun packing = tally({"pack", input.string(), packed.string()});
    EXPECT_EQ(packing.status, 0);
    EXPECT_EQ(packing.err, "");
    EXPECT_EQ(tally({"unpack", packed.string(), back.string()}).status, 0);
    EXPECT_EQ(readFile(back), "9\r\n12\r\nGuest\r\n");
}

// A failure prints the container's exact message and exits non-zero.
TEST(TallyTool, FailurePrintsTheExactMessage)
{
    TempFolder folder;
    const auto bad = folder.write("bad.tld", "not a container");
    const ToolRun run = tally({"unpack", bad.string(), (folder / "out").string()});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, bad.string() + " : Lzrw1 decompression : this file has no valid header !\n");
}

TEST(TallyTool, UnknownCommandOrWrongArgumentsShowUsage)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, {"shrink", "a", "b"}, {"pack", "only-one"}, {"unpack", "a", "b", "c"}}) {
        const ToolRun run = tally(args);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
}
