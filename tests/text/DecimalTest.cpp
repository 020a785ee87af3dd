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

// A number inside a longer text is read from a view of just its part.
TEST(Decimal, ReadsOnlyTheViewItIsGiven)
{
    const std::string text = "12-34";
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(0, 2)), 12);
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(2)), -34);
    EXPECT_EQ(decimal::parse<int>(std::string_view(text).substr(3)), 34);
}

} // namespace
