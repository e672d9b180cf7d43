// Pixels turned to brightness and scaled to the rows of the dots as a
// decoder hands them over, without the picture being held whole.
#include "picture/GreySink.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba OpaqueWhite{255, 255, 255, 255};
constexpr Rgba OpaqueGrey{100, 100, 100, 255};
// White at alpha 128: over black (255 * 128 + 127) div 255 = 128, over
// white (255 * 128 + 255 * 127 + 127) div 255 = 255.
constexpr Rgba HalfWhite{255, 255, 255, 128};

std::vector<int> asInts(const std::vector<std::uint8_t>& levels)
{
    return std::vector<int>(levels.begin(), levels.end());
}

// A picture one pixel wide, fed row by row from the top.
DecodedPicture column(const std::vector<Rgba>& pixels)
{
    GreySink sink(1, int(pixels.size()));
    for (std::size_t y = 0; y < pixels.size(); ++y)
        sink.addRow(int(y), pixels[y].data());
    return sink.result();
}

TEST(GreySink, TranslucencyMetLateStillCountsTheOpaqueRowsBeforeIt)
{
    // 32 rows become 16, each the mean of a pair. Rows 0..29 opaque white,
    // row 30 opaque grey 100, row 31 half-transparent white: the last pair
    // averages (100 + 128) / 2 = 114 over black and (100 + 255) / 2 = 177.5,
    // rounded up to 178, over white. The rows above it are 255 either way.
    std::vector<Rgba> pixels(30, OpaqueWhite);
    pixels.push_back(OpaqueGrey);
    pixels.push_back(HalfWhite);
    const DecodedPicture picture = column(pixels);
    EXPECT_EQ(picture.width, 1);
    EXPECT_EQ(picture.height, 32);
    std::vector<int> overBlack(15, 255);
    overBlack.push_back(114);
    std::vector<int> overWhite(15, 255);
    overWhite.push_back(178);
    ASSERT_TRUE(picture.rows.translucent());
    EXPECT_EQ(asInts(picture.rows.levels), overBlack);
    EXPECT_EQ(asInts(picture.rows.levelsOnWhite), overWhite);
}

TEST(GreySink, AnOpaquePictureKeepsOnePlane)
{
    const DecodedPicture picture = column(std::vector<Rgba>(4, OpaqueGrey));
    EXPECT_FALSE(picture.rows.translucent());
    EXPECT_EQ(asInts(picture.rows.levels), (std::vector<int>{100, 100, 100, 100}));
}

TEST(GreySink, RunsOfEveryOtherPixelInAnyOrderGiveTheWholeRows)
{
    // 4 x 32 becomes 2 x 16 (columnsFor: 4 * 16 / 32 = 2), each result
    // pixel the mean of 2 x 2 pixels. Each row is handed over as its odd
    // columns first, then its even ones, last row first, as an interlaced
    // picture's passes come. Source pixel (x, y) is grey 8 y + x: result
    // (k, r) averages 16 r + 2 k + {0, 1, 8, 9}, which is 16 r + 2 k + 4.5,
    // rounded up.
    GreySink sink(4, 32);
    for (int y = 31; y >= 0; --y)
        for (int first : {1, 0}) {
            std::vector<std::uint8_t> run;
            for (int x = first; x < 4; x += 2) {
                const auto level = std::uint8_t(8 * y + x);
                run.insert(run.end(), {level, level, level, 255});
            }
            sink.add(y, run.data(), first, 2, 2);
        }
    const DecodedPicture picture = sink.result();
    ASSERT_EQ(picture.rows.width, 2);
    ASSERT_EQ(picture.rows.height, 16);
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(picture.rows.at(k, r), 16 * r + 2 * k + 5) << "column " << k << " row " << r;
}

TEST(GreySink, UpToSixteenRowsEachPixelStaysAsItIs)
{
    // Y of red, green, blue: (299 * 255 + 500) div 1000 = 76, 150, 29.
    const std::uint8_t row[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    GreySink sink(3, 2);
    sink.addRow(1, row);
    sink.addRow(0, row);
    const DecodedPicture picture = sink.result();
    EXPECT_EQ(asInts(picture.rows.levels), (std::vector<int>{76, 150, 29, 76, 150, 29}));
}

} // namespace
