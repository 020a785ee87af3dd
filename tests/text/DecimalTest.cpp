#include "Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using decimal::Sign;

struct IntCase {
    const char *text;
    Sign sign;
    std::optional<int> expected;
};

// One rule for the sign wherever a number is read: a single '+' or '-'
// directly before the digits, or none where a sign is refused.
TEST(Decimal, OneSignRuleForInts)
{
    const IntCase cases[] = {
        {"0", Sign::allowed, 0},
        {"42", Sign::allowed, 42},
        {"+5", Sign::allowed, 5},
        {"-5", Sign::allowed, -5},
        {"007", Sign::allowed, 7},
        {"2147483647", Sign::allowed, 2147483647},
        {"-2147483648", Sign::allowed, -2147483647 - 1},
        {"2147483648", Sign::allowed, std::nullopt},
        {"-2147483649", Sign::allowed, std::nullopt},
        {"+-5", Sign::allowed, std::nullopt},
        {"-+5", Sign::allowed, std::nullopt},
        {"--5", Sign::allowed, std::nullopt},
        {"++5", Sign::allowed, std::nullopt},
        {"+ 5", Sign::allowed, std::nullopt},
        {"+", Sign::allowed, std::nullopt},
        {"-", Sign::allowed, std::nullopt},
        {"", Sign::allowed, std::nullopt},
        {" 5", Sign::allowed, std::nullopt},
        {"5 ", Sign::allowed, std::nullopt},
        {"12abc", Sign::allowed, std::nullopt},
        {"0x10", Sign::allowed, std::nullopt},
        {"1e3", Sign::allowed, std::nullopt},
        {"5", Sign::refused, 5},
        {"+5", Sign::refused, std::nullopt},
        {"-5", Sign::refused, std::nullopt},
    };
    for (const IntCase &c : cases)
        EXPECT_EQ(decimal::parse<int>(c.text, c.sign), c.expected) << '"' << c.text << '"';
}

TEST(Decimal, UnsignedNeverTakesAMinus)
{
    EXPECT_EQ(decimal::parse<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(decimal::parse<std::uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(decimal::parse<std::uint32_t>("+7"), 7u);
    EXPECT_EQ(decimal::parse<std::uint32_t>("-0"), std::nullopt);
    EXPECT_EQ(decimal::parse<std::uint32_t>("-1"), std::nullopt);
}

// The canonical form has one spelling per number: no sign, no leading zero
// but a lone "0", no more digits than the bound, within the type.
TEST(Decimal, CanonicalFormHasOneSpellingPerNumber)
{
    const struct {
        const char *text;
        std::size_t longest;
        std::optional<int> expected;
    } cases[] = {
        {"0", 6, 0},
        {"7", 6, 7},
        {"123456", 6, 123456},
        {"1234567", 6, std::nullopt},
        {"99", 2, 99},
        {"100", 2, std::nullopt},
        {"00", 2, std::nullopt},
        {"07", 6, std::nullopt},
        {"+7", 6, std::nullopt},
        {"-7", 6, std::nullopt},
        {"-0", 6, std::nullopt},
        {"", 6, std::nullopt},
        {" 7", 6, std::nullopt},
        {"7 ", 6, std::nullopt},
        {"7a", 6, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimal::parseCanonical<int>(c.text, c.longest), c.expected) << '"' << c.text << '"';
    // Unbounded, the type alone limits the length.
    EXPECT_EQ(decimal::parseCanonical<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(decimal::parseCanonical<std::uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(decimal::parseCanonical<std::uint32_t>("04294967295"), std::nullopt);
    EXPECT_EQ(decimal::parseCanonical<std::int64_t>("9223372036854775807"), INT64_C(9223372036854775807));
}

// A number inside a longer text is read from a view of just its part.
TEST(Decimal, ReadsOnlyTheViewItIsGiven)
{
    const std::string text = "12-34";
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(0, 2)), 12);
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(2)), -34);
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(3)), 34);
}

} // namespace
