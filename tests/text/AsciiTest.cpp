#include "Ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the 26 ASCII letters change case or have a code; bytes above 0x7F (a
// piece of a UTF-8 letter, or a Latin-1 one) and the neighbours of the
// letters in the table stay what they are, whatever the locale.
TEST(Ascii, CaseAndCodesOfEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool upper = byte >= 'A' && byte <= 'Z';
        const bool lower = byte >= 'a' && byte <= 'z';
        EXPECT_EQ(ascii::isLetter(c), upper || lower) << byte;
        EXPECT_EQ(ascii::toLower(c), upper ? static_cast<char>(byte + 32) : c) << byte;
        EXPECT_EQ(ascii::toUpper(c), lower ? static_cast<char>(byte - 32) : c) << byte;
        const int code = ascii::letterCode(c);
        if (upper || lower) {
            EXPECT_TRUE(ascii::isLetterCode(code)) << byte;
            EXPECT_EQ(ascii::smallLetter(code), ascii::toLower(c)) << byte;
            EXPECT_EQ(ascii::capitalLetter(code), ascii::toUpper(c)) << byte;
        } else {
            EXPECT_EQ(code, 0) << byte;
        }
    }
    EXPECT_FALSE(ascii::isLetterCode(0));
    EXPECT_FALSE(ascii::isLetterCode(27));
}

TEST(Ascii, CodesRunFromOneForAToTwentySixForZ)
{
    const struct {
        char letter;
        int code;
    } cases[] = {{'a', 1},  {'A', 1}, {'m', 13}, {'Q', 17}, {'z', 26},
                 {'Z', 26}, {'@', 0}, {'[', 0},  {'`', 0},  {'{', 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ascii::letterCode(c.letter), c.code) << c.letter;
}

TEST(Ascii, WholeTextsAndComparisons)
{
    EXPECT_EQ(ascii::upper("quarnel solo 2: \xc3\xa9t\xc3\xa9"), "QUARNEL SOLO 2: \xc3\xa9T\xc3\xa9");
    EXPECT_EQ(ascii::lower("Name=GUEST \xc3\x89"), "name=guest \xc3\x89");
    const struct {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"Sounds", "sOUNDS", true},      {"href", "HREF", true}, {"", "", true},       {"top", "tops", false},
        {"\xc3\xa9", "\xc3\x89", false}, {"[", "{", false},      {"a-b", "A-B", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ascii::equalIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(Ascii, HexDigitsInEitherCase)
{
    const struct {
        char digit;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'F', 15}, {'f', 15}, {'g', -1},
                 {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {' ', -1}};
    for (const auto &c : cases)
        EXPECT_EQ(ascii::hexValue(c.digit), c.value) << c.digit;
}

} // namespace
