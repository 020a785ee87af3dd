#include "BestWord.h"
#include "BestWordOracle.h"
#include "BoardText.h"
#include "LetterDraw.h"
#include "Tiles.h"
#include "builtinwordlist.h"
#include "wordrecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A small list written for the case at hand.
struct SmallList {
    explicit SmallList(const char *words) : bytes(buildWordRecords(words)) {}
    std::span<const std::byte> records() const { return std::as_bytes(std::span(bytes)); }
    std::string bytes;
};

} // namespace

// On seeded boards, new (rows 4..10) and full (rows 1..10), with and without
// letters already in the word line, the finder agrees with testing every
// word of the list, and the columns it names spell its word on the board.
// Thirty-six boards give every word-line start on both kinds of board several
// times; the whole three hundred run under the label `slow`
// (BestWordOracleTest.cpp).
TEST(BestWordFinder, AgreesWithBruteForceOnSeededBoards)
{
    expectAgreementWithBruteForce(1, 36);
}

struct StackingCase {
    const char *name;
    std::vector<std::string> columns;
    const char *line;
    std::optional<std::string> word;
    std::vector<int> takenFrom;
};

// The take rule decides what can be spelled: letters of one column one after
// another from its top; a letter under another column's top is out of reach.
TEST(BestWordFinder, FollowsTheStackingRule)
{
    const SmallList list("cat\nact\ntact\nzax\nzzz\nbookkeeper\n");
    const StackingCase cases[] = {
        {"two letters from one column in a row", {"ca", "t"}, "", "CAT", {1, 1, 2}},
        {"four from one column", {"tact"}, "", "TACT", {1, 1, 1, 1}},
        {"letter under another column's top", {"ta", "c"}, "", std::nullopt, {}},
        {"order within a column is top down", {"ac", "t"}, "", "ACT", {1, 1, 2}},
        {"a column's second tile needs its first taken", {"xa", "z"}, "", std::nullopt, {}},
        {"a tile used once only", {"z", "a", "x"}, "", "ZAX", {1, 2, 3}},
        {"the same letter from two columns", {"z", "z", "z"}, "", "ZZZ", {1, 2, 3}},
        {"empty board", {}, "", std::nullopt, {}},
        {"empty columns", {"-", "-", "cat"}, "", "CAT", {3, 3, 3}},
        {"word line already holds a start", {"t"}, "CA", "CAT", {1}},
        {"full word line that is a word", {"cat"}, "bookkeeper", "BOOKKEEPER", {}},
        {"full word line that is no word", {"cat"}, "catcatcatcat", std::nullopt, {}},
        {"word line longer than twelve", {"cat"}, "catcatcatcatc", std::nullopt, {}},
        {"word line with something else", {"t"}, "c4", std::nullopt, {}},
    };
    const BestWordFinder finder(list.records());
    for (const StackingCase &c : cases) {
        const BoardCells board = boardFromColumns(c.columns);
        const auto found = finder.find(board, c.line);
        ASSERT_EQ(found.has_value(), c.word.has_value()) << c.name;
        if (!found)
            continue;
        EXPECT_EQ(found->word, *c.word) << c.name;
        EXPECT_EQ(found->columns, c.takenFrom) << c.name;
        EXPECT_EQ(bruteForceBestWord(list.records(), board, c.line)->word, *c.word) << c.name;
    }
}

// Game scoring without the clock: letter values plus the length bonus; equal
// scores go to the longer word, then to the one that sorts first.
TEST(BestWordFinder, RanksByScoreThenLengthThenAlphabet)
{
    struct Case {
        const char *name;
        const char *words;
        std::vector<std::string> columns;
        const char *word;
        int score;
    };
    const Case cases[] = {
        {"higher letter sum", "zax\nquiz\n", {"q", "u", "i", "z", "a", "x"}, "QUIZ", 22}, // ZAX is 18
        {"length bonus counts", "zzz\nzzaaaa\n", {"z", "z", "z", "aaaa"}, "ZZAAAA", 34},  // 24 + 10 beats 30
        {"equal score: longer word", "zfa\neeeeee\n", {"z", "f", "a", "eeeeee"}, "EEEEEE", 16},
        {"equal score and length: alphabet", "tea\neat\nate\n", {"e", "a", "t"}, "ATE", 3},
    };
    for (const Case &c : cases) {
        const SmallList list(c.words);
        const BoardCells board = boardFromColumns(c.columns);
        for (const auto &found :
             {BestWordFinder(list.records()).find(board), bruteForceBestWord(list.records(), board)}) {
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(found->word, c.word) << c.name;
            EXPECT_EQ(found->score, c.score) << c.name;
        }
    }
}

// A board dealt from a seed is the board a game with that seed starts with.
TEST(BoardCells, DealtBoardFillsColumnByColumnFromRowFour)
{
    std::vector<int> draws;
    const BoardCells board = BoardCells::dealt([&] {
        draws.push_back(static_cast<int>(draws.size() % 26) + 1);
        return draws.back();
    });
    EXPECT_EQ(draws.size(), 84u);
    EXPECT_EQ(board[1][3], noTile);
    EXPECT_EQ(board[1][4], 1);
    EXPECT_EQ(board[1][10], 7);
    EXPECT_EQ(board[2][4], 8);
}

// Board text: columns top down, ending at row 10; mistakes are named.
TEST(BoardText, ReadsColumnsTopDownAndRefusesMistakes)
{
    const BoardCells board = boardFromColumns({"Ab", "-", "z"});
    EXPECT_EQ(board[1][9], 1);
    EXPECT_EQ(board[1][10], 2);
    EXPECT_EQ(board[1][8], noTile);
    EXPECT_EQ(board[2][10], noTile);
    EXPECT_EQ(board[3][10], 26);
    EXPECT_THROW(boardFromColumns(std::vector<std::string>(13, "a")), BoardTextError);
    EXPECT_THROW(boardFromColumns({"abcdefghijk"}), BoardTextError);
    EXPECT_THROW(boardFromColumns({"a1"}), BoardTextError);
    EXPECT_THROW(boardFromColumns({""}), BoardTextError);
}
