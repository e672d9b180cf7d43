/*
 * Checks how a single token is read as an integer literal under the rules of C and of Python. Each
 * table row pairs a token with a value from 0 to 255 or with one of two refusals, which keep a
 * malformed token apart from a well-formed number that is too big.
 */
#include "output/NumberLiterals.h"

#include <gtest/gtest.h>

namespace {

constexpr int No = NumberLiterals::Unreadable;
constexpr int Big = NumberLiterals::TooLarge;

struct LiteralCase {
    const char* token;
    int value;
};

} // namespace

// Values worked by hand from the C23 grammar of integer constants.
TEST(NumberLiterals, CReadsOctalHexBinarySeparatorsAndSuffixes)
{
    // A leading 0 means octal, so "0377" is 255, "0400" is 256 and too large, and "08" is
    // unreadable rather than 8. The two letters of an LL suffix must share their case. The
    // 20-digit token exceeds 64 bits and must still come out as too large, not wrapped round.
    const LiteralCase cases[] = {
        {"0", 0},      {"00", 0},      {"010", 8},     {"011", 9},     {"0377", 255},  {"0400", Big},
        {"08", No},    {"09", No},     {"10", 10},     {"255", 255},   {"256", Big},   {"0x1F", 31},
        {"0XfF", 255}, {"0x", No},     {"0xg", No},    {"0b101", 5},   {"0B11111111", 255}, {"0b2", No},
        {"0b", No},    {"7u", 7},      {"7U", 7},      {"7l", 7},      {"7LL", 7},     {"7ull", 7},
        {"7LLU", 7},   {"7uL", 7},     {"0x1fUL", 31}, {"010u", 8},    {"7lL", No},    {"7Ll", No},
        {"7uu", No},   {"7lul", No},   {"7lll", No},   {"u", No},      {"1'0", 10},    {"0'17", 15},
        {"0x'F", No},  {"0b1'0", 2},   {"1''0", No},   {"1'", No},     {"'1'", No},    {"'A'", No},
        {"-1", No},    {"+1", No},     {"1+2", No},    {"(1)", No},    {"1.0", No},    {"0o7", No},
        {"1_0", No},   {"$FF", No},    {"0FFh", No},   {"99999999999999999999", Big},
    };
    for (const LiteralCase& c : cases)
        EXPECT_EQ(NumberLiterals::c(c.token), c.value) << c.token;
}

// Values worked by hand from Python 3's integer literal grammar.
TEST(NumberLiterals, PythonReadsPrefixesAndUnderscoresAndRefusesLeadingZeros)
{
    // Leading zeros are accepted only when the whole number is zero, so "0_0" is 0 but "0_1" is
    // refused. A single underscore may follow the prefix, as in "0x_ff", but may not be doubled or
    // come last.
    const LiteralCase cases[] = {
        {"0", 0},       {"00", 0},      {"0_0", 0},     {"010", No},    {"0_1", No},   {"007", No},
        {"10", 10},     {"1_0", 10},    {"2_5_5", 255}, {"256", Big},   {"1__0", No},  {"1_", No},
        {"_1", No},     {"0o17", 15},   {"0O377", 255}, {"0o8", No},    {"0o", No},    {"0x_ff", 255},
        {"0X1F", 31},   {"0x__f", No},  {"0x_", No},    {"0b1_0", 2},   {"0B11", 3},   {"0b_1", 1},
        {"0b12", No},   {"7u", No},     {"7L", No},     {"1'0", No},    {"-1", No},    {"True", No},
        {"0x100", Big}, {"'a'", No},    {"b'a'", No},
    };
    for (const LiteralCase& c : cases)
        EXPECT_EQ(NumberLiterals::python(c.token), c.value) << c.token;
}
