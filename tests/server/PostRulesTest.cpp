// Which posts the server takes: what a real game can produce, and nothing else.
#include "PostRules.h"

#include <gtest/gtest.h>

namespace {

postrules::Query post(std::string name, std::string date, std::string score, std::string word, std::string wordscore)
{
    return {{"name", name}, {"date", date}, {"score", score}, {"word", word}, {"wordscore", wordscore}};
}

// QUARTZ: Q10 U1 A1 R1 T1 Z10 = 24 letters + 10 for six letters = 34..59.
TEST(PostRules, WordScoreRangeIsLettersPlusBonusPlusUpTo25Seconds)
{
    EXPECT_EQ(postrules::leastWordScore("QUARTZ"), 34);
    EXPECT_EQ(postrules::mostWordScore("QUARTZ"), 59);
    EXPECT_EQ(postrules::leastWordScore("CAT"), 5);
    EXPECT_EQ(postrules::leastWordScore("ABCDEFGHIJKL"), 40 + 50);
    EXPECT_EQ(postrules::mostWordScore("ABCDEFGHIJKL"), 40 + 50 + 25);
}

struct Case {
    const char *what;
    postrules::Query query;
    const char *refusal; // nullptr: accepted
};

TEST(PostRules, TableOfPosts)
{
    const Case cases[] = {
        {"a typical game", post("Ann", "12/14/26", "300", "QUARTZ", "50"), nullptr},
        {"name outside ASCII, German date", post("J\xC3\xBCrgen", "1.5.27", "61", "QUARTZ", "34"), nullptr},
        {"Hungarian separator", post("Bo", "1. 5. 27", "61", "QUARTZ", "34"), nullptr},
        {"ten characters, blanks and ampersand", post("A & B  C D", "3/7/09", "590", "QUARTZ", "59"), nullptr},
        {"longest word, least score", post("Guest", "12/31/99", "760", "ACCOMPLISHED", "76"), nullptr},
        {"least total: nine more words of three letters", post("Ann", "1/1/26", "32", "CAT", "5"), nullptr},
        {"29 February of a leap year", post("Ann", "2/29/28", "300", "QUARTZ", "50"), nullptr},
        {"missing key", {{"name", "Ann"}, {"date", "1/1/26"}, {"score", "5"}, {"word", "CAT"}}, "missing wordscore"},
        {"repeated key",
         [] {
             auto q = post("Ann", "1/1/26", "5", "CAT", "5");
             q.insert({"score", "6"});
             return q;
         }(),
         "score given more than once"},
        {"empty name", post("", "1/1/26", "5", "CAT", "5"), "name must be 1 to 10 characters"},
        {"eleven characters", post("ABCDEFGHIJK", "1/1/26", "5", "CAT", "5"), "name must be 1 to 10 characters"},
        {"broken UTF-8", post("A\xC3", "1/1/26", "5", "CAT", "5"), "name is not valid UTF-8"},
        {"overlong UTF-8", post("\xC0\xBC", "1/1/26", "5", "CAT", "5"), "name is not valid UTF-8"},
        {"control character", post("A\nB", "1/1/26", "5", "CAT", "5"), "name must not hold control characters"},
        {"C1 control", post("A\xC2\x85", "1/1/26", "5", "CAT", "5"), "name must not hold control characters"},
        {"right-to-left override", post("\xE2\x80\xAElive", "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"left-to-right isolate",
         post("a\xE2\x81\xA6"
              "b",
              "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"zero-width space",
         post("An\xE2\x80\x8B"
              "n",
              "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"byte order mark",
         post("\xEF\xBB\xBF"
              "Ann",
              "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"soft hyphen",
         post("An\xC2\xAD"
              "n",
              "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"tag character", post("Ann\xF3\xA0\x80\x81", "1/1/26", "300", "QUARTZ", "50"),
         "name must not hold invisible format characters"},
        {"30 February", post("Ann", "2/30/26", "300", "QUARTZ", "50"), "date is not a day of the calendar"},
        {"29 February of a common year", post("Ann", "2/29/27", "300", "QUARTZ", "50"),
         "date is not a day of the calendar"},
        {"31 April", post("Ann", "4/31/26", "300", "QUARTZ", "50"), "date is not a day of the calendar"},
        {"not a word", post("Ann", "1/1/26", "1950", "ZZZZZZZZZZZZ", "195"), "word is not in the word list"},
        {"a word with one letter changed", post("Ann", "1/1/26", "300", "QUARTX", "50"),
         "word is not in the word list"},
        {"ten words cannot total less", post("Ann", "1/1/26", "30", "CAT", "5"),
         "score must lie between 32 and 50 for this best word"},
        {"leading zero month", post("Ann", "01/1/26", "5", "CAT", "5"), "date must be"},
        {"month 13", post("Ann", "13/1/26", "5", "CAT", "5"), "date must be"},
        {"four-digit year", post("Ann", "1/1/2026", "5", "CAT", "5"), "date must be"},
        {"mixed separators", post("Ann", "1/1.26", "5", "CAT", "5"), "date must be"},
        {"script as date", post("Ann", "<b>", "5", "CAT", "5"), "date must be"},
        {"two letters", post("Ann", "1/1/26", "5", "AT", "5"), "word must be 3 to 12 letters A to Z"},
        {"thirteen letters", post("Ann", "1/1/26", "500", "ABCDEFGHIJKLM", "150"), "word must be"},
        {"lower case", post("Ann", "1/1/26", "5", "cat", "5"), "word must be"},
        {"word score too low", post("Ann", "1/1/26", "33", "QUARTZ", "33"), "wordscore is not one this word can earn"},
        {"word score too high", post("Ann", "1/1/26", "60", "QUARTZ", "60"), "wordscore is not one this word can earn"},
        {"negative score", post("Ann", "1/1/26", "-5", "CAT", "5"), "score must be a whole number"},
        {"score with sign", post("Ann", "1/1/26", "+5", "CAT", "5"), "score must be a whole number"},
        {"huge score", post("Ann", "1/1/26", "99999999999", "CAT", "5"), "score must be a whole number"},
        {"total below best word", post("Ann", "1/1/26", "4", "CAT", "5"), "score must lie between"},
        {"total above ten best words", post("Ann", "1/1/26", "51", "CAT", "5"), "score must lie between"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = postrules::check(c.query);
        if (!c.refusal) {
            ASSERT_TRUE(std::holds_alternative<ScoreEntry>(result)) << std::get<postrules::Refusal>(result).reason;
        } else {
            ASSERT_TRUE(std::holds_alternative<postrules::Refusal>(result));
            EXPECT_NE(std::get<postrules::Refusal>(result).reason.find(c.refusal), std::string::npos)
                << std::get<postrules::Refusal>(result).reason;
        }
    }
}

TEST(PostRules, AcceptedPostKeepsItsValues)
{
    const auto result = postrules::check(post("A & B", "12/14/26", "300", "QUARTZ", "50"));
    ASSERT_TRUE(std::holds_alternative<ScoreEntry>(result));
    EXPECT_EQ(std::get<ScoreEntry>(result), (ScoreEntry{"A & B", "12/14/26", 300, "QUARTZ", 50}));
}

} // namespace
