// Pictures of every supported format, made in the test, through the
// decoder and the conversion to dots. Qt GUI only: no display and no
// application object, as the exporter runs.
#include "model/ColumnBlock.h"
#include "output/InOutError.h"
#include "picture/DotConversion.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"
#include "support/BlockText.h"
#include "support/PngBytes.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::vector<int> levelsOf(const GreyImage& image)
{
    return std::vector<int>(image.levels.begin(), image.levels.end());
}

std::vector<int> levelsOf(const DecodedPicture& picture)
{
    return levelsOf(picture.rows);
}

void putLittleEndian16(std::string& out, int value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// An uncompressed true-colour TGA 2.0 file, stored bottom row first as the
// format's default origin says; pixels given top row first as R, G, B.
std::string tga(int width, int height, const std::vector<std::array<int, 3>>& pixels)
{
    std::string out;
    out += '\0';    // no image id
    out += '\0';    // no colour map
    out += char(2); // uncompressed true colour
    out += std::string(5, '\0');
    putLittleEndian16(out, 0);
    putLittleEndian16(out, 0);
    putLittleEndian16(out, width);
    putLittleEndian16(out, height);
    out += char(24);
    out += '\0'; // origin at the bottom left
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const auto& p = pixels[std::size_t(y * width + x)];
            out += char(p[2]);
            out += char(p[1]);
            out += char(p[0]);
        }
    // No extension area, no developer area, the 2.0 signature.
    return out + std::string(8, '\0') + std::string("TRUEVISION-XFILE.\0", 18);
}

// A 32-bit TGA with 8 alpha bits and no footer, stored top row first;
// pixels given as R, G, B, A.
std::string tga32(int width, int height, const std::string& rgba)
{
    std::string out("\0\0\x02\0\0\0\0\0\0\0\0\0", 12);
    putLittleEndian16(out, width);
    putLittleEndian16(out, height);
    out += char(32);
    out += char(0x28); // top-left origin, 8 alpha bits
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4)
        out += std::string{rgba[at + 2], rgba[at + 1], rgba[at], rgba[at + 3]};
    return out;
}

// A GIF frame's pixels as LZW codes of 3 bits, every pixel sent as a clear
// code and its literal so that the code table never grows: a valid stream
// that needs no compressor.
std::string lzwLiterals(const std::vector<int>& indices)
{
    constexpr int Clear = 4;
    constexpr int End = 5;
    std::vector<int> codes;
    for (int index : indices) {
        codes.push_back(Clear);
        codes.push_back(index);
    }
    codes.push_back(End);
    std::string packed;
    unsigned bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= unsigned(code) << count;
        count += 3;
        while (count >= 8) {
            packed += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed += char(bits & 0xFF);
    std::string blocks;
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::string part = packed.substr(at, 255);
        blocks += char(part.size());
        blocks += part;
    }
    return blocks + '\0';
}

// A GIF of several frames over a palette of black, white, red and green.
std::string gif(int width, int height, const std::vector<std::vector<int>>& frames)
{
    std::string out = "GIF89a";
    putLittleEndian16(out, width);
    putLittleEndian16(out, height);
    out += char(0x91); // a global table of 4 colours
    out += '\0';
    out += '\0';
    out += std::string("\x00\x00\x00\xff\xff\xff\xff\x00\x00\x00\xff\x00", 12);
    for (const auto& frame : frames) {
        out += char(0x2C);
        putLittleEndian16(out, 0);
        putLittleEndian16(out, 0);
        putLittleEndian16(out, width);
        putLittleEndian16(out, height);
        out += '\0';
        out += char(2); // LZW minimum code size
        out += lzwLiterals(frame);
    }
    return out + char(0x3B);
}

// 16 x 8: the left half white, the right half black.
QImage halfWhite()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

QByteArray written(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    if (!writer.write(image))
        ADD_FAILURE() << format << ": " << writer.errorString().toStdString();
    return buffer.data();
}

EPictureError::Kind refusal(const QByteArray& bytes)
{
    try {
        PictureDecoder::decodeBytes(bytes);
    } catch (const EPictureError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "the picture was not refused";
    return EPictureError::Kind::Unwritable;
}

TEST(PictureDecoder, EveryFormatQtWritesReadsBackAsTheSameDots)
{
    for (const char* format : {"png", "bmp", "jpg", "ppm", "pgm"}) {
        const GreyImage grey = PictureDecoder::decodeBytes(written(halfWhite(), format)).rows;
        ASSERT_EQ(grey.width, 16) << format;
        ASSERT_EQ(grey.height, 8) << format;
        const ColumnBlock dots = DotConversion::convert(grey, {});
        for (int c = 1; c <= 16; ++c)
            EXPECT_EQ(BlockText::column(dots, c), c <= 8 ? "XXXXXXXX........" : "................")
                << format << " column " << c;
    }
}

TEST(PictureDecoder, LosslessFormatsKeepEachPixelsBrightness)
{
    // White, red, green, blue, black: Y = 255, 76, 150, 29, 0.
    QImage image(5, 1, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                            qRgb(0, 0, 255), qRgb(0, 0, 0)};
    for (int x = 0; x < 5; ++x)
        image.setPixel(x, 0, colours[x]);
    const std::vector<int> expected = {255, 76, 150, 29, 0};
    for (const char* format : {"png", "bmp", "ppm"})
        EXPECT_EQ(levelsOf(PictureDecoder::decodeBytes(written(image, format))), expected) << format;
    const std::string targa =
        tga(5, 1, {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}});
    EXPECT_EQ(levelsOf(PictureDecoder::decodeBytes(bytesOf(targa))), expected) << "tga";
}

TEST(PictureDecoder, TgaRowsAreReadFromTheBottomUp)
{
    // Top row white, bottom row black, stored bottom row first.
    const std::string targa = tga(2, 2, {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}});
    const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(targa)).rows;
    EXPECT_EQ(levelsOf(grey), (std::vector<int>{255, 255, 0, 0}));
}

TEST(PictureDecoder, GifGivesItsFirstFrame)
{
    // Palette: 0 black, 1 white, 2 red, 3 green. The second frame is all
    // white and must not show.
    const std::string picture = gif(4, 2, {{1, 0, 2, 3, 0, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1}});
    const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(picture)).rows;
    EXPECT_EQ(levelsOf(grey), (std::vector<int>{255, 0, 76, 150, 0, 255, 0, 255}));
}

TEST(PictureDecoder, HandMadePgmAndPpm)
{
    const std::string pgm = std::string("P5\n# grey\n4 1\n255\n") + std::string("\x00\x7f\x80\xff", 4);
    EXPECT_EQ(levelsOf(PictureDecoder::decodeBytes(bytesOf(pgm))), (std::vector<int>{0, 127, 128, 255}));
    // ASCII PPM with a maximum of 15: 15 is full brightness.
    const std::string ppm = "P3\n2 1\n15\n15 15 15  15 0 0\n";
    EXPECT_EQ(levelsOf(PictureDecoder::decodeBytes(bytesOf(ppm))), (std::vector<int>{255, 76}));
}

TEST(PictureDecoder, AlphaIsLaidOverBlackForBrightAndOverWhiteForDark)
{
    // RGBA made with zlib: white at alpha 255, 128, 127, 0, and green at 128.
    std::string pixels;
    for (int alpha : {255, 128, 127, 0})
        pixels += std::string{char(255), char(255), char(255), char(alpha)};
    pixels += std::string{char(0), char(255), char(0), char(128)};
    const std::string png = PngBytes::make(5, 1, 6, pixels);
    const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(png)).rows;
    // 255 * 128 / 255 = 128; 255 * 127 / 255 = 127; green 128 -> 587 * 128 = 75136 -> 75.
    EXPECT_EQ(levelsOf(grey), (std::vector<int>{255, 128, 127, 0, 75}));
    // Over white every white pixel stays 255; green at 128 becomes
    // (127, 255, 127): (37973 + 149685 + 14478 + 500) / 1000 = 202.
    EXPECT_EQ(std::vector<int>(grey.levelsOnWhite.begin(), grey.levelsOnWhite.end()),
              (std::vector<int>{255, 255, 255, 255, 202}));
    const ColumnBlock bright = DotConversion::convert(grey, {});
    const ColumnBlock dark = DotConversion::convert(grey, {128, DotConversion::Lit::Dark});
    const bool brightLit[] = {true, true, false, false, false};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(bright.cell(c, 1), brightLit[c - 1]) << "bright column " << c;
        EXPECT_FALSE(dark.cell(c, 1)) << "dark column " << c;
    }
}

TEST(PictureDecoder, ABlackLogoOnATransparentBackgroundLightsOnlyTheLogoWhenDarkLights)
{
    // Black opaque, black transparent, white transparent, white opaque.
    const std::string pixels("\x00\x00\x00\xff" "\x00\x00\x00\x00" "\xff\xff\xff\x00" "\xff\xff\xff\xff", 16);
    const std::string png = PngBytes::make(4, 1, 6, pixels);
    const std::string targa = tga32(4, 1, pixels);
    for (const std::string& picture : {png, targa}) {
        const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(picture)).rows;
        EXPECT_EQ(BlockText::column(DotConversion::convert(grey, {128, DotConversion::Lit::Dark}), 1),
                  "X...............");
        EXPECT_EQ(BlockText::column(DotConversion::convert(grey, {128, DotConversion::Lit::Dark}), 3),
                  "................");
        EXPECT_EQ(BlockText::column(DotConversion::convert(grey, {128, DotConversion::Lit::Bright}), 3),
                  "................");
        EXPECT_EQ(BlockText::column(DotConversion::convert(grey, {128, DotConversion::Lit::Bright}), 4),
                  "X...............");
    }
}

TEST(PictureDecoder, AThirtyTwoPixelHighPngBecomesSixteenRows)
{
    // Grey PNG made with zlib, 8 x 32: each pair of rows k has level 16 k
    // and 16 k + 14, averaging 16 k + 7; the picture becomes 4 columns.
    std::string pixels;
    for (int y = 0; y < 32; ++y)
        pixels += std::string(8, char(16 * (y / 2) + (y % 2) * 14));
    const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(PngBytes::make(8, 32, 0, pixels))).rows;
    const ColumnBlock dots = DotConversion::convert(grey, {});
    ASSERT_EQ(dots.columns(), 4);
    // Row k + 1 is lit when 16 k + 7 >= 128, from k = 8 on; at 119 from 7.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(BlockText::column(dots, c), "........XXXXXXXX");
    const ColumnBlock at119 = DotConversion::convert(grey, {119, DotConversion::Lit::Bright});
    EXPECT_EQ(BlockText::column(at119, 1), ".......XXXXXXXXX");
    const ColumnBlock at120 = DotConversion::convert(grey, {120, DotConversion::Lit::Bright});
    EXPECT_EQ(BlockText::column(at120, 1), "........XXXXXXXX");
}

TEST(PictureDecoder, ATooWidePictureIsRefused)
{
    const std::string png = PngBytes::make(2049, 1, 0, std::string(2049, '\xff'));
    const GreyImage grey = PictureDecoder::decodeBytes(bytesOf(png)).rows;
    EXPECT_THROW(DotConversion::convert(grey, {}), EPictureError);
}

TEST(PictureDecoder, AHeaderDeclaringAHugeSizeIsRefusedBeforeDecoding)
{
    using Kind = EPictureError::Kind;
    struct Case {
        std::uint32_t width, height;
    };
    // Over a side, and within the sides but over 256 MiB of pixels.
    const Case cases[] = {{100000, 1}, {1, 70000}, {40000, 40000}, {65536, 1025}};
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(bytesOf(PngBytes::headerOnly(c.width, c.height))), Kind::TooLarge)
            << c.width << " x " << c.height;
    }
    // A BMP header claiming 16000 x 16000 at 24 bits (within Qt's own BMP
    // limit of 16384 x 16384 pixels, over 256 MiB), with no pixels.
    std::string bmp = "BM";
    bmp += std::string("\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00", 16);
    bmp += std::string("\x80\x3e\x00\x00\x80\x3e\x00\x00\x01\x00\x18\x00", 12);
    bmp += std::string(24, '\0');
    EXPECT_EQ(refusal(bytesOf(bmp)), Kind::TooLarge);
    try {
        PictureDecoder::decodeBytes(bytesOf(PngBytes::headerOnly(100000, 3)));
        ADD_FAILURE() << "a 100000 x 3 picture was decoded";
    } catch (const EPictureError& error) {
        EXPECT_NE(error.message().find("100000 x 3"), std::string::npos) << error.message();
    }
}

TEST(PictureDecoder, BytesThatAreNoPictureAreRefused)
{
    using Kind = EPictureError::Kind;
    const std::string png = PngBytes::make(4, 4, 0, std::string(16, '\x80'));
    const std::string truncated[] = {"", "not a picture at all", png.substr(0, 8), png.substr(0, 40)};
    for (const std::string& bytes : truncated)
        EXPECT_EQ(refusal(bytesOf(bytes)), Kind::Unreadable) << bytes.size() << " bytes";
}

TEST(PictureDecoder, FormatsBeyondThePromisedOnesAreRefused)
{
    // Qt itself reads and writes these; the decoder takes none of them.
    for (const char* format : {"xpm", "ico", "icns", "tiff", "webp"}) {
        if (!QImageWriter::supportedImageFormats().contains(format))
            continue;
        EXPECT_EQ(refusal(written(halfWhite(), format)), EPictureError::Kind::Unreadable) << format;
    }
    // A format Qt can always write, so that the loop above checks one.
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("xpm"));
}

TEST(PictureDecoder, FilesAreReadByContentAndIoErrorsKeepTheirCodes)
{
    TempDir dir;
    // A PNG under a name that says otherwise.
    FileBytes::write(dir.file("logo.txt"), PngBytes::make(2, 1, 0, std::string("\xff\x00", 2)));
    EXPECT_EQ(levelsOf(PictureDecoder::decodeFile(dir.file("logo.txt"))), (std::vector<int>{255, 0}));

    struct Case {
        std::string path;
        int code;
    };
    ::mkdir(dir.file("folder").c_str(), 0755);
    const Case cases[] = {{dir.file("missing.png"), InOut::FileNotFound},
                          {dir.file("folder"), InOut::AccessDenied},
                          {dir.file("nowhere/logo.png"), InOut::FileNotFound}};
    for (const Case& c : cases) {
        try {
            PictureDecoder::decodeFile(c.path);
            ADD_FAILURE() << c.path << " was read";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
        }
    }
    FileBytes::write(dir.file("empty.png"), "");
    EXPECT_THROW(PictureDecoder::decodeFile(dir.file("empty.png")), EPictureError);
}

TEST(PictureDecoder, ReadingRegularFilesOnlyRefusesAPipeAtOnce)
{
    TempDir dir;
    const std::string fifo = dir.file("logo.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer ever opens the pipe: a blocking open would wait for ever.
    try {
        PictureDecoder::decodeFile(fifo, FileSource::Kinds::RegularOnly);
        ADD_FAILURE() << "the pipe was read";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.message(), EInOutError::notRegularFile().message());
    }
}

TEST(PictureDecoder, APipeIsReadWholeSoThatATgaComesThroughIt)
{
    // A TGA is told by the signature at its end, which a pipe only shows
    // once it has been read to the end.
    const std::string picture = tga(2, 1, {{255, 255, 255}, {0, 0, 0}});
    TempDir dir;
    const std::string fifo = dir.file("logo.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { FileBytes::write(fifo, picture); });
    std::vector<int> levels;
    try {
        levels = levelsOf(PictureDecoder::decodeFile(fifo));
    } catch (const std::exception& error) {
        // Any error, so that the writer is still released and joined.
        ADD_FAILURE() << error.what();
    }
    // Releases the writer should the decoder not have opened the pipe.
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(release);
    EXPECT_EQ(levels, (std::vector<int>{255, 0}));
}

} // namespace
