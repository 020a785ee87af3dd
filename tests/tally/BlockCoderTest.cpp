#include "ByteStrings.h"
#include "LZRW1.h"
#include "LZRW1KH.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <vector>

using tallytest::bytes;
using tallytest::Kind;

namespace {

constexpr unsigned char Canary = 0xA5;
constexpr std::size_t CanaryBytes = 32;

// Packs with the smallest output buffer the coder allows, followed by a
// canary that must survive.
std::string packBlock(TLZR &coder, std::string_view chunk)
{
    std::vector<unsigned char> out(chunk.size() + TLZR::SpareBytes + CanaryBytes, Canary);
    const std::size_t n =
        coder.CompressBlock(reinterpret_cast<const unsigned char *>(chunk.data()), chunk.size(), out.data());
    for (std::size_t i = chunk.size() + TLZR::SpareBytes; i < out.size(); ++i)
        EXPECT_EQ(out[i], Canary) << "coder wrote past its output room at " << i;
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, chunk.size() + 1);
    return {reinterpret_cast<const char *>(out.data()), n};
}

// Unpacks into a BufferSize output followed by a canary that must survive.
std::optional<std::string> unpackBlock(std::string_view block)
{
    std::vector<unsigned char> out(TLZR::BufferSize + CanaryBytes, Canary);
    const auto n =
        TLZR::DecompressBlock(reinterpret_cast<const unsigned char *>(block.data()), block.size(), out.data());
    for (std::size_t i = TLZR::BufferSize; i < out.size(); ++i)
        EXPECT_EQ(out[i], Canary) << "decoder wrote past its buffer at " << i;
    if (!n)
        return std::nullopt;
    return std::string(reinterpret_cast<const char *>(out.data()), *n);
}

std::string fastPack(std::string_view data)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    return codec.CompressMemory(data);
}

const std::string header = bytes("57 52 5A 4C");

} // namespace

// The container bytes the format fixes for the inputs it lists.
TEST(ContainerBytes, EmptyInputIsHeaderAndOneEmptyStoredBlock)
{
    EXPECT_EQ(fastPack(""), bytes("57 52 5A 4C 00 00 00 00 01 00 80"));
}

TEST(ContainerBytes, ThreeBytesAreStoredBecauseLiteralsWouldBeLonger)
{
    EXPECT_EQ(fastPack("abc"), bytes("57 52 5A 4C 03 00 00 00 04 00 80 61 62 63"));
}

TEST(ContainerBytes, FullChunkOfOneLetterIsEightRunsALiteralAndACopy)
{
    const std::string run = bytes("00 0F EF 41");
    std::string expected = header + bytes("00 80 00 00") + bytes("26 00 40 FF 40");
    for (int i = 0; i < 8; ++i)
        expected += run;
    expected += bytes("41 00 14") + bytes("01 00 80");
    const std::string packed = fastPack(std::string(32768, 'A'));
    EXPECT_EQ(packed.size(), 51u);
    EXPECT_EQ(packed, expected);
}

TEST(ContainerBytes, OneByteOverAChunkGivesASecondStoredBlock)
{
    const std::string packed = fastPack(std::string(32769, 'A'));
    EXPECT_EQ(packed.substr(4, 4), bytes("01 80 00 00"));
    EXPECT_EQ(packed.substr(8, 40), fastPack(std::string(32768, 'A')).substr(8, 40));
    EXPECT_EQ(packed.substr(48), bytes("02 00 80 41"));
}

// Hand-built blocks, decoded against the format rather than against our coder.
struct HandBuilt {
    const char *name;
    std::string block;
    std::string chunk;
};

void PrintTo(const HandBuilt &block, std::ostream *os)
{
    *os << block.name;
}

class HandBuiltBlock : public testing::TestWithParam<HandBuilt> {};

TEST_P(HandBuiltBlock, UnpacksToTheChunkTheFormatDefines)
{
    EXPECT_EQ(unpackBlock(GetParam().block), GetParam().chunk);
}

INSTANTIATE_TEST_SUITE_P(
    Format, HandBuiltBlock,
    testing::Values(HandBuilt{"EmptyBlock", "", ""}, HandBuilt{"FlagOnly", bytes("40"), ""},
                    HandBuilt{"Stored", bytes("80 78 79 00"), std::string("xy\0", 3)},
                    HandBuilt{"CommandWordWithoutItems", bytes("40 FF FF"), ""},
                    HandBuilt{"Literals", bytes("40 00 00 61 62 63"), "abc"},
                    HandBuilt{"AnyFlagButStoredIsCompressed", bytes("00 00 00 61 62"), "ab"},
                    HandBuilt{"CopyOverlapsWhatItWrites", bytes("40 40 00 61 00 14"), std::string(8, 'a')},
                    HandBuilt{"CopyFromFurtherBack", bytes("40 10 00 61 62 63 00 30"), "abcabc"},
                    HandBuilt{"LongestCopy", bytes("40 40 00 7A 00 1F"), std::string(19, 'z')},
                    HandBuilt{"ShortestRun", bytes("40 80 00 00 00 00 7A"), std::string(16, 'z')},
                    HandBuilt{"RunCountUsesBothBytes", bytes("40 80 00 00 01 02 41"), std::string(274, 'A')},
                    HandBuilt{"CopyAtTheWindowEdge", bytes("40 a0 00 00 0F EF 41 42 FF F0"),
                              std::string(4095, 'A') + "B" + "AAA"},
                    HandBuilt{"SeventeenthItemFollowsASecondCommandWord",
                              bytes("40 00 01 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 00 14 80 00 00 00 00 62"),
                              std::string(15, 'a') + std::string(7, 'a') + std::string(16, 'b')}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Round trips: every chunk and container size class, seeded, seed printed.
class RoundTrip : public testing::TestWithParam<std::size_t> {};

TEST_P(RoundTrip, ContainerGivesBackEveryKindOfInput)
{
    const unsigned seed = testsupport::testSeed();
    SCOPED_TRACE(testsupport::seedTrace(seed));
    std::mt19937 rng(seed);
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    for (Kind kind : {Kind::Noise, Kind::Text, Kind::Runs}) {
        const std::string data = tallytest::sample(kind, GetParam(), rng);
        const std::string packed = codec.CompressMemory(data);
        const std::size_t blocks = data.size() / TLZR::ChunkSize + 1;
        EXPECT_LE(packed.size(), Tlzrw1::HeaderSize + data.size() + 3 * blocks);
        EXPECT_EQ(codec.DecompressMemory(packed), data) << "kind " << static_cast<int>(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundTrip,
                         testing::Values(0, 1, 2, 3, 15, 16, 17, 18, 19, 4095, 4096, 4097, 32767, 32768, 32769, 65535,
                                         65536, 65537, 100000));

// The block coder on its own, with canaries after the smallest buffers it may get.
TEST(BlockCoder, PackedBlocksStayInsideTheirRoomAndUnpackToTheChunk)
{
    const unsigned seed = testsupport::testSeed();
    SCOPED_TRACE(testsupport::seedTrace(seed));
    std::mt19937 rng(seed);
    TLZR coder;
    for (int round = 0; round < 200; ++round) {
        const auto kind = static_cast<Kind>(rng() % 3);
        const std::size_t size = round < 100 ? rng() % 64 : rng() % (TLZR::ChunkSize + 1);
        const std::string chunk = tallytest::sample(kind, size, rng);
        EXPECT_EQ(unpackBlock(packBlock(coder, chunk)), chunk) << "round " << round << ", size " << size;
    }
}

TEST(BlockCoder, SameChunkPacksToTheSameBlockWhateverCameBefore)
{
    // The table is cleared per block, so earlier blocks cannot leak into later ones.
    TLZR coder;
    const std::string chunk = "quarnel quarnel solo solo quarnel";
    const std::string first = packBlock(coder, chunk);
    packBlock(coder, std::string(5000, 'x') + "quarnel solo");
    EXPECT_EQ(packBlock(coder, chunk), first);
}
