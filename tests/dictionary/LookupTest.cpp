#include "Mydict.h"
#include "RecordFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dicttest::record;
using dicttest::records;

namespace {

class LookupInFile : public ::testing::Test {
protected:
    TDictn open(const std::string &bytes)
    {
        auto file = folder.write("list-" + std::to_string(++files) + ".rec", bytes);
        auto dictionary = TDictn::openRecordFile(file);
        EXPECT_TRUE(dictionary.isOpen());
        return dictionary;
    }

    testsupport::TempFolder folder;
    int files = 0;
};

const std::string smallList = records({"AB", "BAT", "CAT", "CATS", "DOG", "ZYMURGY"});

} // namespace

// Case and surrounding spaces (zero bytes count as spaces) never matter.
TEST_F(LookupInFile, FindsCatInAnyCaseAndWithBlanks)
{
    auto dictionary = open(smallList);
    const std::string found[] = {"cat", "CAT", "Cat", "cAt", "  cat", "cat   ", "  CaT  ", std::string("\0cat\0", 5)};
    for (const auto &word : found)
        EXPECT_TRUE(dictionary.IsWord(word)) << '"' << word << '"';
    for (const char *word : {"ca", "c a t", "catss", "\tcat", "cat\n"})
        EXPECT_FALSE(dictionary.IsWord(word)) << '"' << word << '"';
}

// Nothing typed is never a word.
TEST_F(LookupInFile, RefusesTheEmptyAndAllBlankWord)
{
    auto dictionary = open(records({"   "}) + smallList);
    const std::string blanks[] = {"", " ", std::string(300, ' '), std::string(3, '\0')};
    for (const auto &word : blanks)
        EXPECT_FALSE(dictionary.IsWord(word)) << word.size() << " blanks";
}

// The search reaches both ends of the file.
TEST_F(LookupInFile, FindsTheFirstAndLastRecords)
{
    auto dictionary = open(smallList);
    EXPECT_TRUE(dictionary.IsWord("ab"));
    EXPECT_TRUE(dictionary.IsWord("zymurgy"));
    EXPECT_FALSE(dictionary.IsWord("aa"));
    EXPECT_FALSE(dictionary.IsWord("zzz"));
}

// Records hold 14 letters: the cut text is a word, the longer words it came
// from are not, nor is any word of 15 letters or more.
TEST_F(LookupInFile, FindsAFourteenLetterCutButNotTheWordItCameFrom)
{
    auto dictionary = open(records({"ABSENTMINDEDLY", "ABSENTMINDEDNE", "ABSENTMINDEDNE", "ZEBRA"}));
    EXPECT_TRUE(dictionary.IsWord("absentmindedne"));
    EXPECT_TRUE(dictionary.IsWord("ABSENTMINDEDLY"));
    EXPECT_FALSE(dictionary.IsWord("absentmindednes"));
    EXPECT_FALSE(dictionary.IsWord("absentmindedness"));
}

// A word stored in a run of equal records is found whichever of them the
// search meets first: runs of every length at the start, middle and end.
TEST_F(LookupInFile, FindsAWordInARunOfEqualRecords)
{
    const std::vector<std::string> letters = {"BA", "BE", "BI", "BO", "BU", "DA", "DE", "DI", "DO", "DU", "FA"};
    for (std::size_t runLength = 2; runLength <= 9; ++runLength) {
        for (std::size_t at : {std::size_t{0}, letters.size() / 2, letters.size() - 1}) {
            std::string bytes;
            for (std::size_t i = 0; i < letters.size(); ++i)
                for (std::size_t copies = (i == at ? runLength : 1); copies > 0; --copies)
                    bytes += record(letters[i]);
            auto dictionary = open(bytes);
            for (const auto &word : letters)
                EXPECT_TRUE(dictionary.IsWord(word)) << word << ", run of " << runLength << " at " << at;
            EXPECT_FALSE(dictionary.IsWord("BB"));
            EXPECT_FALSE(dictionary.IsWord("FE"));
        }
    }
}

// An empty file is a list without words.
TEST_F(LookupInFile, AnswersFalseFromAnEmptyFile)
{
    auto dictionary = open("");
    EXPECT_FALSE(dictionary.IsWord("cat"));
}

// Only whole records count; a cut-off record at the end is not read.
TEST_F(LookupInFile, IgnoresAnIncompleteLastRecord)
{
    for (std::size_t extra : {std::size_t{1}, std::size_t{8}, wordRecordSize - 1}) {
        auto dictionary = open(records({"BAT", "CAT"}) + record("DOG").substr(0, extra));
        EXPECT_TRUE(dictionary.IsWord("bat"));
        EXPECT_TRUE(dictionary.IsWord("cat"));
        EXPECT_FALSE(dictionary.IsWord("dog")) << extra << " bytes left over";
    }
}

// Words are cut to 255 characters before anything else, so what follows
// the 255th character cannot spoil a match.
TEST_F(LookupInFile, CutsWordsTo255Characters)
{
    auto dictionary = open(smallList);
    EXPECT_TRUE(dictionary.IsWord("cat" + std::string(252, ' ') + "x"));
    EXPECT_FALSE(dictionary.IsWord("cat" + std::string(251, ' ') + "x"));
}

// Bytes compare as unsigned values, the order the records are sorted in.
TEST_F(LookupInFile, ComparesBytesAsUnsignedValues)
{
    auto dictionary = open(records({"BAT", "CAT", "\xC9TE"}));
    EXPECT_TRUE(dictionary.IsWord("\xC9te"));
    EXPECT_TRUE(dictionary.IsWord("bat"));
}

// The first byte of a record is the length of its text.
TEST_F(LookupInFile, ReadsOnlyAsManyLettersAsTheLengthByteSays)
{
    auto dictionary = open(records({"BAT"})
                           + "\x03"
                             "CATSXXXXXXXXXX");
    EXPECT_TRUE(dictionary.IsWord("cat"));
    EXPECT_FALSE(dictionary.IsWord("cats"));
}

// A file that cannot be opened leaves a component that refuses every word.
TEST_F(LookupInFile, RefusesEveryWordWhenTheFileCannotBeOpened)
{
    for (const auto &path : {folder / "missing.rec", folder.path()}) {
        auto dictionary = TDictn::openRecordFile(path);
        EXPECT_FALSE(dictionary.isOpen()) << path;
        EXPECT_FALSE(dictionary.IsWord("cat"));
    }
}
