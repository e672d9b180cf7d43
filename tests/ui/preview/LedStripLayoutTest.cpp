#include "ui/preview/LedStripLayout.h"

#include <gtest/gtest.h>

TEST(LedStripLayout, LargestSquareCellsCentredInTheView)
{
    struct Row {
        int width, height, visible;
        LedStripLayout expected;
    };
    const Row rows[] = {
        // 1920 / 256 = 7 (7.5 truncated), 200 / 16 = 12: the width limits;
        // 1920 - 1792 = 128 spare across, 200 - 112 = 88 down.
        {1920, 200, 256, {7, 64, 44}},
        // 1000 / 64 = 15, 160 / 16 = 10: the height limits; 1000 - 640 = 360.
        {1000, 160, 64, {10, 180, 0}},
        {1000, 170, 64, {10, 180, 5}},
        {512, 64, 8, {4, 240, 0}},
        {64, 16, 64, {1, 0, 0}},
        // Smaller than the strip: one pixel a cell, from the top-left.
        {40, 10, 64, {1, 0, 0}},
        {0, 0, 8, {1, 0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LedStripLayout::fit(row.width, row.height, row.visible), row.expected)
            << row.width << "x" << row.height << ", V " << row.visible;
}
