#include "LetterDraw.h"
#include "Tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct LetterShare {
    char letter;
    int outcomes;
    int worth;
};

// Outcomes of the 98 owned by each letter, and its value.
constexpr std::array<LetterShare, 26> letters{{
    {'a', 9, 1}, {'b', 2, 3}, {'c', 2, 3},  {'d', 5, 3}, {'e', 12, 1}, {'f', 2, 5}, {'g', 3, 3},
    {'h', 2, 5}, {'i', 9, 1}, {'j', 1, 7},  {'k', 1, 7}, {'l', 4, 1},  {'m', 2, 3}, {'n', 6, 1},
    {'o', 8, 1}, {'p', 2, 3}, {'q', 1, 10}, {'r', 6, 1}, {'s', 4, 1},  {'t', 6, 1}, {'u', 3, 1},
    {'v', 2, 5}, {'w', 2, 5}, {'x', 1, 7},  {'y', 2, 5}, {'z', 1, 10},
}};

int codeOf(char letter)
{
    return letter - 'a' + 1;
}

} // namespace

// The 98 outcomes are shared out exactly: d has 5 and u has 3, and no outcome gives 0.
TEST(LetterTable, SharesTheNinetyEightOutcomesExactly)
{
    std::array<int, 27> owned{};
    for (int r = 0; r < drawOutcomes; ++r) {
        const int tile = tileForOutcome(r);
        ASSERT_GE(tile, 1) << "outcome " << r;
        ASSERT_LE(tile, 26) << "outcome " << r;
        ++owned[static_cast<std::size_t>(tile)];
    }
    for (const LetterShare &share : letters)
        EXPECT_EQ(owned[static_cast<std::size_t>(codeOf(share.letter))], share.outcomes) << share.letter;
}

// The ranges are contiguous in the order the table lists them: a first, z last.
TEST(LetterTable, MapsRangeEdgesToTheirLetters)
{
    const std::vector<std::pair<int, char>> edges{
        {0, 'a'},  {8, 'a'},  {9, 'e'},  {20, 'e'}, {38, 'u'}, {40, 'u'},
        {41, 'd'}, {45, 'd'}, {89, 'j'}, {93, 'q'}, {96, 'x'}, {97, 'z'},
    };
    for (const auto &[r, letter] : edges)
        EXPECT_EQ(tileForOutcome(r), codeOf(letter)) << "outcome " << r;
}

// An outcome source out of range is a programming error, not a silent letter.
TEST(LetterTable, RejectsOutcomesOutsideTheDraw)
{
    EXPECT_THROW(tileForOutcome(-1), std::out_of_range);
    EXPECT_THROW(tileForOutcome(98), std::out_of_range);
}

// Letter values, and 1 for codes that are no letter.
TEST(LetterValues, FollowTheValueTable)
{
    for (const LetterShare &share : letters)
        EXPECT_EQ(letterworth(codeOf(share.letter)), share.worth) << share.letter;
    EXPECT_EQ(letterworth(0), 1);
    EXPECT_EQ(letterworth(27), 1);
    EXPECT_EQ(letterworth(-3), 1);
}

// Codes spell lower-case letters; anything else spells "t".
TEST(LetterSpelling, GivesLowerCaseLettersAndTForOtherCodes)
{
    for (const LetterShare &share : letters)
        EXPECT_EQ(convertoletter(codeOf(share.letter)), std::string(1, share.letter));
    EXPECT_EQ(convertoletter(0), "t");
    EXPECT_EQ(convertoletter(27), "t");
}

// Over many seeded draws each letter comes up in proportion to its outcomes.
TEST(LetterDraw, FrequenciesMatchTheOutcomeShares)
{
    constexpr std::uint32_t seed = 20240517;
    constexpr int draws = drawOutcomes * 2000;
    OutcomeSource draw = seededOutcomes(seed);
    std::array<int, 27> seen{};
    for (int i = 0; i < draws; ++i)
        ++seen[static_cast<std::size_t>(tileForOutcome(draw()))];

    double chiSquare = 0;
    for (const LetterShare &share : letters) {
        const double expected = double(draws) * share.outcomes / drawOutcomes;
        const double observed = seen[static_cast<std::size_t>(codeOf(share.letter))];
        EXPECT_GT(observed, 0) << share.letter << " never drawn, seed " << seed;
        chiSquare += (observed - expected) * (observed - expected) / expected;
    }
    // 25 degrees of freedom: 80 lies far beyond any chance deviation
    // (p < 1e-7) yet well below what a wrong share of even one letter gives.
    EXPECT_LT(chiSquare, 80.0) << "seed " << seed;
}

// Every outcome 0..97 is reachable and none lies outside, so the bounded draw has no gap.
TEST(LetterDraw, CoversEveryOutcomeAndNothingElse)
{
    constexpr std::uint32_t seed = 99;
    OutcomeSource draw = seededOutcomes(seed);
    std::array<bool, drawOutcomes> hit{};
    for (int i = 0; i < 20000; ++i) {
        const int r = draw();
        ASSERT_GE(r, 0) << "seed " << seed;
        ASSERT_LT(r, drawOutcomes) << "seed " << seed;
        hit[static_cast<std::size_t>(r)] = true;
    }
    for (int r = 0; r < drawOutcomes; ++r)
        EXPECT_TRUE(hit[static_cast<std::size_t>(r)]) << "outcome " << r << " never drawn, seed " << seed;
}

// A seeded game replays on every platform: the sequence for a seed is fixed.
TEST(LetterDraw, SeededSequenceIsFixed)
{
    OutcomeSource draw = seededOutcomes(42);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(draw());
    EXPECT_EQ(first, (std::vector<int>{78, 65, 60, 12, 46, 17, 68, 68}));

    OutcomeSource again = seededOutcomes(42);
    for (int expected : first)
        EXPECT_EQ(again(), expected);
}
