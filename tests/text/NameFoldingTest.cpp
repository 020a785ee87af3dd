#include "NameFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names a reader takes for one name fold alike; names that read differently
// stay apart.
TEST(NameFolding, NamesThatLookAlikeFoldAlike)
{
    const struct {
        const char *what;
        std::string name;
    } alike[] = {
        {"capitals", "ALICE"},
        {"a trailing blank", "Alice "},
        {"a leading tab", "\tAlice"},
        {"a trailing no-break space", "Alice\u00A0"},
        {"an ideographic space", "\u3000Alice"},
        {"a Cyrillic A", "\u0410lice"},
        {"a Cyrillic small e and Greek iota", "Al\u03B9c\u0435"},
        {"full-width letters", "\uFF21\uFF4C\uFF49\uFF43\uFF45"},
        {"a Cyrillic capital C", "ALI\u0421E"},
    };
    const std::string alice = namefolding::fold("Alice");
    EXPECT_EQ(alice, "alice");
    for (const auto &c : alike)
        EXPECT_EQ(namefolding::fold(c.name), alice) << c.what;

    // Inner blanks of any kind and number are one blank, never none.
    EXPECT_EQ(namefolding::fold("Ann\u00A0\u2003 Lee"), "ann lee");
    EXPECT_NE(namefolding::fold("Ann Lee"), namefolding::fold("AnnLee"));
    // A letter's two cases are one name, even where only one looks Latin.
    EXPECT_EQ(namefolding::fold("\u0412\u041E\u0412"), namefolding::fold("\u0432\u043E\u0432"));
    // What looks different stays different.
    EXPECT_NE(namefolding::fold("\u00D6laf"), namefolding::fold("Olaf"));
    EXPECT_EQ(namefolding::fold("\u00D6laf"), namefolding::fold("\u00F6LAF"));
    EXPECT_NE(namefolding::fold("Alice"), namefolding::fold("Alise"));
    EXPECT_EQ(namefolding::fold(" \u00A0 "), "");
    // Not UTF-8: its ASCII letters only.
    EXPECT_EQ(namefolding::fold("AB\xFF"), "ab\xFF");
}

} // namespace
