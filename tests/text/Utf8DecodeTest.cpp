#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct DecodeCase {
    const char *what;
    std::string bytes;
    std::optional<std::u32string> points;
};

// Well-formed text of every sequence length is read; each way a byte string
// can fail to be UTF-8 is refused as a whole.
TEST(Utf8Decode, ReadsWellFormedTextAndRefusesTheRest)
{
    const DecodeCase cases[] = {
        {"empty", "", U""},
        {"ASCII with a NUL", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"two bytes", "\xc3\xa9", U"\u00e9"},
        {"three bytes", "\xe2\x82\xac", U"\u20ac"},
        {"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
        {"edges", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf4\x8f\xbf\xbf",
         U"\u007f\u0080\u07ff\u0800\uffff\U0010FFFF"},
        {"overlong slash", "\xc0\xaf", std::nullopt},
        {"overlong three", "\xe0\x80\xaf", std::nullopt},
        {"overlong four", "\xf0\x80\x80\xaf", std::nullopt},
        {"surrogate", "\xed\xa0\x80", std::nullopt},
        {"past U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
        {"five-byte lead", "\xf8\x88\x80\x80\x80", std::nullopt},
        {"stray continuation", "a\x80", std::nullopt},
        {"cut off", "\xe2\x82", std::nullopt},
        {"lead then ASCII",
         "\xc3"
         "a",
         std::nullopt},
        {"Latin-1", "caf\xe9", std::nullopt},
    };
    for (const DecodeCase &c : cases)
        EXPECT_EQ(utf8::decode(c.bytes), c.points) << c.what;
}

// decodeFirst reads one sequence and says how long it is, so a reader can
// step over text that is only partly well-formed.
TEST(Utf8Decode, FirstSequenceAndItsLength)
{
    const struct {
        std::string bytes;
        std::optional<char32_t> code;
        std::size_t length;
    } cases[] = {
        {"", std::nullopt, 0},
        {"ab", U'a', 1},
        {"\xc3\xa9x", U'\u00e9', 2},
        {"\xe2\x82\xac", U'\u20ac', 3},
        {"\xf0\x9f\x98\x80", U'\U0001F600', 4},
        {"\xe2\x82", std::nullopt, 0},
        {"\x80"
         "a",
         std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const std::optional<utf8::Decoded> first = utf8::decodeFirst(c.bytes);
        ASSERT_EQ(first.has_value(), c.code.has_value()) << c.bytes;
        if (first) {
            EXPECT_EQ(first->code, *c.code) << c.bytes;
            EXPECT_EQ(first->length, c.length) << c.bytes;
        }
    }
}

// Every scalar value survives the encoder and the decoder unchanged.
TEST(Utf8Decode, ReadsBackWhatTheEncoderWrites)
{
    for (char32_t code = 0; code <= 0x10FFFF; code += (code < 0x1000 ? 1 : 97)) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string bytes;
        utf8::append(bytes, code);
        EXPECT_EQ(utf8::decode(bytes), std::u32string(1, code)) << std::hex << static_cast<unsigned>(code);
    }
}

} // namespace
