/*
 * Feeds stored values, present or missing, to ScrollSettings::fromStored and checks that each
 * comes back within its range or as its default. A second test holds a default-constructed value
 * to the same numbers as the row with nothing stored.
 */
#include "model/ScrollSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Stored = std::optional<long long>;
constexpr Stored Missing = std::nullopt;

struct Row {
    const char* name;
    Stored visible, speed, gap;
    int expectedVisible, expectedSpeed, expectedGap;
};

// The default gap is the visible count after clamping: 1000 visible becomes 256, so a missing gap
// is 256 too. The 1LL << 40 entries have 32 zero low bits, so narrowing to int before clamping
// would turn the speed into 0 and then 1 instead of 200.
const Row Rows[] = {
    {"nothing stored", Missing, Missing, Missing, 64, 20, 64},
    {"in range", 100, 7, 12, 100, 7, 12},
    {"lowest", 8, 1, 0, 8, 1, 0},
    {"highest", 256, 200, 2048, 256, 200, 2048},
    {"below the ranges", 7, 0, -1, 8, 1, 0},
    {"above the ranges", 257, 201, 2049, 256, 200, 2048},
    {"far outside", -(1LL << 40), 1LL << 40, 1LL << 40, 8, 200, 2048},
    {"missing gap follows the visible columns", 128, Missing, Missing, 128, 20, 128},
    {"missing gap follows them once clamped", 1000, 5, Missing, 256, 5, 256},
};

} // namespace

TEST(ScrollSettings, StoredValuesComeBackInRangeWithDefaults)
{
    for (const Row& row : Rows) {
        const ScrollSettings s = ScrollSettings::fromStored(row.visible, row.speed, row.gap);
        EXPECT_EQ(s.visible, row.expectedVisible) << row.name;
        EXPECT_EQ(s.speed, row.expectedSpeed) << row.name;
        EXPECT_EQ(s.gap, row.expectedGap) << row.name;
    }
}

TEST(ScrollSettings, DefaultValueMatchesNothingStored)
{
    const ScrollSettings defaults;
    EXPECT_EQ(defaults.visible, 64);
    EXPECT_EQ(defaults.speed, 20);
    EXPECT_EQ(defaults.gap, 64);
}
