#include "Mydict.h"
#include "builtinwordlist.h"
#include "recorddigest.h"
#include "RecordFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

namespace {

std::string committedWords()
{
    return testsupport::readFile(std::filesystem::path(QS_SOURCE_DIR) / "resources/words/words.txt");
}

std::string_view textOf(const std::byte *record)
{
    return std::string_view(reinterpret_cast<const char *>(record) + 1, wordRecordLetters);
}

} // namespace

// The program carries exactly what the builder makes of the committed list,
// with the digest the disk copy is checked against.
TEST(BuiltInWordList, IsTheCommittedListInRecordForm)
{
    auto list = builtInWordList();
    auto expected = buildWordRecords(committedWords());
    ASSERT_EQ(list.bytes.size(), expected.size());
    EXPECT_TRUE(std::equal(list.bytes.begin(), list.bytes.end(), std::as_bytes(std::span(expected)).begin()));
    EXPECT_EQ(list.digest, recordDigest(list.bytes));
}

// Every record is well formed and in the order the search relies on.
TEST(BuiltInWordList, HoldsSortedCapitalRecordsWithoutZeroBytes)
{
    auto list = builtInWordList();
    ASSERT_EQ(list.bytes.size() % wordRecordSize, 0u);
    ASSERT_GT(list.bytes.size(), 0u);
    const std::byte *previous = nullptr;
    for (std::size_t at = 0; at < list.bytes.size(); at += wordRecordSize) {
        const std::byte *record = list.bytes.data() + at;
        ASSERT_EQ(std::to_integer<unsigned char>(record[0]), wordRecordLengthByte) << "record " << at / 15;
        auto text = textOf(record);
        auto letters = text.find_last_not_of(' ') + 1;
        ASSERT_GE(letters, 2u) << text;
        ASSERT_TRUE(std::all_of(text.begin(), text.begin() + letters, [](char c) { return c >= 'A' && c <= 'Z'; }))
            << text;
        ASSERT_EQ(text.find_first_not_of(' ', letters), std::string_view::npos) << text;
        if (previous) {
            ASSERT_LE(textOf(previous), text);
        }
        previous = record;
    }
}

// Committed words are found through the game's component, cut to 14 letters
// where they are longer: every long word and a spread of the others (all of
// them would take seconds).
TEST(BuiltInWordList, AnswersYesForCommittedWords)
{
    testsupport::TempFolder folder;
    dicttest::RecordingMessages messages;
    TDictn dictionary(builtInWordList(), folder.path(), messages);
    ASSERT_TRUE(dictionary.isOpen());

    std::istringstream words(committedWords());
    std::string word;
    std::size_t checked = 0;
    for (std::size_t line = 0; std::getline(words, word); ++line) {
        if (word.size() < wordRecordLetters && line % 41 != 0)
            continue;
        ASSERT_TRUE(dictionary.IsWord(word.substr(0, wordRecordLetters))) << word;
        ++checked;
    }
    EXPECT_GT(checked, 20000u);
    for (const char *missing : {"qqq", "xyzzyq", "zzzz", "aaaa"})
        EXPECT_FALSE(dictionary.IsWord(missing)) << missing;
}

// The built-in list knows where it stands in the running program's file, and
// the bytes there are the list's own: the disk copy is made from them.
TEST(BuiltInWordList, StandsInTheProgramFileWhereItSaysItDoes)
{
    const RecordList list = builtInWordList();
    ASSERT_TRUE(list.storedAt.has_value());
    std::ifstream program(list.storedAt->file, std::ios::binary);
    ASSERT_TRUE(program.is_open()) << list.storedAt->file;
    program.seekg(static_cast<std::streamoff>(list.storedAt->offset));
    std::string bytes(list.bytes.size(), '\0');
    program.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(static_cast<std::size_t>(program.gcount()), bytes.size());
    EXPECT_EQ(recordDigest(std::as_bytes(std::span(bytes))), list.digest);
}
