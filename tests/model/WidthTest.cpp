/*
 * Checks the limits of Width::clamp and clampInto with values beyond the range of int, and how
 * Width::fromText treats signs, blanks, malformed text and numbers that are too large.
 */
#include "model/Clamp.h"
#include "model/Width.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(WidthClamp, KeepsValuesInEightTo2048)
{
    // 13 stays 13, so widths are not rounded to whole bytes. 1LL << 40 must be clamped before it
    // is narrowed: its low 32 bits are zero and would give 8.
    const std::pair<long long, int> cases[] = {
        {-100, 8}, {0, 8}, {7, 8}, {8, 8}, {13, 13}, {1024, 1024}, {2048, 2048}, {2049, 2048}, {2056, 2048},
        {1LL << 40, 2048},
    };
    for (auto [in, expected] : cases)
        EXPECT_EQ(Width::clamp(in), expected) << in;
}

TEST(ClampInto, HoldsAnyRangeWithoutOverflow)
{
    struct Case {
        long long value;
        int minValue;
        int maxValue;
        int expected;
    };
    const Case cases[] = {
        {7, 8, 2048, 8},        {8, 8, 2048, 8},   {2049, 8, 2048, 2048},
        {-5'000'000'000LL, 1, 16, 1}, {5'000'000'000LL, 1, 16, 16}, {0, 1, 16, 1},
        {9, 1, 16, 9},          {-3, -5, 5, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampInto(c.value, c.minValue, c.maxValue), c.expected)
            << c.value << " into " << c.minValue << ".." << c.maxValue;
}

TEST(WidthFromText, ReadsTheNumberOrTheFallback)
{
    // A number that parses is returned unclamped, as -3 and 0 show. One that does not fit in an
    // int gives the fallback, not the nearest limit: -2147483648 is read, 2147483648 becomes 8.
    const std::pair<std::string, int> cases[] = {
        {"32", 32},   {"  40 ", 40}, {"+16", 16},       {"-3", -3},    {"3", 3},    {"0", 0},
        {"", 8},      {"abc", 8},    {"12a", 8},        {"1 2", 8},    {"+", 8},    {"-", 8},
        {"4.5", 8},   {"2048", 2048}, {"99999999999", 8}, {"0x10", 8},
        {"--5", 8},   {"+-5", 8},    {"-+5", 8},        {"++5", 8},    {"- 5", 8},  {"-0", 0},
        {"-2147483648", std::numeric_limits<int>::min()}, {"2147483648", 8}, {"--9223372036854775808", 8},
        {"-9223372036854775808", 8},  {"9223372036854775808", 8},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Width::fromText(text, Width::Min), expected) << '"' << text << '"';
}
