// PNG read through libpng a row at a time: the same brightness as Qt's own
// reader gives for every colour type and depth, interlaced or not;
// damaged files refused; and no buffer the size of the picture.
#include "picture/AreaScale.h"
#include "picture/Brightness.h"
#include "picture/DotConversion.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "support/ChildDecode.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

std::string fixture(const std::string& name)
{
    return FileBytes::read(std::string(TAVIX_PICTURE_FIXTURES) + "/" + name);
}

// The picture as Qt's PNG reader decodes it, brought to brightness and to
// 16 rows the way the dots are made from it.
GreyImage throughQt(const std::string& bytes)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    GreyImage grey(image.width(), image.height());
    const auto stride = std::size_t(image.bytesPerLine());
    using Brightness::Background;
    Brightness::fromRgba(image.constBits(), image.width(), image.height(), stride, Background::Black,
                         grey.levels.data());
    if (Brightness::anyTranslucent(image.constBits(), image.width(), image.height(), stride)) {
        grey.levelsOnWhite.resize(grey.levels.size());
        Brightness::fromRgba(image.constBits(), image.width(), image.height(), stride, Background::White,
                             grey.levelsOnWhite.data());
    }
    return DotConversion::scaleToRows(grey);
}

DecodedPicture decoded(const std::string& bytes)
{
    return PictureDecoder::decodeBytes(QByteArray::fromStdString(bytes));
}

TEST(PngDecoder, EveryColourTypeAndDepthReadsAsQtReadsIt)
{
    // Hand-made with Python's zlib (grey of 1, 2, 4 bits, palettes of 1 and
    // 4 bits, tRNS on grey, RGB and palette, grey with alpha) and by
    // ImageMagick (Adam7-interlaced RGB, palette and RGBA; the last is 40
    // rows high, so that its passes are scaled to 16 rows); 16-bit grey
    // with tRNS and RGBA at samples on both sides of each rounding edge.
    const char* names[] = {
        "png-grey1-trns.png",    "png-grey2.png",     "png-grey4.png",          "png-grey8-trns.png",
        "png-greyalpha8.png",    "png-palette1.png",  "png-palette4-trns.png",  "png-rgb-trns.png",
        "png-rgb-adam7.png",     "png-palette-adam7.png", "png-rgba-adam7-tall.png", "logo.png",
        "alpha.png",             "grey.png",          "png-grey16-trns.png",    "png-rgba16.png",
    };
    for (const char* name : names) {
        const std::string bytes = fixture(name);
        const DecodedPicture picture = decoded(bytes);
        const GreyImage expected = throughQt(bytes);
        EXPECT_EQ(picture.rows, expected) << name;
    }
    // The tall one really is translucent and scaled: 37 x 40 gives 15 x 16.
    const DecodedPicture tall = decoded(fixture("png-rgba-adam7-tall.png"));
    EXPECT_EQ(tall.height, 40);
    EXPECT_EQ(tall.rows.width, 15);
    EXPECT_TRUE(tall.rows.translucent());
}

TEST(PngDecoder, SixteenBitSamplesAreRoundedToTheNearestLevel)
{
    // Grey samples 0, 128, 129, 385, 386, 32896, 65535 over 257: 0, 0.498,
    // 0.502, 1.498, 1.502, 128, 255. (ImageMagick keeps the high byte
    // instead, 0 0 0 1 1 128 255; Qt's reader rounds, as the dots always
    // have.)
    const std::string bytes = fixture("png-grey16.png");
    const DecodedPicture picture = decoded(bytes);
    const std::vector<int> rounded{0, 0, 1, 1, 2, 128, 255};
    EXPECT_EQ(std::vector<int>(picture.rows.levels.begin(), picture.rows.levels.end()), rounded);
    const GreyImage qt = throughQt(bytes);
    EXPECT_EQ(std::vector<int>(qt.levels.begin(), qt.levels.end()), rounded);
}

// logo.png with one byte of a chunk's data changed, its CRC left as it was.
std::string withBadCrc(const std::string& type)
{
    std::string png = fixture("logo.png");
    const std::size_t at = png.find(type);
    png[at + 4] = char(png[at + 4] ^ 0x01);
    return png;
}

TEST(PngDecoder, DamagedFilesAreRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string logo = fixture("logo.png");
    // One palette entry, and a pixel that uses index 1.
    std::string outsidePalette("\x89PNG\r\n\x1a\n", 8);
    PngBytes::putChunk(outsidePalette, "IHDR", std::string("\0\0\0\2\0\0\0\1\x08\x03\0\0\0", 13));
    PngBytes::putChunk(outsidePalette, "PLTE", std::string("\xff\xff\xff", 3));
    PngBytes::putChunk(outsidePalette, "IDAT", PngBytes::compressed(std::string("\0\0\1", 3)));
    PngBytes::putChunk(outsidePalette, "IEND", "");
    const Case cases[] = {
        {"header CRC", withBadCrc("IHDR")},
        {"pixel data CRC", withBadCrc("IDAT")},
        {"no IEND", logo.substr(0, logo.size() - 12)},
        {"cut inside the pixel data", logo.substr(0, logo.find("IDAT") + 10)},
        {"an index past the palette", outsidePalette},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChildDecode::run(c.bytes).outcome, ChildDecode::Outcome::Unreadable) << c.name;
}

TEST(PngDecoder, ALargeSixteenBitPictureTakesNoPictureSizedBuffer)
{
    // 4000 x 4000: 61 MiB as 8-bit RGBA, 122 MiB as Qt's 16-bit pixels.
    // Decoded a row at a time, the child holds its own few MiB, the file
    // and a row.
    const std::string small = PngBytes::sixteenBitRgb(16, 16, 0x7F7F, 0x7F7F, 0x7F7F);
    const std::string large = PngBytes::sixteenBitRgb(4000, 4000, 0x7F7F, 0x7F7F, 0x7F7F);
    const ChildDecode::Result base = ChildDecode::run(small);
    const ChildDecode::Result result = ChildDecode::run(large);
    ASSERT_EQ(result.outcome, ChildDecode::Outcome::Decoded);
    const long fileKib = long(large.size() / 1024);
    EXPECT_LT(result.peakKib - base.peakKib - fileKib, 16L * 1024)
        << "KiB over the small picture's " << base.peakKib << " and the file's " << fileKib;
}

} // namespace
