// The arithmetic that turns a picture's pixels into dots, without Qt.
#include "model/BlockPattern.h"
#include "model/ColumnBlock.h"
#include "model/DotGrid.h"
#include "picture/AreaScale.h"
#include "picture/Brightness.h"
#include "picture/DotConversion.h"
#include "picture/PictureError.h"
#include "picture/PictureLimits.h"
#include "support/BlockText.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using DotConversion::Lit;
// The two backdrops a translucent pixel can be laid over. An opaque pixel gets the same level on
// both, so the choice only shows where alpha is below 255.
constexpr auto Black = Brightness::Background::Black;
constexpr auto White = Brightness::Background::White;

// Builds a picture from levels listed row by row, top row first. Each level is cut to 8 bits, so
// it should be 0 to 255, and the list must not be longer than width * height because its own
// length drives the loop.
GreyImage greyOf(int width, int height, std::vector<int> levels)
{
    GreyImage image(width, height);
    for (std::size_t i = 0; i < levels.size(); ++i)
        image.levels[i] = std::uint8_t(levels[i]);
    return image;
}

// The cases pin the rounding on both sides of a half. For (1, 123, 0) the sum is 299 + 72201 =
// 72500, and adding 500 gives exactly 73000, hence 73. One step less green gives 72413, hence 72.
TEST(Brightness, LumaRoundsTheWeightedSum)
{
    struct Case {
        int r, g, b, y;
    };
    // 299 R + 587 G + 114 B + 500, divided by 1000 and cut.
    const Case cases[] = {
        {0, 0, 0, 0},          // 500
        {255, 255, 255, 255},  // 255000 + 500
        {255, 0, 0, 76},       // 76245 + 500
        {0, 255, 0, 150},      // 149685 + 500
        {0, 0, 255, 29},       // 29070 + 500
        {128, 128, 128, 128},  // 128000 + 500
        {1, 123, 0, 73},       // 72500 + 500: a half goes up
        {1, 122, 0, 72},       // 71913 + 500
    };
    for (const Case& c : cases)
        EXPECT_EQ(Brightness::luma(std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b)), c.y)
            << c.r << "," << c.g << "," << c.b;
}

// Over black only the pixel's own share counts, so the result can never exceed the channel. The
// pair at channel 1 straddles the half: alpha 128 rounds up to 1 and alpha 127 down to 0.
TEST(Brightness, AlphaIsLaidOverBlack)
{
    struct Case {
        int channel, alpha, result;
    };
    // channel * alpha / 255, to the nearest level.
    const Case cases[] = {
        {255, 255, 255}, {255, 0, 0}, {0, 255, 0},
        {255, 128, 128}, // 32640 / 255 = 128
        {255, 127, 127}, // 32385 / 255 = 127
        {1, 128, 1},     // 0.502
        {1, 127, 0},     // 0.498
        {200, 51, 40},   // 10200 / 255 = 40
    };
    for (const Case& c : cases)
        EXPECT_EQ(Brightness::over(std::uint8_t(c.channel), std::uint8_t(c.alpha), Black), c.result)
            << c.channel << " at alpha " << c.alpha;
    // White at half alpha is as bright as mid grey; a transparent pixel of
    // any colour is black.
    EXPECT_EQ(Brightness::ofRgba(255, 255, 255, 128, Black), 128);
    EXPECT_EQ(Brightness::ofRgba(255, 255, 255, 0, Black), 0);
    // Red at alpha 102 (0.4): 102 then 299 * 102 = 30498 -> 30.
    EXPECT_EQ(Brightness::ofRgba(255, 0, 0, 102, Black), 30);
}

// The stride is the distance in bytes from one row's start to the next, which may be more than
// width * 4. The nines are padding that must never be read as a pixel.
TEST(Brightness, ReadsRowsByTheirStride)
{
    // Two rows of two pixels, each row padded to 12 bytes.
    const std::array<std::uint8_t, 24> rgba = {
        255, 255, 255, 255, 0,   0, 0, 255, 9, 9, 9, 9,
        0,   255, 0,   255, 255, 0, 0, 255, 9, 9, 9, 9,
    };
    std::array<std::uint8_t, 4> out{};
    // With a tight stride of 8 the third level would come from the nines and be 0, and green's 150
    // would slide into fourth place. The output has no padding: four levels, one after another.
    Brightness::fromRgba(rgba.data(), 2, 2, 12, Black, out.data());
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{255, 0, 150, 76}));
}

// Over white the backdrop adds 255 * (255 - alpha), so losing alpha brightens a pixel instead of
// darkening it. The added 127 turns the cutting division into rounding to the nearest level.
TEST(Brightness, AlphaIsLaidOverWhiteForDarkLights)
{
    struct Case {
        int channel, alpha, result;
    };
    // (channel * alpha + 255 * (255 - alpha) + 127) div 255, worked by hand.
    const Case cases[] = {
        {0, 255, 0}, {0, 0, 255}, {255, 0, 255},
        {0, 128, 127},   // (32385 + 127) / 255 = 127.498
        {0, 127, 128},   // (32640 + 127) / 255 = 128.498
        {100, 51, 224},  // (5100 + 52020 + 127) / 255 = 224.498
        {200, 200, 212}, // (40000 + 14025 + 127) / 255 = 212.4
    };
    for (const Case& c : cases)
        EXPECT_EQ(Brightness::over(std::uint8_t(c.channel), std::uint8_t(c.alpha), White), c.result)
            << c.channel << " at alpha " << c.alpha;
    // Black at alpha 0 is the white background; red at alpha 102 over white:
    // R 255, G = B = (153 * 255 + 127) / 255 = 153; Y = (76245 + 89811 + 17442 + 500) / 1000 = 183.
    EXPECT_EQ(Brightness::ofRgba(0, 0, 0, 0, White), 255);
    EXPECT_EQ(Brightness::ofRgba(255, 0, 0, 102, White), 183);

    // One fully transparent pixel followed by one opaque pixel, so a single buffer serves both
    // answers about translucency and the conversion below.
    const std::array<std::uint8_t, 8> rgba = {0, 0, 0, 0, 10, 20, 30, 255};
    EXPECT_TRUE(Brightness::anyTranslucent(rgba.data(), 2, 1, 8));
    // Starting 4 bytes in skips the transparent pixel. The one that remains has alpha 255, so
    // nothing translucent is found.
    EXPECT_FALSE(Brightness::anyTranslucent(rgba.data() + 4, 1, 1, 4));
    std::array<std::uint8_t, 2> out{};
    // The transparent pixel takes the backdrop's 255, while the opaque one keeps its own
    // brightness whatever the backdrop.
    Brightness::fromRgba(rgba.data(), 2, 1, 8, White, out.data());
    // (2990 + 11740 + 3420 + 500) / 1000 = 18
    EXPECT_EQ(out, (std::array<std::uint8_t, 2>{255, 18}));
}

// A source pixel that straddles a border counts towards both neighbours in proportion to the part
// each covers, and the mean is rounded to the nearest level with halves going up.
TEST(AreaScale, EachResultPixelIsTheMeanOfTheAreaItCovers)
{
    struct Case {
        const char* name;
        GreyImage source;
        int width, height;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // (0 + 255 + 255 + 255) / 4 = 191.25
        {"four into one", greyOf(2, 2, {0, 255, 255, 255}), 1, 1, {191}},
        // 0.5 goes up
        {"a half", greyOf(1, 2, {0, 1}), 1, 1, {1}},
        // [0, 1.5): (30 + 60 / 2) / 1.5 = 40; [1.5, 3): (60 / 2 + 90) / 1.5 = 80
        {"three into two", greyOf(3, 1, {30, 60, 90}), 2, 1, {40, 80}},
        // (0 + 100 / 2) / 1.5 = 33.3; (100 / 2 + 201) / 1.5 = 167.3
        {"three rows into two", greyOf(1, 3, {0, 100, 201}), 1, 2, {33, 167}},
        {"the same size", greyOf(3, 1, {1, 2, 3}), 3, 1, {1, 2, 3}},
        {"one into two", greyOf(1, 1, {77}), 2, 1, {77, 77}},
        // (10 + 20 + 30 + 40 + 50 + 60) / 6 = 35, and so on for each pair
        // of columns over the three rows.
        {"both ways", greyOf(4, 3, {10, 20, 0, 0, 30, 40, 0, 255, 50, 60, 255, 255}), 2, 1, {35, 128}},
    };
    for (const Case& c : cases) {
        // In the last case the right-hand pair of columns sums to 3 * 255 = 765 over six pixels,
        // which is 127.5 and becomes 128.
        const GreyImage result = AreaScale::resize(c.source, c.width, c.height);
        EXPECT_EQ(result.width, c.width) << c.name;
        EXPECT_EQ(result.height, c.height) << c.name;
        EXPECT_EQ(result, greyOf(c.width, c.height, c.expected)) << c.name;
    }
}

TEST(AreaScale, ThirtyTwoRowsBecomeSixteenPairs)
{
    // Row j has level 8 j: rows 2k and 2k + 1 average to 16 k + 4.
    GreyImage tall(1, 32);
    // The highest level is 8 * 31 = 248, so the ramp fits a byte without wrapping.
    for (int j = 0; j < 32; ++j)
        tall.at(0, j) = std::uint8_t(8 * j);
    const GreyImage result = AreaScale::resize(tall, 1, 16);
    // The last pair, 240 and 248, averages to 244 = 16 * 15 + 4. Taking one row of each pair
    // instead of the mean would miss by 4.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(result.at(0, k), 16 * k + 4) << "row " << k;
}

// Up to 16 rows the width is kept, one column per pixel. Above that it shrinks by 16 / height,
// rounded with halves going up and never below 1. The count is not capped here: 2049 comes back as
// it is, and convert does the refusing.
TEST(DotConversion, ColumnsOfAPicture)
{
    struct Case {
        int width, height;
        long long columns;
    };
    const Case cases[] = {
        {10, 16, 10},     {10, 1, 10},   {2048, 16, 2048}, {2049, 3, 2049},
        {32, 32, 16},     // 32 * 16 / 32
        {3, 32, 2},       // 1.5 goes up
        {5, 32, 3},       // 2.5 goes up
        {7, 32, 4},       // 3.5
        {100, 17, 94},    // 94.1
        {1, 65536, 1},    // 0.0002: never no column at all
        {4096, 32, 2048}, {4097, 32, 2049},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DotConversion::columnsFor(c.width, c.height), c.columns)
            << c.width << " x " << c.height;
}

// Bright lights a level at or above the threshold, Dark one strictly below it, so for the same
// threshold exactly one of the two lights. At threshold 0 Bright therefore lights everything and
// Dark nothing.
TEST(DotConversion, ThresholdEdgesInBothModes)
{
    struct Case {
        int level, threshold;
        Lit lit;
        bool lights;
    };
    const Case cases[] = {
        {128, 128, Lit::Bright, true}, {127, 128, Lit::Bright, false},
        {0, 0, Lit::Bright, true},     {255, 0, Lit::Bright, true},
        {255, 255, Lit::Bright, true}, {254, 255, Lit::Bright, false},
        {128, 128, Lit::Dark, false},  {127, 128, Lit::Dark, true},
        {0, 0, Lit::Dark, false},      {255, 0, Lit::Dark, false},
        {255, 255, Lit::Dark, false},  {254, 255, Lit::Dark, true},
        {0, 255, Lit::Dark, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DotConversion::lights(c.level, {c.threshold, c.lit}), c.lights)
            << "level " << c.level << " threshold " << c.threshold
            << (c.lit == Lit::Bright ? " bright" : " dark");
}

TEST(DotConversion, ALowPictureMapsPixelToDotFromTheTop)
{
    const GreyImage picture = greyOf(3, 2, {255, 0, 200, 0, 128, 127});
    // The empty settings act as threshold 128 with bright pixels lit: 128 in the lower row lights,
    // 127 beside it does not. Block columns count from 1, while the picture's x and y count from
    // 0.
    const ColumnBlock bright = DotConversion::convert(picture, {});
    ASSERT_EQ(bright.columns(), 3);
    EXPECT_EQ(BlockText::column(bright, 1), "X...............");
    EXPECT_EQ(BlockText::column(bright, 2), ".X..............");
    EXPECT_EQ(BlockText::column(bright, 3), "X...............");
    // Dark lights the pixels below the threshold; rows under the picture
    // are no pixels of it and stay unlit.
    const ColumnBlock dark = DotConversion::convert(picture, {128, Lit::Dark});
    EXPECT_EQ(BlockText::column(dark, 1), ".X..............");
    EXPECT_EQ(BlockText::column(dark, 2), "X...............");
    EXPECT_EQ(BlockText::column(dark, 3), ".X..............");
}

TEST(DotConversion, SixteenRowsFillTheColumn)
{
    GreyImage picture(1, 16);
    // Steps of 3 from row 0 end on row 15, so both the first and the last dot of the column are
    // checked.
    for (int y = 0; y < 16; y += 3)
        picture.at(0, y) = 255;
    EXPECT_EQ(BlockText::column(DotConversion::convert(picture, {}), 1), "X..X..X..X..X..X");
}

TEST(DotConversion, ATallPictureIsAveragedToSixteenRows)
{
    // 4 x 32: the upper half white, the lower black, and in column 3 white
    // and black rows taking turns, which average to 127.5 -> 128.
    GreyImage picture(4, 32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            picture.at(x, y) = 255;
    // Both pixels of each second row are set, so every 2 x 2 area below the middle holds two white
    // and two black pixels: (255 + 255 + 0 + 0) / 4 = 127.5.
    for (int y = 16; y < 32; y += 2)
        picture.at(2, y) = picture.at(3, y) = 255;
    const ColumnBlock at128 = DotConversion::convert(picture, {128, Lit::Bright});
    ASSERT_EQ(at128.columns(), 2);
    EXPECT_EQ(BlockText::column(at128, 1), "XXXXXXXX........");
    EXPECT_EQ(BlockText::column(at128, 2), "XXXXXXXXXXXXXXXX");
    // One step higher, the averaged 128 no longer reaches the threshold and the lower half goes
    // out. This shows that the threshold is applied to the rounded average, not to the source
    // pixels.
    const ColumnBlock at129 = DotConversion::convert(picture, {129, Lit::Bright});
    EXPECT_EQ(BlockText::column(at129, 2), "XXXXXXXX........");
}

// The limit applies to the columns after scaling, not to the pixels. 4096 x 32 gives exactly 2048
// and passes, while 4097 x 32 gives 2048.5, which rounds to 2049.
TEST(DotConversion, MoreColumnsThanAPatternHoldsAreRefused)
{
    struct Case {
        int width, height;
        bool refused;
    };
    const Case cases[] = {{2048, 16, false}, {2049, 16, true}, {2049, 1, true},
                          {4096, 32, false}, {4097, 32, true}, {70000, 16, true}};
    for (const Case& c : cases) {
        const GreyImage picture(c.width, c.height);
        if (!c.refused) {
            // Both accepted cases come to exactly 2048 columns, so the number is fixed here. An
            // accepted case of another width would need its own expected count.
            EXPECT_EQ(DotConversion::convert(picture, {}).columns(), 2048);
            continue;
        }
        try {
            DotConversion::convert(picture, {});
            ADD_FAILURE() << c.width << " x " << c.height << " was not refused";
        } catch (const EPictureError& error) {
            EXPECT_EQ(error.kind(), EPictureError::Kind::TooWide);
            // The message has to name the limit itself, in addition to the kind of error.
            EXPECT_NE(error.message().find("2048"), std::string::npos) << error.message();
        }
    }
}

TEST(BlockPattern, TheWidthIsTheNextMultipleOfEightAndAtLeastEight)
{
    const std::pair<int, int> cases[] = {{0, 8}, {1, 8}, {8, 8}, {9, 16}, {15, 16}, {16, 16}, {2041, 2048}, {2048, 2048}};
    for (auto [columns, width] : cases)
        EXPECT_EQ(BlockPattern::width(columns), width) << columns;
    // Past 2048 there is no wider pattern to round up to, so the result is empty rather than 2056.
    EXPECT_EQ(BlockPattern::width(2049), std::nullopt);
}

TEST(BlockPattern, TheBlockGoesFromColumnOneAndOneTooWideLeavesTheGrid)
{
    ColumnBlock block(10);
    block.setCell(1, 1, true);
    block.setCell(10, 16, true);
    DotGrid grid;
    // A dot just right of the 10-column block but inside the 16-column pattern. It must survive,
    // since writing touches only the block's own columns and not the rest of the rounded-up width.
    grid.setCell(11, 1, true);
    EXPECT_EQ(BlockPattern::write(grid, block), 16);
    DotGrid expected;
    expected.setCell(1, 1, true);
    expected.setCell(10, 16, true);
    expected.setCell(11, 1, true);
    EXPECT_EQ(grid, expected);

    // A refused block is reported by an empty result, and the grid must still equal what the first
    // write left.
    EXPECT_EQ(BlockPattern::write(grid, ColumnBlock(2049)), std::nullopt);
    EXPECT_EQ(grid, expected);
}

// Two separate limits apply: each side must be 1 to 65536, and width * height * 4 bytes at most
// 256 MiB. 65537 x 1 needs little memory yet fails on its side alone, while 8193 x 8192 has
// allowed sides and fails on memory.
TEST(PictureLimits, SidesAndMemoryOfTheDecodedPixels)
{
    struct Case {
        // The sides are 64-bit because 65536 * 65536 * 4 is 2 to the power of 34, which in 32 bits
        // would wrap to 0 and look small enough.
        long long width, height;
        bool allowed;
    };
    const Case cases[] = {
        {1, 1, true},
        {65536, 1024, true},   // 65536 * 1024 * 4 = 256 MiB exactly
        {65536, 1025, false},  // one row more
        {8192, 8192, true},    // 256 MiB
        {8193, 8192, false},
        {65537, 1, false},     {1, 65537, false},
        {65536, 65536, false}, // 16 GiB
        {0, 5, false},         {5, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureLimits::allows(c.width, c.height), c.allowed) << c.width << " x " << c.height;
}

} // namespace
