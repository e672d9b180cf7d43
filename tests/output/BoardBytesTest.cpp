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
    // One panel: 32 columns, the 16 of the pattern and 16 dark.
    EXPECT_EQ(P10Bitmap::make(grid, 16, 1), p10Rows(4, {0x7F, 0xFE}, {0x80, 0x7F}, {0x5F, 0xFF}, {0xFF, 0x0F}));
    // Two panels: 64 columns.
    EXPECT_EQ(P10Bitmap::make(grid, 16, 2), p10Rows(8, {0x7F, 0xFE}, {0x80, 0x7F}, {0x5F, 0xFF}, {0xFF, 0x0F}));
}

TEST(P10Bitmap, AWiderPatternIsPaddedToWholePanels)
{
    // Columns 33 (the second panel's first) and 40 (the pattern's last) in row 1.
    DotGrid grid;
    GridText::setRow(grid, 1, "........ ........ ........ ........ X......X");
    const Bytes bitmap = P10Bitmap::make(grid, 40, 1);
    ASSERT_EQ(bitmap.size(), 16u * 8);
    EXPECT_EQ(Bytes(bitmap.begin(), bitmap.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(bitmap.begin() + 8, bitmap.end()), Bytes(15 * 8, 0xFF));
}

TEST(P10Bitmap, ColumnsAndTheirNote)
{
    struct Case {
        int width;
        int panels;
        int columns;
        const char* note;
    };
    const Case cases[] = {
        {32, 1, 32, ""},
        {256, 8, 256, ""},
        {2048, 1, 2048, ""},
        {8, 1, 32, "the pattern's 8 columns are padded with dark columns to 32 (1 panels of 32)"},
        {16, 2, 64, "the pattern's 16 columns are padded with dark columns to 64 (2 panels of 32)"},
        {40, 1, 64, "the pattern's 40 columns are padded with dark columns to 64 (2 panels of 32)"},
        {8, 8, 256, "the pattern's 8 columns are padded with dark columns to 256 (8 panels of 32)"},
        {2040, 8, 2048, "the pattern's 2040 columns are padded with dark columns to 2048 (64 panels of 32)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P10Bitmap::columns(c.width, c.panels), c.columns) << c.width << " on " << c.panels;
        EXPECT_EQ(P10Bitmap::make(DotGrid{}, c.width, c.panels).size(), std::size_t(2 * c.columns));
        EXPECT_EQ(P10Bitmap::paddingNote(c.width, c.panels), c.note) << c.width << " on " << c.panels;
    }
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

TEST(Ssd1306Pages, TheDisplaysAndTheFittingNote)
{
    struct Case {
        const char* name;
        int width;
        int height;
    };
    for (const Case& c : {Case{"128x64", 128, 64}, {"128x32", 128, 32}, {"128x16", 128, 16}, {"96x16", 96, 16}}) {
        const auto display = Ssd1306Pages::displayNamed(c.name);
        ASSERT_TRUE(display.has_value()) << c.name;
        EXPECT_EQ(display->width, c.width);
        EXPECT_EQ(display->height, c.height);
    }
    for (const char* unknown : {"", "64x48", "128X64", "128x64 ", "96x32"})
        EXPECT_FALSE(Ssd1306Pages::displayNamed(unknown).has_value()) << unknown;

    EXPECT_EQ(Ssd1306Pages::fittingNote(128, 128), "");
    EXPECT_EQ(Ssd1306Pages::fittingNote(136, 128), "the pattern's 136 columns are cut to the display's 128");
    EXPECT_EQ(Ssd1306Pages::fittingNote(64, 96),
              "the pattern's 64 columns are padded with dark columns to the display's 96");
}
