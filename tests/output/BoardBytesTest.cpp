// The bytes of the P10 and SSD1306 boards on small hand-drawn patterns;
// every expected byte was worked out by hand from the drawing.
#include "output/P10Bitmap.h"
#include "output/Ssd1306Pages.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// W = 16: rows 1, 2, 9 and 16 hold dots, the others are empty.
DotGrid worked()
{
    DotGrid grid;
    GridText::setRow(grid, 1, "X....... .......X");
    GridText::setRow(grid, 2, ".XXXXXXX X.......");
    GridText::setRow(grid, 9, "X.X..... ........");
    GridText::setRow(grid, 16, "........ XXXX....");
    return grid;
}

// A grid whose cells past column 16 are all on: a width of 16 must leave
// them out of every layout.
DotGrid workedWithCellsPastItsWidth()
{
    DotGrid grid = worked();
    for (int c = 17; c <= 200; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, true);
    return grid;
}

// P10 rows of `perRow` bytes: rows 1, 2, 9 and 16 start as given, every
// other byte dark (0xFF).
Bytes p10Rows(int perRow, Bytes row1, Bytes row2, Bytes row9, Bytes row16)
{
    Bytes bitmap(std::size_t(16 * perRow), 0xFF);
    const auto put = [&](int row, const Bytes& start) {
        std::copy(start.begin(), start.end(), bitmap.begin() + (row - 1) * perRow);
    };
    put(1, row1);
    put(2, row2);
    put(9, row9);
    put(16, row16);
    return bitmap;
}

} // namespace

TEST(P10Bitmap, RowsOfBytesFromTheLeftWithZeroLit)
{
    const DotGrid grid = workedWithCellsPastItsWidth();
    // One panel's 32 columns: the 16 of the pattern and 16 dark.
    EXPECT_EQ(P10Bitmap::make(grid, 16, 32), p10Rows(4, {0x7F, 0xFE}, {0x80, 0x7F}, {0x5F, 0xFF}, {0xFF, 0x0F}));
    // Two panels' 64 columns.
    EXPECT_EQ(P10Bitmap::make(grid, 16, 64), p10Rows(8, {0x7F, 0xFE}, {0x80, 0x7F}, {0x5F, 0xFF}, {0xFF, 0x0F}));
}

TEST(P10Bitmap, AWiderPatternIsPaddedToWholePanels)
{
    // Columns 33 (the second panel's first) and 40 (the pattern's last) in row 1.
    DotGrid grid;
    GridText::setRow(grid, 1, "........ ........ ........ ........ X......X");
    const Bytes bitmap = P10Bitmap::make(grid, 40, 64);
    ASSERT_EQ(bitmap.size(), 16u * 8);
    EXPECT_EQ(Bytes(bitmap.begin(), bitmap.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(bitmap.begin() + 8, bitmap.end()), Bytes(15 * 8, 0xFF));
}

TEST(Ssd1306Pages, TwoPagesAsWideAsTheDisplayWithBitZeroOnTop)
{
    const DotGrid grid = workedWithCellsPastItsWidth();
    Bytes expected(2 * 96, 0x00);
    // Page 0, rows 1..8: column 1 row 1; columns 2..9 row 2; column 16 row 1.
    expected[0] = 0x01;
    for (int c = 2; c <= 9; ++c)
        expected[std::size_t(c - 1)] = 0x02;
    expected[15] = 0x01;
    // Page 1, rows 9..16: columns 1 and 3 row 9; columns 9..12 row 16.
    expected[96 + 0] = 0x01;
    expected[96 + 2] = 0x01;
    for (int c = 9; c <= 12; ++c)
        expected[std::size_t(96 + c - 1)] = 0x80;
    EXPECT_EQ(Ssd1306Pages::make(grid, 16, 96), expected);
}

TEST(Ssd1306Pages, AWiderPatternIsCutAtTheDisplaysLastColumn)
{
    // Columns 96 and 97 in row 1, columns 128 and 129 in row 16.
    DotGrid grid;
    for (auto [c, r] : {std::pair{96, 1}, {97, 1}, {128, 16}, {129, 16}})
        grid.setCell(c, r, true);
    for (int display : {96, 128}) {
        Bytes expected(std::size_t(2 * display), 0x00);
        expected[95] = 0x01;
        if (display == 128) {
            expected[96] = 0x01;
            expected[128 + 127] = 0x80;
        }
        EXPECT_EQ(Ssd1306Pages::make(grid, 2048, display), expected) << display;
    }
}
