// A pattern written as a picture: checked against a PNG reader made of
// zlib alone, and read back through the decoder.
#include "model/DotGrid.h"
#include "picture/DotConversion.h"
#include "picture/PatternPicture.h"
#include "picture/PictureDecoder.h"
#include "support/GridText.h"
#include "support/PngBytes.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

// The length is passed along because PNG data holds zero bytes, which would end a copy made from a
// bare char pointer.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

TEST(PatternPicture, PlainPngHoldsOneGreyPixelPerDot)
{
    // The blank between the two groups of eight is no column: the first row lights columns 1 and
    // 16 only. Columns past the end of a short row, and whole empty rows, stay dark.
    const DotGrid grid = GridText::fromRows({
        "X....... .......X",
        ".X......",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "XXXXXXXX XXXXXXXX",
    });
    const PngBytes::Decoded png = PngBytes::read(PatternPicture::pngBytes(PatternPicture::plain(grid, 16)));
    EXPECT_EQ(png.width, 16u);
    EXPECT_EQ(png.height, 16u);
    EXPECT_EQ(png.bitDepth, 8);
    // Colour type 0 at 8 bits is plain grey, one byte a pixel, so each row below compares directly
    // as a string of 16 bytes.
    EXPECT_EQ(png.colourType, 0);
    ASSERT_EQ(png.rows.size(), 16u);
    const std::string on(1, '\xff');
    const std::string off(1, '\0');
    EXPECT_EQ(png.rows[0], std::string(on).append(14, '\0').append(on));
    EXPECT_EQ(png.rows[1], off + on + std::string(14, '\0'));
    EXPECT_EQ(png.rows[2], std::string(16, '\0'));
    EXPECT_EQ(png.rows[15], std::string(16, '\xff'));
}

TEST(PatternPicture, PlainPngReadsBackToTheSamePattern)
{
    // 2048 is the widest picture the conversion takes; at 2049 it throws.
    for (int width : {8, 40, 2048}) {
        const DotGrid grid = GridText::random(unsigned(width));
        const GreyImage grey =
            PictureDecoder::decodeBytes(bytesOf(PatternPicture::pngBytes(PatternPicture::plain(grid, width)))).rows;
        // The picture is 16 rows high, so nothing is scaled, and the default settings light a
        // level of 128 or more: 255 comes back lit and 0 dark.
        const ColumnBlock block = DotConversion::convert(grey, {});
        // Stops here on a wrong width, before cells are asked for by column.
        ASSERT_EQ(block.columns(), width);
        for (int c = 1; c <= width; ++c)
            for (int r = 1; r <= 16; ++r)
                ASSERT_EQ(block.cell(c, r), grid.cell(c, r)) << "width " << width << " cell " << c << "," << r;
    }
}

// The LED look through the PNG reader: the colour of pixel (x, y).
std::string colourAt(const PngBytes::Decoded& png, int x, int y)
{
    // The row holds palette indices. Without the cast to an unsigned byte, an index above 127
    // could be a negative char and turn into a huge position. A bad row, column or index throws
    // from at().
    return png.palette.at(std::uint8_t(png.rows.at(std::size_t(y)).at(std::size_t(x))));
}

TEST(PatternPicture, LedLookDrawsRedAndGreyCirclesOnBlack)
{
    DotGrid grid;
    grid.setCell(1, 1, true);
    grid.setCell(3, 16, true);
    // The explicit lengths keep the zero bytes, at which a plain literal would be cut short.
    const std::string red("\xff\x00\x00", 3), grey("\x80\x80\x80", 3), black(3, '\0');
    // 2 and 64 are the smallest and largest scales accepted.
    for (int scale : {2, 3, 5, 8, 64}) {
        const PngBytes::Decoded png =
            PngBytes::read(PatternPicture::pngBytes(PatternPicture::ledLook(grid, 8, scale)));
        ASSERT_EQ(png.width, 8u * unsigned(scale)) << scale;
        ASSERT_EQ(png.height, 16u * unsigned(scale)) << scale;
        std::set<std::string> colours;
        for (std::uint32_t y = 0; y < png.height; ++y)
            for (std::uint32_t x = 0; x < png.width; ++x)
                colours.insert(colourAt(png, int(x), int(y)));
        // Equal sets mean that all three colours occur and that no blended shade appears at a
        // circle's edge.
        EXPECT_EQ(colours, (std::set<std::string>{red, grey, black})) << scale;
        if (scale == 2) {
            // Too small for the outline: one pixel of each dot's colour.
            EXPECT_EQ(colourAt(png, 0, 0), red);
            EXPECT_EQ(colourAt(png, 2, 0), grey);
            EXPECT_EQ(colourAt(png, 4, 30), red);
            // The other three pixels of the first dot's square, then the last pixel of the square
            // of dot (3, 16), which starts at (4, 30).
            for (auto [x, y] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{5, 31}})
                EXPECT_EQ(colourAt(png, x, y), black) << x << "," << y;
            continue;
        }
        // The centre of each dot holds its colour; the square's corners and
        // its last row and column belong to the outline or the black.
        const int mid = scale / 2;
        EXPECT_EQ(colourAt(png, mid, mid), red) << scale;
        EXPECT_EQ(colourAt(png, scale + mid, mid), grey) << scale;
        EXPECT_EQ(colourAt(png, 2 * scale + mid, 15 * scale + mid), red) << scale;
        EXPECT_EQ(colourAt(png, 7 * scale + mid, 15 * scale + mid), grey) << scale;
        for (int k = 0; k < scale; ++k) {
            EXPECT_EQ(colourAt(png, scale - 1, k), black) << scale << " right edge row " << k;
            EXPECT_EQ(colourAt(png, k, scale - 1), black) << scale << " bottom edge column " << k;
        }
        EXPECT_EQ(colourAt(png, 0, 0), black) << scale;
    }
}

TEST(PatternPicture, LedLookScaleOutsideItsRangeIsRefused)
{
    const DotGrid grid;
    // The values next to both ends of the range 2 to 64, with zero and a negative.
    for (int scale : {-1, 0, 1, 65})
        EXPECT_THROW(PatternPicture::ledLook(grid, 8, scale), std::invalid_argument) << scale;
}

} // namespace
