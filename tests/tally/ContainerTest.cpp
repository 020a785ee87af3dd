#include "ByteStrings.h"
#include "LZRW1.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

using tallytest::bytes;
using testsupport::readFile;
using testsupport::TempFolder;

namespace {

const std::string sizesDiffer = "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";

class Container : public testing::Test {
protected:
    Container()
    {
        codec.CompressMode = TCompressMode::Fast;
        codec.InputFile = folder / "in";
        codec.OutputFile = folder / "out";
    }

    std::string in() const { return codec.InputFile.string(); }
    std::string out() const { return codec.OutputFile.string(); }
    std::string packed(std::string_view data) { return codec.CompressMemory(data); }

    // Runs job and expects it to fail with exactly this message.
    template <typename Job>
    void expectFailure(Job job, const std::string &message)
    {
        try {
            job();
            ADD_FAILURE() << "no failure, expected: " << message;
        } catch (const ELzrw1Exception &error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    TempFolder folder;
    Tlzrw1 codec;
};

// Files and memory give the same bytes, and the counts returned are the bytes written.
TEST_F(Container, FileJobsWriteWhatTheMemoryJobsReturn)
{
    std::mt19937 rng(7);
    const std::string data = tallytest::sample(tallytest::Kind::Text, 70000, rng);
    folder.write("in", data);
    const std::int64_t packedSize = codec.Compress();
    const std::string onDisk = readFile(codec.OutputFile);
    EXPECT_EQ(onDisk, packed(data));
    EXPECT_EQ(packedSize, static_cast<std::int64_t>(onDisk.size()));

    codec.InputFile = codec.OutputFile;
    codec.OutputFile = folder / "back";
    EXPECT_EQ(codec.Decompress(), 70000);
    EXPECT_EQ(readFile(codec.OutputFile), data);
    EXPECT_EQ(codec.DecompressToMemory(), data);

    codec.OutputFile = folder / "again";
    EXPECT_EQ(codec.CompressFromMemory(data), packedSize);
    EXPECT_EQ(readFile(codec.OutputFile), onDisk);
}

TEST_F(Container, BytesAfterTheClosingBlockAreNotRead)
{
    folder.write("in", packed(std::string(40000, 'q')) + "trailing junk");
    EXPECT_EQ(codec.Decompress(), 40000);
    EXPECT_EQ(readFile(codec.OutputFile), std::string(40000, 'q'));
}

// Every way a container can fail to read: exact message, no partial output,
// and an older output file left as it was.
struct BadContainer {
    const char *name;
    std::string bytes;
    bool messageNamesInputOnly; // true: "<input> : ...", false: the read message
    const char *message;        // empty for the read message
};

void PrintTo(const BadContainer &bad, std::ostream *os)
{
    *os << bad.name;
}

class BadContainerFile : public Container, public testing::WithParamInterface<BadContainer> {};

TEST_P(BadContainerFile, FailsWithItsMessageAndKeepsTheOlderOutput)
{
    folder.write("in", GetParam().bytes);
    folder.write("out", "an older file");
    std::string message = GetParam().message;
    if (message.empty())
        message = "Lzrw1 : Error reading from input file : " + in();
    else if (GetParam().messageNamesInputOnly)
        message = in() + message;
    expectFailure([&] { codec.Decompress(); }, message);
    EXPECT_EQ(readFile(codec.OutputFile), "an older file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "a partial file is left";
    expectFailure([&] { codec.DecompressToMemory(); }, message);
}

std::string fastOf(std::string_view data)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    return codec.CompressMemory(data);
}

std::string fullChunkWithoutClosingBlock()
{
    const std::string whole = fastOf(std::string(32768, 'A'));
    return whole.substr(0, whole.size() - 3);
}

std::string withLength(std::string container, unsigned char first)
{
    container[4] = static_cast<char>(first);
    return container;
}

std::string withLength32(std::string container, std::uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        container[4 + i] = static_cast<char>(length >> (8 * i));
    return container;
}

// A first block that unpacks to a full chunk of 32768 bytes, then a block
// cut short: reading on would end in the read message.
std::string fullChunkThenCutBlock(std::uint32_t declared)
{
    return withLength32(fullChunkWithoutClosingBlock(), declared) + bytes("10 00 40");
}

INSTANTIATE_TEST_SUITE_P(
    KnownBad, BadContainerFile,
    testing::Values(
        BadContainer{"EmptyFile", "", false, ""}, BadContainer{"ShortSignature", bytes("57 52"), false, ""},
        BadContainer{"ForeignSignature", bytes("50 4B 03 04 00 00 00 00 01 00 80"), true,
                     " : Lzrw1 decompression : this file has no valid header !"},
        BadContainer{"GoodMethod", bytes("21 48 5A 4C 00 00 00 00"), true,
                     " : Lzrw1 decompression : cannot read this method (good, LZHUF), only the fast method "
                     "(LZRW1/KH) !"},
        BadContainer{"NoLength", bytes("57 52 5A 4C 00 00"), false, ""},
        BadContainer{"NoBlock", bytes("57 52 5A 4C 00 00 00 00"), false, ""},
        BadContainer{"ShortBlock", bytes("57 52 5A 4C 03 00 00 00 04 00 80 61"), false, ""},
        BadContainer{"FullLastBlockWithoutClosingBlock", fullChunkWithoutClosingBlock(), false, ""},
        BadContainer{"BlockLengthAboveAnyBlock", bytes("57 52 5A 4C 00 00 00 00 02 80") + std::string(32770, 'x'),
                     false, ""},
        BadContainer{"HeaderLengthOneTooLong", withLength(fastOf("abc"), 4), false, sizesDiffer.c_str()},
        BadContainer{"HeaderLengthOneTooShort", withLength(fastOf("abc"), 2), false, sizesDiffer.c_str()},
        BadContainer{"CorruptBlock", bytes("57 52 5A 4C 01 00 00 00 04 00 40 80 00 00"), false, sizesDiffer.c_str()},
        // A negative length fails before any block is read.
        BadContainer{"NegativeLength", bytes("57 52 5A 4C FF FF FF FF"), false, sizesDiffer.c_str()},
        // The output passes the declared 10 bytes with the first block: the
        // reader stops there instead of unpacking the rest (here it would
        // have met the cut block and given the read message).
        BadContainer{"OutputPassesTheDeclaredLength", fullChunkThenCutBlock(10), false, sizesDiffer.c_str()},
        BadContainer{"FullChunkThenCutBlock", fullChunkThenCutBlock(40000), false, ""}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Failures before the output exists leave an existing output as it was.
TEST_F(Container, MissingInputLeavesExistingOutputUntouched)
{
    folder.write("out", "keep me");
    expectFailure([&] { codec.Decompress(); }, "Lzrw1 (de)compression : Failed to open input file : " + in());
    expectFailure([&] { codec.Compress(); }, "Lzrw1 compression : Failed to obtain the size of : " + in());
    EXPECT_EQ(readFile(codec.OutputFile), "keep me");
}

// A reader may cap the length it takes: a longer declared length fails at
// once with its own message, before anything is unpacked.
TEST_F(Container, DeclaredLengthPastTheReadersLimitIsRefused)
{
    folder.write("in", fastOf(std::string(5000, 'a')));
    codec.LengthLimit = 4999;
    expectFailure(
        [&] { codec.DecompressToMemory(); },
        in() + " : Lzrw1 decompression : the header claims 5000 bytes, more than the 4999 this reader takes !");
    codec.LengthLimit = 5000;
    EXPECT_EQ(codec.DecompressToMemory(), std::string(5000, 'a'));
}

// A FIFO as input is refused with the open message at once; reading it
// would wait for a writer that never comes.
TEST_F(Container, FifoAsInputIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(codec.InputFile.c_str(), 0600), 0);
    ::alarm(20); // a hang ends the test program
    expectFailure([&] { codec.Decompress(); }, "Lzrw1 (de)compression : Failed to open input file : " + in());
    expectFailure([&] { codec.DecompressToMemory(); }, "Lzrw1 (de)compression : Failed to open input file : " + in());
    ::alarm(0);
    EXPECT_FALSE(std::filesystem::exists(codec.OutputFile));
}

TEST_F(Container, OutputThatCannotBeCreatedIsNamed)
{
    folder.write("in", "data");
    codec.OutputFile = folder / "no such folder" / "out";
    expectFailure([&] { codec.Compress(); }, "Lzrw1 (de)compression : Failed to open output file : " + out());
}

TEST_F(Container, InputNamedAsOutputIsRefusedAndLeftAsItWas)
{
    folder.write("in", "precious");
    codec.OutputFile = codec.InputFile;
    expectFailure([&] { codec.Compress(); }, "Lzrw1 (de)compression : Failed to open output file : " + out());
    EXPECT_EQ(readFile(codec.InputFile), "precious");
}

TEST_F(Container, OnlyTheFastMethodIsWritten)
{
    folder.write("in", "data");
    folder.write("out", "keep me");
    codec.CompressMode = TCompressMode::Good;
    expectFailure([&] { codec.Compress(); }, "Lzrw1 compression : only the fast method (LZRW1/KH) can be written !");
    EXPECT_EQ(readFile(codec.OutputFile), "keep me");
}

// A write that fails leaves no partial output, and an older output as it was.
class FileSizeLimit : public Container {
public:
    ~FileSizeLimit() override
    {
        if (limited)
            setrlimit(RLIMIT_FSIZE, &saved);
    }

protected:
    // From here on no file of this process may grow past 1000 bytes.
    void limitFileSizes()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1000;
        limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
        ASSERT_TRUE(limited);
    }
    rlimit saved{};
    bool limited = false;
};

TEST_F(FileSizeLimit, FailedCompressKeepsTheOlderOutput)
{
    std::mt19937 rng(3);
    folder.write("in", tallytest::sample(tallytest::Kind::Noise, 5000, rng));
    folder.write("out", "an older tally");
    limitFileSizes();
    expectFailure([&] { codec.Compress(); }, "Lzrw1 : Error writing to output file : " + out());
    EXPECT_EQ(readFile(codec.OutputFile), "an older tally");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "a partial file is left";
}

TEST_F(FileSizeLimit, FailedDecompressLeavesNoPartialOutput)
{
    folder.write("in", packed(std::string(5000, 'z')));
    limitFileSizes();
    expectFailure([&] { codec.Decompress(); }, "Lzrw1 : Error writing to output file : " + out());
    EXPECT_FALSE(std::filesystem::exists(codec.OutputFile));
}

TEST_F(Container, FailedWriteToADeviceKeepsTheDevice)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    folder.write("in", "data");
    codec.OutputFile = "/dev/full";
    expectFailure([&] { codec.Compress(); }, "Lzrw1 : Error writing to output file : /dev/full");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

} // namespace
