// Runs the built tavix-export with pictures in and out, with no display:
// QT_QPA_PLATFORM and DISPLAY are unset for every run.
#include "model/DotGrid.h"
#include "output/ExportPresets.h"
#include "output/ExportText.h"
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "support/PngBytes.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PictureProcess : public testing::Test {
protected:
    Process::Result run(std::vector<std::string> arguments, std::string_view input = {})
    {
        const std::vector<std::string> prefix = {"env", "-u", "QT_QPA_PLATFORM", "-u", "DISPLAY",
                                                 "-u", "WAYLAND_DISPLAY", TAVIX_EXPORT};
        arguments.insert(arguments.begin(), prefix.begin(), prefix.end());
        return Process::run(dir_, arguments, input);
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        FileBytes::write(dir_.file(name), bytes);
        return name;
    }

    std::string read(const std::string& name) { return FileBytes::read(dir_.file(name)); }

    TempDir dir_;
};

std::string asmText(const DotGrid& grid, int width)
{
    return Export::makeText(grid, width, Export::Settings{}, Export::Destination::File);
}

// 10 x 3 grey, made with zlib: row 1 has 255 in columns 1 and 10, row 2
// levels 0, 100, 127, 128, 200 and then 0, row 3 all 255.
std::string tenByThree()
{
    std::string pixels;
    pixels += std::string(1, '\xff') + std::string(8, '\0') + std::string(1, '\xff');
    pixels += std::string{'\0', char(100), char(127), char(128), char(200)} + std::string(5, '\0');
    pixels += std::string(10, '\xff');
    return PngBytes::make(10, 3, 0, pixels);
}

} // namespace

TEST_F(PictureProcess, APictureBecomesThePatternOfEverySyntax)
{
    write("logo.png", tenByThree());
    // Worked out from the pixels at the default threshold 128; the width is
    // 10 rounded up to 16.
    const DotGrid expected = GridText::fromRows({
        "X........X",
        "...XX.....",
        "XXXXXXXXXX",
    });
    const Process::Result text = run({"--image", "logo.png"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, asmText(expected, 16));
    EXPECT_EQ(text.err, "");

    Export::Settings c;
    c.syntax = Export::Syntax::C;
    c.valuesPerLine = 16;
    c.name = "logo";
    c.layout = *Export::presetLayout("max7219");
    const Process::Result array = run({"--image", "logo.png", "--syntax", "c", "--preset", "max7219"});
    ASSERT_EQ(array.exitCode, 0) << array.err;
    EXPECT_EQ(array.out, Export::makeText(expected, 16, c, Export::Destination::File));
}

TEST_F(PictureProcess, ThresholdAndModeChooseTheLitPixels)
{
    write("logo.png", tenByThree());
    struct Case {
        std::vector<std::string> options;
        const char* row2; // row 2 of the pattern; levels 0, 100, 127, 128, 200, 0...
    };
    const Case cases[] = {
        {{"--threshold", "127"}, "..XXX....."},
        {{"--threshold", "201"}, ".........."},
        {{"--threshold", "0"}, "XXXXXXXXXX"},
        {{"--lit", "dark"}, "XXX..XXXXX"},
        {{"--lit", "dark", "--threshold", "100"}, "X....XXXXX"},
        {{"--lit", "dark", "--threshold", "0"}, ".........."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--image", "logo.png", "--syntax", "led"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Process::Result result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        DotGrid grid;
        ASSERT_EQ(ReadPatternBytes(result.out, grid).width, 16) << testing::PrintToString(c.options);
        EXPECT_EQ(GridText::row(grid, 2, 1, 10), c.row2) << testing::PrintToString(c.options);
    }
}

TEST_F(PictureProcess, PictureFromStandardInputAndAHandWrittenPgm)
{
    // 3 x 1: levels 0, 128, 255.
    const std::string pgm = std::string("P5\n3 1\n255\n") + std::string("\x00\x80\xff", 3);
    const Process::Result result = run({"--image", "-"}, pgm);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, asmText(GridText::fromRows({".XX"}), 8));
}

TEST_F(PictureProcess, PngOutIsOneGreyPixelPerDotAndReadsBack)
{
    const DotGrid grid = GridText::random(41);
    SavePatternFile(dir_.file("sign.led"), grid, 24, "2026/12/16");
    const Process::Result written = run({"--syntax", "png", "-o", "sign.png", "sign.led"});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const PngBytes::Decoded png = PngBytes::read(read("sign.png"));
    ASSERT_EQ(png.width, 24u);
    ASSERT_EQ(png.height, 16u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, 0);
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 24; ++c)
            ASSERT_EQ(std::uint8_t(png.rows[std::size_t(r - 1)][std::size_t(c - 1)]), grid.cell(c, r) ? 255 : 0)
                << c << "," << r;
    const Process::Result back = run({"--image", "sign.png"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(back.out, asmText(grid, 24));
    // Standard output carries the same bytes.
    EXPECT_EQ(run({"--syntax", "png", "sign.led"}).out, read("sign.png"));
}

TEST_F(PictureProcess, ScaleDrawsTheLedLook)
{
    SavePatternFile(dir_.file("dot.led"), GridText::fromRows({"X"}), 8, "2026/12/16");
    const Process::Result result = run({"--syntax", "png", "--scale", "10", "-o", "dot.png", "dot.led"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const PngBytes::Decoded png = PngBytes::read(read("dot.png"));
    ASSERT_EQ(png.width, 80u);
    ASSERT_EQ(png.height, 160u);
    const auto colour = [&](int x, int y) {
        return png.palette.at(std::uint8_t(png.rows.at(std::size_t(y)).at(std::size_t(x))));
    };
    EXPECT_EQ(colour(5, 5), std::string("\xff\x00\x00", 3));
    EXPECT_EQ(colour(15, 5), std::string("\x80\x80\x80", 3));
    EXPECT_EQ(colour(75, 155), std::string("\x80\x80\x80", 3));
    EXPECT_EQ(colour(0, 0), std::string(3, '\0'));
    EXPECT_EQ(colour(9, 5), std::string(3, '\0'));
}

TEST_F(PictureProcess, ImageLeftTakesThePartThatFitsFromAPixelColumn)
{
    // 2060 x 1: pixel x is white when x is a multiple of 7.
    std::string row(2060, '\0');
    for (std::size_t x = 0; x < row.size(); x += 7)
        row[x] = '\xff';
    write("wide.png", PngBytes::make(2060, 1, 0, row));
    // From pixel 20: 2040 columns (pixels 20..2059), column c showing pixel
    // c + 19; the width stays 2040. From 0: the first 2048.
    for (const int left : {20, 0}) {
        const int columns = left == 20 ? 2040 : 2048;
        DotGrid expected;
        for (int c = 1; c <= columns; ++c)
            expected.setCell(c, 1, (c - 1 + left) % 7 == 0);
        const Process::Result result = run({"--image", "wide.png", "--image-left", std::to_string(left)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, asmText(expected, columns)) << left;
    }

    // 64 x 32, its left half black and its right half white, is 32 columns
    // after scaling to 16 rows: 16 unlit then 16 lit. From scaled column
    // 14: two unlit, 16 lit, 18 columns in a width of 24.
    std::string halves;
    for (int y = 0; y < 32; ++y)
        halves += std::string(32, '\0') + std::string(32, '\xff');
    write("halves.png", PngBytes::make(64, 32, 0, halves));
    DotGrid expected;
    for (int c = 3; c <= 18; ++c)
        for (int r = 1; r <= 16; ++r)
            expected.setCell(c, r, true);
    const Process::Result scaled = run({"--image", "halves.png", "--image-left=14"});
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_EQ(scaled.out, asmText(expected, 24));

    // Column 32 is past the 32 columns 0..31.
    const Process::Result outside = run({"--image", "halves.png", "--image-left", "32"});
    EXPECT_EQ(outside.exitCode, 3);
    EXPECT_EQ(outside.err, "tavix-export: halves.png: 左端の列 32 が画像の外です (画像は 16 行にして 32 列、左端の列は 0 から 31 まで)\n");
    EXPECT_EQ(outside.out, "");
}

TEST_F(PictureProcess, RefusedPicturesAndFailedFiles)
{
    write("noise.png", "not a picture");
    write("huge.png", PngBytes::headerOnly(70000, 2));
    write("wide.png", PngBytes::make(2049, 1, 0, std::string(2049, '\xff')));
    // A 62-byte TGA whose header declares 8000 x 8000 pixels.
    write("cut.tga", std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x40\x1f\x40\x1f\x18\0", 18) + std::string(44, '\0'));
    write("out.txt", "kept");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--image", "noise.png"}, 3, "noise.png: 画像として読み込めないファイルです.\n"},
        {{"--image", "huge.png"}, 3, "大きすぎます"},
        {{"--image", "cut.tga", "-o", "out.txt"}, 3, "cut.tga: 画像として読み込めないファイルです.\n"},
        {{"--image", "wide.png", "-o", "out.txt"}, 3, "2048 ドットを超えます"},
        {{"--image", "missing.png"}, 1, "missing.png: ファイルが見つかりません.\n"},
        {{"--image", "."}, 1, "ファイルではなくフォルダーです"},
        {{"--image", "noise.png", "--threshold", "300"}, 2, "--threshold"},
    };
    for (const Case& c : cases) {
        const Process::Result result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << testing::PrintToString(c.arguments);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << testing::PrintToString(c.arguments);
    }
    EXPECT_EQ(read("out.txt"), "kept");
}

TEST_F(PictureProcess, OnlyTheExportersOwnMessageReachesStandardError)
{
    // A pixel data byte changed under its CRC: libpng's own complaint
    // ("libpng error: IDAT: invalid code lengths set" when it prints it)
    // must not show, only the refusal.
    std::string badCrc = tenByThree();
    badCrc[badCrc.find("IDAT") + 6] ^= 0x01;
    write("bad.png", badCrc);
    const Process::Result png = run({"--image", "bad.png"});
    EXPECT_EQ(png.exitCode, 3);
    EXPECT_EQ(png.err, "tavix-export: bad.png: 画像として読み込めないファイルです.\n");
    // Stray bytes before a JPEG's end marker: libjpeg warns about them
    // ("Corrupt JPEG data: 2 extraneous bytes before marker 0xd9") and
    // decodes the picture.
    std::string jpeg = FileBytes::read(std::string(TAVIX_PICTURE_FIXTURES) + "/logo.jpg");
    jpeg.insert(jpeg.size() - 2, "\x12\x34");
    write("stray.jpg", jpeg);
    const Process::Result stray = run({"--image", "stray.jpg"});
    EXPECT_EQ(stray.exitCode, 0);
    EXPECT_EQ(stray.err, "");
    // A JPEG whose scan names a Huffman table it never defined: libjpeg
    // gives up with its own line, and the exporter refuses it.
    std::string broken = FileBytes::read(std::string(TAVIX_PICTURE_FIXTURES) + "/logo.jpg");
    const std::size_t scan = broken.find("\xff\xda");
    broken[scan + 6] = char(0x33);
    write("broken.jpg", broken);
    const Process::Result refused = run({"--image", "broken.jpg"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.err, "tavix-export: broken.jpg: 画像として読み込めないファイルです.\n");
}
