#include "ByteStrings.h"
#include "LZRW1KH.h"

#include <gtest/gtest.h>

#include <vector>

using tallytest::bytes;

namespace {

std::string repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Eight longest runs the coder writes: 32760 bytes of output.
const std::string eightRuns = repeat(bytes("00 0F EF 41"), 8);

struct Corrupt {
    const char *name;
    std::string block;
};

void PrintTo(const Corrupt &block, std::ostream *os)
{
    *os << block.name;
}

class CorruptBlock : public testing::TestWithParam<Corrupt> {};

// A damaged block is refused, and nothing outside the block or the output
// buffer is touched on the way. Reads: the block is decoded twice with a
// different canary right after it; a decoder that read past the block would
// carry the canary into its output, and the two outputs would differ. (In
// the sanitizer build the block also sits alone at the end of an allocation
// of exactly its size, so any read past it is reported.) Writes: a canary
// after the output buffer must survive.
TEST_P(CorruptBlock, IsRefusedWithoutReadingPastTheBlockOrWritingPastTheBuffer)
{
    constexpr unsigned char OutputCanary = 0x5A;
    const std::string &block = GetParam().block;
    const std::vector<unsigned char> exact(block.begin(), block.end());
    std::vector<unsigned char> out(TLZR::BufferSize + 64, OutputCanary);
    EXPECT_FALSE(TLZR::DecompressBlock(exact.data(), exact.size(), out.data()).has_value());
    for (std::size_t i = TLZR::BufferSize; i < out.size(); ++i)
        ASSERT_EQ(out[i], OutputCanary) << "written past the buffer at " << i;

    std::vector<unsigned char> outputs[2];
    const unsigned char inputCanaries[2] = {0x00, 0xFF};
    for (int run = 0; run < 2; ++run) {
        std::vector<unsigned char> in(block.begin(), block.end());
        in.resize(block.size() + 64, inputCanaries[run]);
        outputs[run].assign(TLZR::BufferSize, 0x33);
        EXPECT_FALSE(TLZR::DecompressBlock(in.data(), block.size(), outputs[run].data()).has_value());
    }
    EXPECT_TRUE(outputs[0] == outputs[1]) << "the decoder read past the block";
}

INSTANTIATE_TEST_SUITE_P(
    KnownBad, CorruptBlock,
    testing::Values(
        Corrupt{"StoredBlockLongerThanAChunk", bytes("80") + std::string(TLZR::ChunkSize + 1, 'x')},
        Corrupt{"CompressedBlockLongerThanAnyBlock", bytes("40 00 00") + std::string(TLZR::ChunkSize, 'x')},
        Corrupt{"CutInsideFirstCommandWord", bytes("40 00")}, Corrupt{"CopyBeforeTheStart", bytes("40 80 00 00 13")},
        Corrupt{"CopyReachingOneBeforeTheStart", bytes("40 40 00 61 00 20")},
        Corrupt{"EndsInsideCopy", bytes("40 80 00 00")}, Corrupt{"EndsInsideRun", bytes("40 80 00 00 00 05")},
        Corrupt{"EndsInsideSecondCommandWord", bytes("40 00 00") + std::string(16, 'a') + bytes("80")},
        Corrupt{"EndsRightAfterSecondCommandWord", bytes("40 00 00") + std::string(16, 'a') + bytes("80 00")},
        Corrupt{"RunsGrowPastAChunk", bytes("40 FF 80") + repeat(bytes("00 0F FF 41"), 9)},
        Corrupt{"LiteralPastAChunk", bytes("40 FF 00") + eightRuns + repeat("a", 8) + bytes("00 00") + "a"},
        Corrupt{"CopyPastAChunk", bytes("40 FF 40") + eightRuns + "a" + bytes("00 1F")},
        Corrupt{"RunPastAChunk", bytes("40 FF 80") + eightRuns + bytes("00 00 00 41")}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The edges of the checks above: exactly a full chunk is no corruption.
TEST(CorruptBlockEdges, BlockFillingTheChunkExactlyIsAccepted)
{
    const std::string block = bytes("40 FF 00") + eightRuns + repeat("a", 8);
    std::vector<unsigned char> out(TLZR::BufferSize);
    const auto n =
        TLZR::DecompressBlock(reinterpret_cast<const unsigned char *>(block.data()), block.size(), out.data());
    EXPECT_EQ(n, std::optional<std::size_t>(TLZR::ChunkSize));
}

TEST(CorruptBlockEdges, StoredFullChunkIsAccepted)
{
    const std::string block = bytes("80") + std::string(TLZR::ChunkSize, 'x');
    std::vector<unsigned char> out(TLZR::BufferSize);
    EXPECT_EQ(TLZR::DecompressBlock(reinterpret_cast<const unsigned char *>(block.data()), block.size(), out.data()),
              std::optional<std::size_t>(TLZR::ChunkSize));
}

} // namespace
