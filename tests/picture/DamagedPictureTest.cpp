// Pictures whose data ends before what their header declares, cut or
// patched copies of ImageMagick's files, and pictures within the limits
// that the libraries' own limits used to refuse. Qt GUI only, no display.
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "support/ChildDecode.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

std::string fixture(const std::string& name)
{
    return FileBytes::read(std::string(TAVIX_PICTURE_FIXTURES) + "/" + name);
}

std::string cutTo90Percent(const std::string& bytes)
{
    return bytes.substr(0, bytes.size() * 9 / 10);
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + std::size_t(i)] = char(value >> (8 * i) & 0xFF);
}

void putBigEndian16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = char(value >> 8 & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}

// ImageMagick's 12 x 5 BMP, its header patched to 8000 x 8000.
std::string patchedBmp()
{
    std::string bmp = fixture("logo.bmp");
    putLittleEndian(bmp, 18, 8000, 4);
    putLittleEndian(bmp, 22, 8000, 4);
    return bmp;
}

// ImageMagick's JPEG, its frame header patched to 8000 x 8000.
std::string patchedJpeg()
{
    std::string jpeg = fixture("logo.jpg");
    const std::size_t frame = jpeg.find("\xFF\xC0");
    putBigEndian16(jpeg, frame + 5, 8000);
    putBigEndian16(jpeg, frame + 7, 8000);
    return jpeg;
}

// ImageMagick's GIF, its screen and its frame patched to 8192 x 8192.
std::string patchedGif()
{
    std::string gif = fixture("logo.gif");
    putLittleEndian(gif, 6, 8192, 2);
    putLittleEndian(gif, 8, 8192, 2);
    // Past the global colour table and the extensions to the frame.
    const auto flags = static_cast<std::uint8_t>(gif.at(10));
    std::size_t at = 13 + ((flags & 0x80) != 0 ? 3u * (2u << (flags & 7)) : 0);
    while (gif.at(at) == '\x21') {
        at += 2;
        while (gif.at(at) != 0)
            at += 1 + static_cast<std::uint8_t>(gif.at(at));
        ++at;
    }
    EXPECT_EQ(gif.at(at), '\x2C');
    putLittleEndian(gif, at + 5, 8192, 2);
    putLittleEndian(gif, at + 7, 8192, 2);
    return gif;
}

// A hand-made 41-byte GIF declaring 8192 x 8192 pixels: four colours, a
// frame of three LZW codes and the trailer.
std::string claimingGif()
{
    std::string gif("GIF89a\0\x20\0\x20\x91\0\0", 13);
    gif += std::string("\0\0\0\xff\xff\xff\xff\0\0\0\xff\0", 12);
    gif += std::string("\x2C\0\0\0\0\0\x20\0\x20\0", 10);
    return gif + std::string("\x02\x02\x4c\x01\0\x3B", 6);
}

// A 62-byte TGA declaring 8000 x 8000 true-colour pixels.
std::string patchedTga()
{
    std::string tga = fixture("logo-2.tga").substr(0, 62);
    putLittleEndian(tga, 12, 8000, 2);
    putLittleEndian(tga, 14, 8000, 2);
    return tga;
}

TEST(DamagedPicture, ACutFileIsRefusedInEveryFormat)
{
    const std::string pgm = "P5\n4 2\n255\n" + std::string(8, '\x80');
    const std::string ppm = "P3\n2 1\n255\n255 255 255  0 0 0\n";
    for (const std::string name : {"logo.jpg", "logo.gif", "logo.bmp", "logo.png", "logo-2.tga", "logo-10.tga",
                                   "grey-3.tga", "grey-11.tga", "alpha-10.tga"}) {
        const std::string whole = fixture(name);
        ASSERT_NO_THROW(PictureDecoder::decodeBytes(QByteArray::fromStdString(whole))) << name;
        EXPECT_EQ(ChildDecode::run(cutTo90Percent(whole)).outcome, ChildDecode::Outcome::Unreadable) << name;
    }
    for (const std::string& pnm : {pgm, ppm}) {
        ASSERT_NO_THROW(PictureDecoder::decodeBytes(QByteArray::fromStdString(pnm))) << pnm.substr(0, 2);
        EXPECT_EQ(ChildDecode::run(pnm.substr(0, pnm.size() - 3)).outcome, ChildDecode::Outcome::Unreadable)
            << pnm.substr(0, 2);
    }
}

TEST(DamagedPicture, AHeaderClaimingMorePixelsThanTheFileHoldsIsRefusedWithoutTheirMemory)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each within the size limits (8000 x 8000 x 4 bytes is 244 MiB), so
    // only the data they lack gives them away.
    const Case cases[] = {
        {"BMP", patchedBmp()},
        {"JPEG", patchedJpeg()},
        {"GIF", patchedGif()},
        {"hand-made GIF", claimingGif()},
        {"TGA", patchedTga()},
        {"PGM", "P5\n8000 8000\n255\n" + std::string(100, '\x80')},
        // A text chunk right after the header claiming 1 GiB, ahead of the
        // pixels: libpng meets it while it reads the header.
        {"PNG", fixture("logo.png").insert(33, std::string("\x40\0\0\0tEXt", 8))},
        {"PBM", "P1\n8000 8000\n" + std::string(100, '1')},
    };
    for (const Case& c : cases) {
        const ChildDecode::Result result = ChildDecode::run(c.bytes);
        EXPECT_EQ(result.outcome, ChildDecode::Outcome::Unreadable) << c.name;
        // The test process itself holds a few MiB; decoding would take 244.
        EXPECT_LT(result.peakKib, 100L * 1024) << c.name << ": KiB held while refusing " << c.bytes.size() << " bytes";
    }
}

TEST(DamagedPicture, RunLengthBmpReadsAsImageMagickReadsItAndACutOneIsRefused)
{
    // rle8.bmp was written by ImageMagick (-compress RLE), rle4.bmp by
    // hand (runs, absolute runs with and without padding, row ends); each
    // PNG is ImageMagick's reading of its BMP.
    for (const std::string name : {"rle8", "rle4"}) {
        const std::string bmp = fixture(name + ".bmp");
        const DecodedPicture fromBmp = PictureDecoder::decodeBytes(QByteArray::fromStdString(bmp));
        const DecodedPicture fromPng = PictureDecoder::decodeBytes(QByteArray::fromStdString(fixture(name + ".png")));
        EXPECT_EQ(fromBmp, fromPng) << name;
        // Without its end-of-bitmap marker, Qt's reader takes the stream
        // for a whole picture.
        EXPECT_EQ(ChildDecode::run(bmp.substr(0, bmp.size() - 2)).outcome, ChildDecode::Outcome::Unreadable)
            << name;
    }
}

TEST(DamagedPicture, WhatFollowsAJpegsEndMarkerDoesNotMatter)
{
    const std::string jpeg = fixture("logo.jpg");
    const DecodedPicture whole = PictureDecoder::decodeBytes(QByteArray::fromStdString(jpeg));
    EXPECT_EQ(PictureDecoder::decodeBytes(QByteArray::fromStdString(jpeg + "trailing bytes")), whole);
    // Without the end marker the same data is refused.
    EXPECT_EQ(ChildDecode::run(jpeg.substr(0, jpeg.size() - 2)).outcome, ChildDecode::Outcome::Unreadable);
}

// A GIF of width x height black pixels over a palette of black, white,
// red and green, LZW-coded as GIF encoders do (a clear code whenever the
// table is full), so that a large picture takes little room.
std::string blackGif(int width, int height)
{
    constexpr int Clear = 4;
    constexpr int End = 5;
    std::string packed;
    std::uint32_t bits = 0;
    int count = 0;
    int size = 3;
    const auto put = [&](int code) {
        bits |= std::uint32_t(code) << count;
        count += size;
        for (; count >= 8; count -= 8, bits >>= 8)
            packed += char(bits & 0xFF);
    };
    // With one colour every new string is the last one and a pixel longer,
    // so the table is a run of lengths: code c (from 6) stands for c - 4
    // pixels.
    put(Clear);
    long long left = static_cast<long long>(width) * height;
    int next = 6;
    while (left > 0) {
        // The longest string in the table that the rest can take.
        const long long longest = next == 6 ? 1 : std::min<long long>(next - 1 - 4, left);
        put(longest == 1 ? 0 : int(longest) + 4);
        left -= longest;
        if (next < 4096) {
            ++next;
            if (next > (1 << size) && size < 12)
                ++size;
        }
        if (next == 4096 && left > 0) {
            put(Clear);
            size = 3;
            next = 6;
        }
    }
    put(End);
    if (count > 0)
        packed += char(bits & 0xFF);
    std::string gif("GIF89a", 6);
    const auto put16 = [&gif](int value) { gif += std::string{char(value & 0xFF), char(value >> 8)}; };
    put16(width);
    put16(height);
    gif += std::string("\x91\0\0\0\0\0\xff\xff\xff\xff\0\0\0\xff\0\x2C\0\0\0\0", 20);
    put16(width);
    put16(height);
    gif += std::string("\0\x02", 2);
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::string part = packed.substr(at, 255);
        gif += char(part.size());
        gif += part;
    }
    return gif + std::string("\0\x3B", 2);
}

TEST(DamagedPicture, AGoodGifTakesNoMoreThanItsPixels)
{
    const std::string small = blackGif(64, 64);
    const DecodedPicture picture = PictureDecoder::decodeBytes(QByteArray::fromStdString(small));
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    // Scaled to 16 x 16 as it is decoded.
    ASSERT_EQ(picture.rows.width, 16);
    EXPECT_EQ(picture.rows.levels, std::vector<std::uint8_t>(16 * 16, 0));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in its quarantine (the rows
    // converted one by one among them), so the peak it shows is not the
    // program's; the plain build measures it.
    GTEST_SKIP() << "peak memory is measured without AddressSanitizer";
#endif
    // 4096 x 4096: 64 MiB of RGBA pixels, and a row's brightness at a
    // time; a copy of their brightness beside them took 16 MiB more. Qt's
    // GIF reader keeps its own reference to the picture it gave; converted
    // while that lives, the pixels were copied: 144 MiB.
    const long baseKib = ChildDecode::run(small).peakKib;
    const ChildDecode::Result large = ChildDecode::run(blackGif(4096, 4096));
    EXPECT_EQ(large.outcome, ChildDecode::Outcome::Decoded);
    EXPECT_LT(large.peakKib - baseKib, 72L * 1024) << "KiB over the small picture's " << baseKib;
}

TEST(DamagedPicture, ASixteenBitPictureWithinTheLimitsDecodes)
{
    // 6000 x 6000 is 137 MiB at four bytes a pixel, within the 256 MiB;
    // Qt decodes it at eight. Red (65535, 0, 0) becomes 255, 0, 0: Y = 76.
    const DecodedPicture picture =
        PictureDecoder::decodeBytes(QByteArray::fromStdString(PngBytes::sixteenBitRgb(6000, 6000, 65535, 0, 0)));
    ASSERT_EQ(picture.width, 6000);
    ASSERT_EQ(picture.height, 6000);
    ASSERT_EQ(picture.rows.width, 16);
    EXPECT_EQ(picture.rows.at(0, 0), 76);
    EXPECT_EQ(picture.rows.at(15, 15), 76);
    // 8192 x 8193 is one row over the 256 MiB: refused before decoding,
    // with the message that names the limit.
    std::string ihdr;
    PngBytes::putBigEndian(ihdr, 8192);
    PngBytes::putBigEndian(ihdr, 8193);
    ihdr += std::string("\x10\x02\x00\x00\x00", 5);
    std::string header = "\x89PNG\r\n\x1a\n";
    PngBytes::putChunk(header, "IHDR", ihdr);
    PngBytes::putChunk(header, "IDAT", PngBytes::compressed(std::string(64, '\0')));
    PngBytes::putChunk(header, "IEND", "");
    try {
        PictureDecoder::decodeBytes(QByteArray::fromStdString(header));
        ADD_FAILURE() << "8192 x 8193 was decoded";
    } catch (const EPictureError& error) {
        EXPECT_EQ(error.kind(), EPictureError::Kind::TooLarge);
        EXPECT_NE(error.message().find("8192 x 8193"), std::string::npos) << error.message();
        EXPECT_NE(error.message().find("256 MiB"), std::string::npos) << error.message();
    }
}

// What the decoder writes to standard error while it reads the bytes.
std::string stderrWhileDecoding(const std::string& bytes)
{
    TempDir dir;
    const std::string path = dir.file("stderr");
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    try {
        PictureDecoder::decodeBytes(QByteArray::fromStdString(bytes));
    } catch (const EPictureError&) {
        // Refused or not, the test is what reached standard error.
    }
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    return FileBytes::read(path);
}

TEST(DamagedPicture, TheLibrariesOwnLinesStayOffStandardError)
{
    // A wrong CRC in the header chunk: libpng writes "libpng error: IHDR:
    // CRC error" to standard error itself.
    std::string badCrc = fixture("logo.png");
    badCrc[29] = char(badCrc[29] ^ 0xFF);
    // Stray bytes before the end marker: libjpeg's warning about them
    // ("Corrupt JPEG data: 2 extraneous bytes before marker 0xd9") goes
    // through Qt's message handler.
    std::string strayBytes = fixture("logo.jpg");
    strayBytes.insert(strayBytes.size() - 2, "\x12\x34");
    for (const std::string& bytes : {badCrc, strayBytes})
        EXPECT_EQ(stderrWhileDecoding(bytes), "");
}

} // namespace
