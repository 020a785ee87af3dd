#include "Blanks.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

struct TrimCase {
    std::string_view text;
    std::string_view set;
    std::string_view both; // trimmed
    std::string_view end;  // trimmedEnd
};

// Each set cuts only its own characters, from the ends only; what lies
// between the first and last kept characters stays as it is.
TEST(Blanks, EachSetCutsOnlyItsOwnCharactersFromTheEnds)
{
    const TrimCase cases[] = {
        {"  a b  ", blanks::spaces, "a b", "  a b"},        {"\ta\t", blanks::spaces, "\ta\t", "\ta\t"},
        {" \ta\t ", blanks::spacesAndTabs, "a", " \ta"},    {" a\r", blanks::spacesAndTabs, "a\r", " a\r"},
        {"\r a \r", blanks::spacesTabsAndCr, "a", "\r a"},  {"a\n", blanks::spacesTabsAndCr, "a\n", "a\n"},
        {" oops \n", blanks::spacesAndLf, "oops", " oops"}, {"\f\n x\ty \r\t", blanks::html, "x\ty", "\f\n x\ty"},
        {"\va\v", blanks::html, "\va\v", "\va\v"},          {"", blanks::spacesAndTabs, "", ""},
        {" \t \t", blanks::spacesAndTabs, "", ""},          {"a", blanks::spacesAndTabs, "a", "a"},
        {"a\0"sv, blanks::spaces, "a\0"sv, "a\0"sv},
    };
    for (const TrimCase &c : cases) {
        EXPECT_EQ(blanks::trimmed(c.text, c.set), c.both) << '"' << c.text << '"';
        EXPECT_EQ(blanks::trimmedEnd(c.text, c.set), c.end) << '"' << c.text << '"';
    }
}

} // namespace
