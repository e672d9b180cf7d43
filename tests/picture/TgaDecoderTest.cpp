// The TGA decoder: ImageMagick's files against the same picture as PNG
// (read by Qt's PNG reader), and hand-made files for what ImageMagick
// does not write. The fixtures were made with ImageMagick 6.9.11 from
// logo.png, grey.png and alpha.png: `convert X.png -flip [-compress RLE]
// X.tga` for rows stored from the bottom (ImageMagick writes its rows in
// its own order under a bottom-up header, so flipped first they are stored
// as the header says; Qt's own TGA reader shows them the right way up),
// `-orient TopLeft` for rows stored from the top, and the 2.0 footer
// appended by hand.
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "picture/TgaDecoder.h"
#include "support/TempDir.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name)
{
    return FileBytes::read(std::string(TAVIX_PICTURE_FIXTURES) + "/" + name);
}

GreyImage decoded(const std::string& bytes)
{
    return PictureDecoder::decodeBytes(QByteArray::fromStdString(bytes)).rows;
}

std::vector<int> levelsOf(const std::vector<std::uint8_t>& levels)
{
    return std::vector<int>(levels.begin(), levels.end());
}

// An 18-byte header: no id, no colour map.
std::string header(int type, int width, int height, int bits, int descriptor)
{
    std::string out("\0\0", 2);
    out += char(type);
    out += std::string(9, '\0');
    out += std::string{char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)};
    out += char(bits);
    out += char(descriptor);
    return out;
}

TEST(TgaDecoder, ImageMagicksFilesReadAsTheSamePictureAsPng)
{
    struct Case {
        const char* tga;
        const char* png;
    };
    // Types 2, 3, 10 and 11; bottom-up (ImageMagick's default) and top-down;
    // with and without the 2.0 footer; 32 bits with alpha.
    const Case cases[] = {
        {"logo-2.tga", "logo.png"},   {"logo-10.tga", "logo.png"}, {"logo-top.tga", "logo.png"},
        {"logo-10-footer.tga", "logo.png"}, {"grey-3.tga", "grey.png"}, {"grey-11.tga", "grey.png"},
        {"alpha-10.tga", "alpha.png"},
    };
    for (const Case& c : cases) {
        const GreyImage fromTga = decoded(fixture(c.tga));
        const GreyImage fromPng = decoded(fixture(c.png));
        ASSERT_EQ(fromTga.width, 12) << c.tga;
        ASSERT_EQ(fromTga.height, 5) << c.tga;
        EXPECT_EQ(levelsOf(fromTga.levels), levelsOf(fromPng.levels)) << c.tga;
        EXPECT_EQ(levelsOf(fromTga.levelsOnWhite), levelsOf(fromPng.levelsOnWhite)) << c.tga;
    }
    // The alpha ramp (0 at the left edge) leaves the picture translucent.
    EXPECT_TRUE(decoded(fixture("alpha-10.tga")).translucent());
}

TEST(TgaDecoder, HandMadeDepthsOrdersAndPackets)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> levels;  // over black, top row first
    };
    // 16 bits, 5-5-5 with the alpha bit: white opaque (0xFFFF), then pure
    // red 31 (0x7C00 | 0x8000 -> R 255, Y 76), then white with the bit
    // clear: transparent, 0 over black.
    const std::string rgb555 = header(2, 3, 1, 16, 0x21) + std::string("\xFF\xFF\x00\xFC\xFF\x7F", 6);
    // 16-bit grey with 8 alpha bits: 200 opaque, 200 at alpha 0.
    const std::string greyAlpha = header(3, 2, 1, 16, 0x28) + std::string("\xC8\xFF\xC8\x00", 4);
    // Right to left, top down: stored 10, 20 is shown 20, 10.
    const std::string mirrored = header(3, 2, 1, 8, 0x30) + std::string("\x0A\x14", 2);
    // A run-length packet crossing the row end: 3 x 50, then a raw packet
    // of 60; 2 x 2, bottom-up: stored rows are (50, 50) then (50, 60).
    const std::string crossing = header(11, 2, 2, 8, 0) + std::string("\x82\x32\x00\x3C", 4);
    // An image id of 3 bytes and a colour map of 2 entries of 24 bits to skip.
    std::string skipped = header(3, 1, 1, 8, 0x20);
    skipped[0] = 3;
    skipped[1] = 1;
    skipped[5] = 2;
    skipped[7] = 24;
    skipped += std::string("id!") + std::string(6, '\x77') + "\x63";
    const Case cases[] = {
        {"5-5-5 with alpha bit", rgb555, {255, 76, 0}},
        {"grey with alpha", greyAlpha, {200, 0}},
        {"right to left", mirrored, {20, 10}},
        {"packet across rows", crossing, {50, 60, 50, 50}},
        {"id and colour map skipped", skipped, {99}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelsOf(decoded(c.bytes).levels), c.levels) << c.name;
}

TEST(TgaDecoder, OnlyItsOwnHeadersAreRecognised)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool recognised;
    };
    const std::string footer = std::string(8, '\0') + std::string("TRUEVISION-XFILE.\0", 18);
    const Case cases[] = {
        {"true colour", header(2, 4, 4, 24, 0), true},
        {"greyscale encoded", header(11, 4, 4, 8, 0), true},
        {"colour-mapped (type 1)", header(1, 4, 4, 8, 0), false},
        {"grey at 24 bits", header(3, 4, 4, 24, 0), false},
        {"zero width", header(2, 0, 4, 24, 0), false},
        {"interleaved rows", header(2, 4, 4, 24, 0x40), false},
        {"colour-mapped with the footer", header(1, 4, 4, 8, 0) + footer, true},
        {"PNG", "\x89PNG\r\n\x1a\n" + std::string(20, '\0'), false},
        {"BMP", "BM" + std::string(30, '\0'), false},
        {"GIF", "GIF89a" + std::string(20, '\0'), false},
        {"JPEG", "\xFF\xD8\xFF\xE0" + std::string(20, '\0'), false},
        {"PGM", "P5\n4 4\n255\n" + std::string(16, '\0'), false},
        {"a few bytes", std::string("\0\0\x02", 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TgaDecoder::recognises(c.bytes), c.recognised) << c.name;
    // Recognised by its footer, refused for its type.
    EXPECT_THROW(decoded(header(1, 4, 4, 8, 0) + footer), EPictureError);
}

TEST(TgaDecoder, TheDeclaredPixelsMustFitTheFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool fits;
    };
    const Case cases[] = {
        {"every byte of 2 x 2 x 3", header(2, 2, 2, 24, 0) + std::string(12, '\0'), true},
        {"one byte short", header(2, 2, 2, 24, 0) + std::string(11, '\0'), false},
        // Encoded: one packet of 1 + 3 bytes can make 128 pixels, not 129.
        {"128 pixels in one packet", header(10, 128, 1, 24, 0) + std::string("\xFF\0\0\0", 4), true},
        {"129 pixels in four bytes", header(10, 129, 1, 24, 0) + std::string("\xFF\0\0\0", 4), false},
        {"8000 x 8000 in 62 bytes", header(10, 8000, 8000, 24, 0) + std::string(44, '\0'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TgaDecoder::fits(c.bytes, TgaDecoder::header(c.bytes)), c.fits) << c.name;
    // A packet that promises more than the file holds is cut short.
    const std::string cut = header(10, 4, 1, 24, 0) + std::string("\x03\x10\x20", 3) + std::string(5, '\0');
    try {
        decoded(cut);
        ADD_FAILURE() << "a cut packet was decoded";
    } catch (const EPictureError& error) {
        EXPECT_EQ(error.kind(), EPictureError::Kind::Unreadable);
    }
    // Over the size limits: refused for its size, before anything else.
    try {
        decoded(header(2, 65535, 65535, 24, 0));
        ADD_FAILURE() << "65535 x 65535 was decoded";
    } catch (const EPictureError& error) {
        EXPECT_EQ(error.kind(), EPictureError::Kind::TooLarge);
    }
}

} // namespace
