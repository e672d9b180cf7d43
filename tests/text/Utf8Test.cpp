/*
 * Checks Utf8::decode with valid strings, compared code point by code point, and with malformed
 * ones, which must throw ETextError. The error's position and its message must both give the
 * number of the byte where the bad sequence starts.
 */
#include "text/TextError.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValidCase {
    std::string bytes;
    std::u32string codePoints;
};

TEST(Utf8, DecodesEveryLengthUpToTheLastScalarValue)
{
    // The values sit at the edges of the encoded lengths, such as U+07FF and U+0800, and on both
    // sides of the surrogates, U+D7FF and U+E000.
    const ValidCase cases[] = {
        {"", U""},
        {"A~", {0x41, 0x7E}},
        {"\x7F", {0x7F}},
        {"\xC2\x80\xC3\xA9\xDF\xBF", {0x80, 0xE9, 0x7FF}},
        {"\xE0\xA0\x80\xE3\x81\x82\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD", {0x800, 0x3042, 0xD7FF, 0xE000, 0xFFFD}},
        {"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0x10000, 0x1F600, 0x10FFFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::decode(c.bytes), c.codePoints) << c.bytes;
}

// The byte number counts from 1 and names the start of the sequence, not the byte that breaks it.
// In E3 41 82 the second byte is wrong, yet the number is 1; after "ab" a cut sequence gives 3.
struct InvalidCase {
    std::string bytes;
    long byteNumber;
};

TEST(Utf8, RefusesTheFirstByteThatStartsNoValidSequence)
{
    const InvalidCase cases[] = {
        {"\x80", 1},                   // continuation without a lead
        {"A\xBF", 2},
        {"\xC0\x80", 1},               // overlong forms
        {"\xC1\xBF", 1},
        {"\xE0\x80\x80", 1},
        {"\xE0\x9F\xBF", 1},
        {"\xF0\x8F\xBF\xBF", 1},
        {"\xED\xA0\x80", 1},           // surrogate halves
        {"\xED\xBF\xBF", 1},
        {"\xF4\x90\x80\x80", 1},       // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 1},
        {"\xFF", 1},
        {"ab\xE3\x81", 3},             // cut at the end
        {"\xE3\x81\x82\xC3", 4},
        {"\xE3\x41\x82", 1},           // a continuation byte missing
        {"xy\xF0\x9F\x98z", 3},
    };
    for (const auto& c : cases) {
        try {
            Utf8::decode(c.bytes);
            ADD_FAILURE() << "accepted case with byte " << c.byteNumber;
        } catch (const ETextError& error) {
            EXPECT_EQ(error.kind(), ETextError::Kind::InvalidUtf8);
            EXPECT_EQ(error.position(), c.byteNumber);
            EXPECT_NE(error.message().find(std::to_string(c.byteNumber) + " バイト目"), std::string::npos);
        }
    }
}

} // namespace
