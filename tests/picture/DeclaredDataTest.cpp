// The walks that tell whether a picture file holds the data its header
// declares, on hand-made headers: each bound worked out by hand at the
// point where one byte more or less decides it.
#include "picture/DeclaredData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string le(unsigned value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i) & 0xFF);
    return out;
}

std::string be16(unsigned value)
{
    return std::string{char(value >> 8 & 0xFF), char(value & 0xFF)};
}

// A BMP with a 40-byte info header and `pixelBytes` bytes of pixel data.
std::string bmp(unsigned width, unsigned height, unsigned bits, unsigned compression, std::size_t pixelBytes)
{
    std::string out = "BM" + le(0, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(width, 4) + le(height, 4) + le(1, 2) +
                      le(bits, 2) + le(compression, 4) + std::string(20, '\0');
    return out + std::string(pixelBytes, '\0');
}

// SOI, a frame header of one component, a scan header, `coded` bytes of
// coded data and, if asked, EOI.
std::string jpeg(unsigned width, unsigned height, const std::string& coded, bool end, unsigned frame = 0xC0)
{
    std::string out("\xFF\xD8", 2);
    out += std::string{'\xFF', char(frame)} + be16(11) + '\x08' + be16(height) + be16(width) + "\x01\x01\x11" +
           std::string(1, '\0');
    out += std::string("\xFF\xDA", 2) + be16(8) + "\x01\x01" + std::string(1, '\0') + std::string("\x00\x3F\x00", 3);
    out += coded;
    return end ? out + "\xFF\xD9" : out;
}

// A GIF without colour tables: one frame with `data` in one sub-block.
std::string gif(unsigned width, unsigned height, const std::string& data, bool trailer)
{
    std::string out = "GIF89a" + le(width, 2) + le(height, 2) + std::string(3, '\0');
    out += "\x2C" + le(0, 4) + le(width, 2) + le(height, 2) + std::string(1, '\0') + "\x02";
    out += char(data.size()) + data + std::string(1, '\0');
    return trailer ? out + "\x3B" : out;
}

TEST(DeclaredData, BmpRowsMustLieWithinTheFile)
{
    // 3 x 2 at 24 bits: rows of 9 bytes padded to 12, 24 in all.
    EXPECT_TRUE(DeclaredData::bmpFits(bmp(3, 2, 24, 0, 24)));
    EXPECT_FALSE(DeclaredData::bmpFits(bmp(3, 2, 24, 0, 23)));
    // 33 x 1 at 1 bit: 33 bits padded to 8 bytes.
    EXPECT_TRUE(DeclaredData::bmpFits(bmp(33, 1, 1, 0, 8)));
    EXPECT_FALSE(DeclaredData::bmpFits(bmp(33, 1, 1, 0, 7)));
    // Run-length: 510 pixels take at least two pairs of two bytes.
    EXPECT_TRUE(DeclaredData::bmpFits(bmp(510, 1, 8, 1, 4)));
    EXPECT_FALSE(DeclaredData::bmpFits(bmp(511, 1, 8, 1, 4)));
    // A height stored negative (rows from the top) counts as its size.
    EXPECT_FALSE(DeclaredData::bmpFits(bmp(3, unsigned(-2), 24, 0, 23)));
    EXPECT_FALSE(DeclaredData::bmpFits("BM"));
}

TEST(DeclaredData, PnmSamplesMustLieWithinTheFile)
{
    struct Case {
        std::string pnm;
        bool fits;
    };
    const Case cases[] = {
        {"P5\n2 2\n255\n" + std::string(4, '\0'), true},
        {"P5\n2 2\n255\n" + std::string(3, '\0'), false},
        {"P5 # a comment\n2 2 255\n" + std::string(4, '\0'), true},
        // Two bytes a sample above 255: 2 x 1 x 3 x 2.
        {"P6\n2 1\n65535\n" + std::string(12, '\0'), true},
        {"P6\n2 1\n65535\n" + std::string(11, '\0'), false},
        // 9 bits a row round up to 2 bytes.
        {"P4\n9 2\n" + std::string(4, '\0'), true},
        {"P4\n9 2\n" + std::string(3, '\0'), false},
        // ASCII: a character a bit, a character and a blank a number.
        {"P1\n2 2\n0101", true},
        {"P1\n2 2\n010", false},
        {"P2\n2 1\n255\n0 0", true},
        {"P2\n2 1\n255\n00", false},
        // Not a header this check reads: left to the reader.
        {"P5\nx", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclaredData::pnmFits(c.pnm), c.fits) << c.pnm.substr(0, 12);
}

TEST(DeclaredData, JpegMustReachItsEndWithABitForEachBlock)
{
    // 256 x 256 is 1024 blocks of 8 x 8: at least 128 bytes of coded data.
    EXPECT_TRUE(DeclaredData::jpegComplete(jpeg(256, 256, std::string(128, '\x55'), true)));
    EXPECT_FALSE(DeclaredData::jpegComplete(jpeg(256, 256, std::string(127, '\x55'), true)));
    // A stuffed zero after 0xFF is coded data; 0xFF 0xD0 a restart marker.
    EXPECT_TRUE(DeclaredData::jpegComplete(jpeg(256, 256, std::string(63, '\x55') + std::string("\xFF\x00\xFF\xD0", 4) + std::string(63, '\x55'), true)));
    EXPECT_FALSE(DeclaredData::jpegComplete(jpeg(16, 8, "\x55", false)));
    // Arithmetic coding (SOF9) has no such bound.
    EXPECT_TRUE(DeclaredData::jpegComplete(jpeg(256, 256, "\x55", true, 0xC9)));
    EXPECT_FALSE(DeclaredData::jpegComplete("\xFF\xD8"));
    EXPECT_FALSE(DeclaredData::jpegComplete("not a jpeg"));
}

TEST(DeclaredData, GifMustReachItsTrailerWithDataForItsPixels)
{
    EXPECT_TRUE(DeclaredData::gifComplete(gif(4, 4, "\x4C\x01", true)));
    EXPECT_FALSE(DeclaredData::gifComplete(gif(4, 4, "\x4C\x01", false)));
    // Three bytes are 8 codes of three bits, at most 8 x 4096 = 32768
    // pixels: 181 x 181 = 32761 can be, 182 x 181 = 32942 cannot.
    EXPECT_TRUE(DeclaredData::gifComplete(gif(181, 181, "\x01\x02\x03", true)));
    EXPECT_FALSE(DeclaredData::gifComplete(gif(182, 181, "\x01\x02\x03", true)));
}

} // namespace
