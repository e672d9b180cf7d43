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

// A BMP with a 40-byte info header and the given pixel data.
std::string bmpWith(unsigned width, unsigned height, unsigned bits, unsigned compression, const std::string& data)
{
    return bmp(width, height, bits, compression, 0) + data;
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
    std::string out = "GIF89a";
    out.append(le(width, 2)).append(le(height, 2)).append(3, '\0');
    out.append("\x2C").append(le(0, 4)).append(le(width, 2)).append(le(height, 2)).append(1, '\0').append("\x02");
    out.append(1, char(data.size())).append(data).append(1, '\0');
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
    // Run-length: two runs of 255 fill a row of 510; a third run of 3
    // passes a row of 511 even padded to 512.
    const std::string twoRuns("\xff\x00\xff\x00", 4);
    const std::string endOfBitmap("\x00\x01", 2);
    EXPECT_TRUE(DeclaredData::bmpFits(bmpWith(510, 1, 8, 1, twoRuns + endOfBitmap)));
    EXPECT_FALSE(DeclaredData::bmpFits(bmpWith(511, 1, 8, 1, twoRuns + std::string("\x03\x00", 2) + endOfBitmap)));
    // A height stored negative (rows from the top) counts as its size.
    EXPECT_FALSE(DeclaredData::bmpFits(bmp(3, unsigned(-2), 24, 0, 23)));
    EXPECT_FALSE(DeclaredData::bmpFits("BM"));
}

TEST(DeclaredData, ARunLengthStreamMustReachItsEndWithinThePicture)
{
    struct Case {
        const char* name;
        unsigned bits;
        std::string stream;
        bool fits;
    };
    const std::string end("\x00\x01", 2);
    const std::string endOfRow("\x00\x00", 2);
    // Each picture is 3 x 2 pixels; RLE8 (bits 8, compression 1), whose
    // rows are stored padded to 4 pixels, unless RLE4 (bits 4, compression
    // 2, rows padded to 8 pixels) is named.
    const Case cases[] = {
        {"a run, a row end, an absolute run of 3 padded to 4 bytes", 8,
         std::string("\x03\x07", 2) + endOfRow + std::string("\x00\x03\x01\x02\x03\x00", 6) + end, true},
        {"the end before all pixels are set", 8, std::string("\x02\x07", 2) + end, true},
        {"a move of the pen by 2 across and 1 down", 8, std::string("\x00\x02\x02\x01\x01\x05", 6) + end, true},
        {"a run over the row's padding", 8, std::string("\x04\x07", 2) + end, true},
        {"RLE4: a run over the row's padding", 4, std::string("\x08\x12", 2) + end, true},
        {"the end after the last row's end", 8,
         std::string("\x03\x07", 2) + endOfRow + std::string("\x03\x07", 2) + endOfRow + end, true},
        {"RLE4: a run of 3 and an absolute run of 3 in 2 bytes", 4,
         std::string("\x03\x12", 2) + endOfRow + std::string("\x00\x03\x12\x30", 4) + end, true},
        {"no end-of-bitmap marker", 8, std::string("\x03\x07", 2) + endOfRow + std::string("\x03\x07", 2), false},
        {"cut inside the end marker", 8, std::string("\x03\x07\x00", 3), false},
        {"cut inside an absolute run's padding", 8, std::string("\x00\x03\x01\x02\x03", 5), false},
        {"cut inside a move", 8, std::string("\x00\x02\x01", 3), false},
        {"a run past the padded row's end", 8, std::string("\x05\x07", 2) + end, false},
        {"RLE4: a run past the padded row's end", 4, std::string("\x09\x12", 2) + end, false},
        {"an absolute run past the padded row's end", 8,
         std::string("\x00\x05\x01\x02\x03\x04\x05\x00", 8) + end, false},
        {"a move past the padded row's end", 8, std::string("\x00\x02\x05\x00", 4) + end, false},
        {"a move below the last row", 8, std::string("\x00\x02\x00\x03", 4) + end, false},
        {"a run below the last row", 8, endOfRow + endOfRow + std::string("\x01\x07", 2) + end, false},
        {"RLE4: an absolute run of 3 cut to 1 byte", 4, std::string("\x00\x03\x12", 3), false},
    };
    for (const Case& c : cases) {
        const unsigned compression = c.bits == 4 ? 2 : 1;
        EXPECT_EQ(DeclaredData::bmpFits(bmpWith(3, 2, c.bits, compression, c.stream)), c.fits) << c.name;
    }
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
