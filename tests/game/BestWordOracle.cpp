#include "BestWordOracle.h"

#include "BestWord.h"
#include "LetterDraw.h"
#include "Tiles.h"
#include "builtinwordlist.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Takes the top tile of each listed column in turn and returns the letters
// read, in capitals; "?" for a column with nothing to take.
std::string letterstaken(BoardCells board, const std::vector<int> &columns)
{
    std::string letters;
    for (int column : columns) {
        int row = 1;
        while (row <= BoardCells::rows && board[column][row] == noTile)
            ++row;
        if (row > BoardCells::rows || !board.mayTake({column, row}))
            return letters + "?";
        letters += static_cast<char>('A' + board[column][row] - 1);
        board[column][row] = noTile;
    }
    return letters;
}

BoardCells seededBoard(std::uint32_t seed, int firstRow)
{
    auto outcomes = seededOutcomes(seed);
    return BoardCells::dealt([&] { return tileForOutcome(outcomes()); }, firstRow);
}

} // namespace

void expectAgreementWithBruteForce(std::uint32_t first, std::uint32_t last)
{
    const auto builtIn = builtInWordList().bytes;
    const BestWordFinder finder(builtIn);
    const char *lines[] = {"", "", "", "s", "re", "qu"};
    std::uint32_t found = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const int firstRow = seed % 2 ? BoardCells::firstFilledRow : 1;
        const BoardCells board = seededBoard(seed, firstRow);
        const std::string line = lines[seed % std::size(lines)];
        const auto fast = finder.find(board, line);
        const auto slow = bruteForceBestWord(builtIn, board, line);
        ASSERT_EQ(fast.has_value(), slow.has_value()) << "seed " << seed;
        if (!fast)
            continue;
        ++found;
        EXPECT_EQ(fast->score, slow->score) << "seed " << seed;
        EXPECT_EQ(fast->word, slow->word) << "seed " << seed;
        std::string upperLine = line;
        for (char &ch : upperLine)
            ch = static_cast<char>(ch - 'a' + 'A');
        EXPECT_EQ(upperLine + letterstaken(board, fast->columns), fast->word) << "seed " << seed;
    }
    // Most boards allow some word, also after "qu": more than five in six.
    EXPECT_GT(found * 6, (last - first + 1) * 5);
}
