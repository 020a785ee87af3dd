#include "TallyCommands.h"
#include "TallyFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

using testsupport::readFile;
using testsupport::TempFolder;

namespace {

struct ToolRun {
    int status;
    std::string err;
    std::string out;
};

ToolRun tally(const std::vector<std::string> &args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTallyCommand(args, out, err);
    return {status, err.str(), out.str()};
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

// unpack writes no more than the game would read of a tally unless told:
// a header's claim past the bound is refused before anything is written,
// and --max-bytes lets a larger file through, up to its own bound.
TEST(TallyTool, UnpackIsBoundedAsTheGameReadsAndTheBoundCanBeRaised)
{
    TempFolder folder;
    // Two megabytes of one letter pack into a few kilobytes.
    const std::string large(2 * MaxTallyTextLength, 'a');
    const auto input = folder.write("large.txt", large);
    const auto packed = folder / "large.tld";
    ASSERT_EQ(tally({"pack", input.string(), packed.string()}).status, 0);
    ASSERT_LT(std::filesystem::file_size(packed), 64u * 1024u);
    const auto out = folder / "out.txt";
    const std::string claim = std::to_string(large.size());

    const ToolRun refused = tally({"unpack", packed.string(), out.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, packed.string() + " : Lzrw1 decompression : the header claims " + claim
                               + " bytes, more than the " + std::to_string(MaxTallyTextLength)
                               + " this reader takes ! (--max-bytes " + claim
                               + " unpacks it, if it is meant to be that large)\n");
    EXPECT_FALSE(std::filesystem::exists(out)) << "something was written past the bound";

    const ToolRun oneShort =
        tally({"unpack", "--max-bytes", std::to_string(large.size() - 1), packed.string(), out.string()});
    EXPECT_EQ(oneShort.status, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    const ToolRun raised = tally({"unpack", packed.string(), out.string(), "--max-bytes=" + claim});
    EXPECT_EQ(raised.status, 0) << raised.err;
    EXPECT_EQ(readFile(out), large);

    // A header that claims far more than its blocks hold (983 MB in a file
    // of a few bytes) is refused at the claim, with or without a raise,
    // and leaves nothing behind.
    const auto small = folder.write("small.txt", "9\r\n12\r\nGuest\r\n");
    ASSERT_EQ(tally({"pack", small.string(), (folder / "small.tld").string()}).status, 0);
    std::string forged = readFile(folder / "small.tld");
    const std::uint32_t huge = 983u * 1000u * 1000u;
    for (int i = 0; i < 4; ++i)
        forged[4 + i] = static_cast<char>((huge >> (8 * i)) & 0xFF);
    const auto claimsMuch = folder.write("claims.tld", forged);
    const auto forgedOut = folder / "forged.txt";
    const ToolRun bounded = tally({"unpack", claimsMuch.string(), forgedOut.string()});
    EXPECT_EQ(bounded.status, 1);
    EXPECT_NE(bounded.err.find("claims 983000000 bytes"), std::string::npos) << bounded.err;
    EXPECT_FALSE(std::filesystem::exists(forgedOut));
    EXPECT_EQ(tally({"unpack", claimsMuch.string(), forgedOut.string(), "--max-bytes", "2147483647"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(forgedOut));
}

TEST(TallyTool, UnknownCommandOrWrongArgumentsShowUsage)
{
    for (const std::vector<std::string> &args : {std::vector<std::string>{},
                                                 {"shrink", "a", "b"},
                                                 {"pack", "only-one"},
                                                 {"unpack", "a", "b", "c"},
                                                 {"show"},
                                                 {"show", "a", "--json", "b"}}) {
        const ToolRun run = tally(args);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
}

namespace {

// A tally with two entries, a best word, and a name that needs escaping in JSON.
std::filesystem::path writePlayedTally(const TempFolder &folder)
{
    TallyBook book;
    book.addtomineincrease(1);
    book.addtomineincrease(1);
    book.addtomineset(3, 39, "QUIZ");
    book.checkscore(41, "Ann \"Q\"", "3/1/24");
    book.checkscore(57, "Guest", "3/14/24");
    auto file = folder / "quarnelsolotally.tld";
    TallyFile(file).save(book);
    return file;
}

} // namespace

// show prints the statistics as the window words them and all ten places.
TEST(TallyTool, ShowPrintsStatisticsAndTopTen)
{
    TempFolder folder;
    const ToolRun run = tally({"show", writePlayedTally(folder).string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Total Games: 2\n"
                       "12 Letter Words: 0\n"
                       "Highest Scoring Word: QUIZ (39)\n"
                       "HIGH SCORES\n"
                       " 1.  3/14/24     Guest       57\n"
                       " 2.  3/1/24      Ann \"Q\"     41\n"
                       " 3.\n 4.\n 5.\n 6.\n 7.\n 8.\n 9.\n10.\n");
}

// show --json gives one object for scripts: numbers as numbers, strings
// escaped, ten places with null for an empty one.
TEST(TallyTool, ShowJsonGivesOneObjectForScripts)
{
    TempFolder folder;
    const ToolRun run = tally({"show", writePlayedTally(folder).string(), "--json"});
    EXPECT_EQ(run.status, 0);
    std::string places;
    for (int place = 3; place <= 10; ++place)
        places += ", {\"place\": " + std::to_string(place) + ", \"date\": \"\", \"name\": \"\", \"score\": null}";
    EXPECT_EQ(run.out,
              "{\"totalGames\": 2, \"twelveLetterWords\": 0, \"bestWord\": {\"word\": \"QUIZ\", \"score\": 39}, "
              "\"topTen\": [{\"place\": 1, \"date\": \"3/14/24\", \"name\": \"Guest\", \"score\": 57}, "
              "{\"place\": 2, \"date\": \"3/1/24\", \"name\": \"Ann \\\"Q\\\"\", \"score\": 41}"
                  + places + "]}\n");
}

// A statistic that is no number keeps its text in JSON, so nothing is hidden.
TEST(TallyTool, ShowJsonKeepsAStatisticThatIsNoNumberAsText)
{
    TempFolder folder;
    TallyBook book;
    book.grid().setCell(1, 0, "lots");
    const auto file = folder / "t.tld";
    TallyFile(file).save(book);
    const ToolRun run = tally({"show", file.string(), "--json"});
    EXPECT_TRUE(run.out.starts_with("{\"totalGames\": \"lots\", \"twelveLetterWords\": 0,")) << run.out;
}

// An unreadable or missing file gives its error message and a non-zero status.
TEST(TallyTool, ShowFailsOnAnUnreadableFile)
{
    TempFolder folder;
    const auto bad = folder.write("bad.tld", "not a container");
    for (const std::string &format : {std::string(), std::string("--json")}) {
        std::vector<std::string> args{"show", bad.string()};
        if (!format.empty())
            args.push_back(format);
        const ToolRun run = tally(args);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, bad.string() + " : Lzrw1 decompression : this file has no valid header !\n");
    }
    const ToolRun missing = tally({"show", (folder / "none.tld").string()});
    EXPECT_NE(missing.status, 0);
    EXPECT_EQ(missing.err,
              "Lzrw1 (de)compression : Failed to open input file : " + (folder / "none.tld").string() + "\n");
    EXPECT_NE(tally({"show", bad.string(), "--xml"}).status, 0);
}

// --help goes to standard output with status 0, wherever it stands; options
// of show may come before or after the file.
TEST(TallyTool, HelpAndOptionsInAnyOrder)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--help"}, {"show", "--help"}, {"pack", "a", "b", "-h"}}) {
        const ToolRun run = tally(args);
        EXPECT_EQ(run.status, 0) << args.front();
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("usage:"), std::string::npos);
    }
    TempFolder folder;
    const std::string file = writePlayedTally(folder).string();
    EXPECT_EQ(tally({"show", "--json", file}).out, tally({"show", file, "--json"}).out);
    EXPECT_EQ(tally({"show", "--json", file}).status, 0);
    const ToolRun unknown = tally({"show", "--xml", file});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "quarnelsolo-tally: unknown option --xml (see --help)\n");
}

// A mistaken option is one line with the program's name and status 2;
// --json is show's alone, and -- lets a file name begin with -.
TEST(TallyTool, OptionMistakesAreOneLineAndDashDashEndsOptions)
{
    const struct {
        std::vector<std::string> args;
        const char *err;
    } refused[] = {
        {{"pack", "--json", "a", "b"}, "quarnelsolo-tally: pack takes no --json (see --help)\n"},
        {{"unpack", "a", "b", "--json"}, "quarnelsolo-tally: unpack takes no --json (see --help)\n"},
        {{"show", "--json=yes", "a"}, "quarnelsolo-tally: --json takes no value\n"},
        {{"-x", "show", "a"}, "quarnelsolo-tally: unknown option -x (see --help)\n"},
        {{"show", "a", "--max-bytes", "5"}, "quarnelsolo-tally: show takes no --max-bytes (see --help)\n"},
        {{"pack", "a", "b", "--max-bytes=5"}, "quarnelsolo-tally: pack takes no --max-bytes (see --help)\n"},
        {{"unpack", "a", "b", "--max-bytes"}, "quarnelsolo-tally: --max-bytes needs a value\n"},
    };
    for (const auto &c : refused) {
        const ToolRun run = tally(c.args);
        EXPECT_EQ(run.status, 2) << c.args.front();
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    for (const char *bound : {"0", "-5", "+5", "abc", "5k", "2147483648", "99999999999999999999", ""}) {
        const ToolRun run = tally({"unpack", "a", "b", std::string("--max-bytes=") + bound});
        EXPECT_EQ(run.status, 2) << bound;
        EXPECT_EQ(run.err, "quarnelsolo-tally: --max-bytes takes a whole number from 1 to 2147483647\n") << bound;
    }
    EXPECT_NE(tally({"--help"}).out.find("--max-bytes N"), std::string::npos);
    // After --, "--json" is the name of a file, and there is none.
    const ToolRun named = tally({"show", "--", "--json"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, "Lzrw1 (de)compression : Failed to open input file : --json\n");
}

// Cells are stored byte for byte, so a damaged or foreign file may hold
// bytes that are not UTF-8; JSON output must still be valid UTF-8.
TEST(TallyTool, ShowJsonReplacesBytesThatAreNotUtf8)
{
    TempFolder folder;
    TallyBook book;
    // A lone continuation byte, a Latin-1 e-acute, a cut sequence, an
    // encoded surrogate; and well-formed two- and four-byte sequences.
    book.grid().setCell(3, 0,
                        "a\x80"
                        "b\xe9"
                        "c\xe2\x82"
                        "d\xed\xa0\x80"
                        "e\xc3\xa9\xf0\x9f\x98\x80");
    const auto file = folder / "t.tld";
    TallyFile(file).save(book);
    const ToolRun run = tally({"show", file.string(), "--json"});
    EXPECT_NE(
        run.out.find("\"word\": \"a\\ufffdb\\ufffdc\\ufffd\\ufffdd\\ufffd\\ufffd\\ufffde\xc3\xa9\xf0\x9f\x98\x80\""),
        std::string::npos)
        << run.out;
}
