#include "RecordFiles.h"
#include "wordrecords.h"

#include <gtest/gtest.h>

using dicttest::records;

// A word becomes one record: length byte 30, capitals, spaces up to 14 bytes.
TEST(WordRecordBuilder, WritesTheDocumentedBytesForOneWord)
{
    const unsigned char expected[] = {0x1E, 0x41, 0x41, 0x48, 0x49, 0x4E, 0x47, 0x20,
                                      0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    EXPECT_EQ(buildWordRecords("aahing\n"), std::string(reinterpret_cast<const char *>(expected), sizeof expected));
}

// Records come out sorted by byte value, one-letter words dropped, long
// words cut to 14 letters with the equal results kept as adjacent records.
TEST(WordRecordBuilder, SortsCutsAndKeepsEqualRecordsTogether)
{
    auto built = buildWordRecords("zebra\na\nabsentmindedness\nab\nabsentmindedly\nabsentmindednesses\nabs\n");
    EXPECT_EQ(built, records({"AB", "ABS", "ABSENTMINDEDLY", "ABSENTMINDEDNE", "ABSENTMINDEDNE", "ZEBRA"}));
}

// Hand-edited lists may carry Windows line ends, blank lines, blanks around
// words and capitals; none of them changes the records.
TEST(WordRecordBuilder, ToleratesLineEndsBlankLinesAndCase)
{
    EXPECT_EQ(buildWordRecords("\r\n  Cat \r\n\n\tDOG\r\n"), records({"CAT", "DOG"}));
    EXPECT_EQ(buildWordRecords(""), "");
}

// Anything but letters is refused with the line it stands on, so a broken
// list never becomes a dictionary that silently misses words.
TEST(WordRecordBuilder, RefusesNonLettersNamingTheLine)
{
    struct Case {
        std::string_view list;
        std::string_view line;
    } cases[] = {
        {"cat\ndon't\n", "line 2"},
        {"cat\ndog\nna\xC3\xAFve\n", "line 3"},
        {std::string_view("c\0t\n", 4), "line 1"},
        {"two words\n", "line 1"},
    };
    for (const auto &c : cases) {
        try {
            buildWordRecords(c.list);
            ADD_FAILURE() << "accepted: " << c.list;
        } catch (const WordListError &error) {
            EXPECT_NE(std::string(error.what()).find(c.line), std::string::npos) << error.what();
        }
    }
}
