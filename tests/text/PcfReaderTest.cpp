#include "support/FixtureFonts.h"
#include "support/GlyphText.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "text/BdfReader.h"
#include "text/FontError.h"
#include "text/FontFiles.h"
#include "text/PcfReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* Shinonome = "/usr/share/fonts/X11/misc";

// Every glyph of the Basic Multilingual Plane and the cell are the same in
// both fonts; how many glyphs there are.
int expectSameFont(Font& expected, Font& actual, const std::string& what)
{
    EXPECT_EQ(actual.ascent(), expected.ascent()) << what;
    EXPECT_EQ(actual.descent(), expected.descent()) << what;
    int glyphs = 0;
    int differences = 0;
    for (char32_t codePoint = 0; codePoint <= 0xFFFF && differences < 5; ++codePoint) {
        const auto want = expected.glyph(codePoint);
        const auto got = actual.glyph(codePoint);
        glyphs += want.has_value();
        if (want == got)
            continue;
        ++differences;
        ADD_FAILURE() << what << ": U+" << std::hex << unsigned(codePoint) << " differs";
    }
    return glyphs;
}

TEST(PcfReader, FixturesInEitherBitOrderAndPaddingReadAsTheirBdfSource)
{
    // small.pcf is bdftopcf's default output of small.bdf; small-lsb.pcf.gz
    // that of "bdftopcf -l -L -p4 -u2", compressed with gzip.
    const std::string source = FixtureFonts::path("small.bdf");
    auto bdf = BdfReader::read(FileBytes::read(source), source);
    for (const char* name : {"small.pcf", "small-lsb.pcf.gz"}) {
        auto pcf = FontFiles::open(FixtureFonts::path(name));
        EXPECT_EQ(expectSameFont(*bdf, *pcf, name), 7) << name;
    }
}

TEST(PcfReader, InstalledX11FontsReadAsPcf2bdfConvertsThem)
{
    // Shinonome's 16-dot Gothic in JIS X 0208, its ASCII half in JIS X
    // 0201 and ISO 8859-1, and efont's Unicode font.
    const std::string fonts[] = {std::string(Shinonome) + "/shnmk16.pcf.gz",
                                 std::string(Shinonome) + "/shnm8x16r.pcf.gz",
                                 std::string(Shinonome) + "/shnm8x16ab.pcf.gz",
                                 std::string(Shinonome) + "/b16.pcf.gz"};
    TempDir dir;
    for (const std::string& path : fonts) {
        const auto gunzip = Process::run(dir, {"sh", "-c", "gzip -dc " + Process::quoted(path) + " | pcf2bdf"});
        ASSERT_EQ(gunzip.exitCode, 0) << path << ": " << gunzip.err;
        auto bdf = BdfReader::read(gunzip.out, path);
        auto pcf = FontFiles::open(path);
        EXPECT_GT(expectSameFont(*bdf, *pcf, path), 90) << path;
    }
}

TEST(PcfReader, AWrongTableIsNamed)
{
    const std::string good = FileBytes::read(FixtureFonts::path("small.pcf"));
    std::string badMagic = good;
    badMagic[1] = 'x';
    std::string manyTables = good;
    manyTables[4] = '\x7F';
    std::string tableBeyondEnd = good;
    // The first table's offset, bytes 20..23 of the header.
    tableBeyondEnd[23] = '\x7F';
    // The encodings table starts at 0x2EC: its format, then the first and
    // last cell and row, big-endian; the last row becomes 0x1FF.
    std::string rowsPastByte = good;
    rowsPastByte[0x2F6] = '\x01';
    rowsPastByte[0x2F7] = '\xFF';
    const struct {
        std::string bytes;
        std::string table;
    } cases[] = {
        {good.substr(0, 6), "ヘッダ"},
        {badMagic, "ヘッダ"},
        {manyTables, "ヘッダ"},
        {tableBeyondEnd, "PROPERTIES"},
        {rowsPastByte, "BDF_ENCODINGS"},
        // The accelerators, which hold the cell of this font, cut short.
        {good.substr(0, 0x1FD68 + 16), "BDF_ACCELERATORS"},
    };
    for (const auto& c : cases) {
        try {
            PcfReader::read(c.bytes, "f.pcf");
            ADD_FAILURE() << "read a broken PCF file, table " << c.table;
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), EFontError::Kind::MalformedTable) << error.message();
            EXPECT_EQ(error.message().rfind("f.pcf の " + c.table + " テーブル", 0), 0u) << error.message();
        }
    }
}

} // namespace
