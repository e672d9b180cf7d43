#include "support/FixtureFonts.h"
#include "support/GlyphText.h"
#include "support/TempDir.h"
#include "text/BdfReader.h"
#include "text/FontError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

struct ExpectedGlyph {
    char32_t codePoint;
    int advance;
    int left;
    int top;
    Rows rows;
};

// small.bdf's glyphs, worked from its BBX, DWIDTH and BITMAP lines: top is
// BBX h + yoff, left BBX xoff, each BITMAP byte's bits from the left.
const ExpectedGlyph SmallGlyphs[] = {
    {U' ', 4, 0, 0, {}},
    {U'A', 6, 0, 7, {"..X..", ".X.X.", "X...X", "X...X", "XXXXX", "X...X", "X...X"}},
    {U'g', 5, 0, 4, {".XXX", "X..X", "X..X", ".XXX", "...X", "XXX."}},
    {U'i', 5, 2, 6, {"X", ".", "X", "X", "X", "X"}},
    {U'j', 3, -1, 6, {"..X", "...", ".XX", "..X", "..X", "..X", "..X", "XX."}},
    {0x301, 0, -4, 7, {"XX"}},
    {0xFFFD, 5, 0, 4, {"XXXX", "X..X", "X..X", "XXXX"}},
};

void expectSmallGlyphs(Font& font, const std::string& what)
{
    EXPECT_EQ(font.ascent(), 6) << what;
    EXPECT_EQ(font.descent(), 2) << what;
    for (const auto& expected : SmallGlyphs) {
        const auto glyph = font.glyph(expected.codePoint);
        ASSERT_TRUE(glyph) << what << " U+" << std::hex << unsigned(expected.codePoint);
        EXPECT_EQ(glyph->advance, expected.advance) << what << " " << unsigned(expected.codePoint);
        EXPECT_EQ(glyph->left, expected.left) << what << " " << unsigned(expected.codePoint);
        EXPECT_EQ(glyph->top, expected.top) << what << " " << unsigned(expected.codePoint);
        EXPECT_EQ(GlyphText::rows(*glyph), expected.rows) << what << " " << unsigned(expected.codePoint);
    }
    EXPECT_FALSE(font.glyph(U'B')) << what;
}

TEST(BdfReader, ReadsEachGlyphsBoxAdvanceAndBitmap)
{
    const std::string path = FixtureFonts::path("small.bdf");
    auto font = BdfReader::read(FileBytes::read(path), path);
    expectSmallGlyphs(*font, path);
}

// A font of one glyph "A" 3 wide; properties and glyph lines replaced by
// the caller.
std::string oneGlyphFont(const std::string& properties, const std::string& glyph)
{
    return "STARTFONT 2.1\n"
           "FONTBOUNDINGBOX 3 2 0 0\n"
           "STARTPROPERTIES 2\n" +
           properties +
           "ENDPROPERTIES\n"
           "CHARS 1\n"
           "STARTCHAR A\n" +
           glyph +
           "ENDCHAR\n"
           "ENDFONT\n";
}

const std::string Cell = "FONT_ASCENT 2\nFONT_DESCENT 0\n";
const std::string GoodGlyph = "ENCODING 65\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n40\n";

TEST(BdfReader, OddButValidFormsAreRead)
{
    // CR LF line ends, blank lines, tabs, lower-case and padded rows, and
    // a font without FONT_ASCENT that takes its cell from the bounding box.
    const std::string crlf = "STARTFONT 2.1\r\nFONTBOUNDINGBOX 3 2 0 -1\r\n\r\nCHARS 1\r\nSTARTCHAR A\r\n"
                             "ENCODING\t65\r\nDWIDTH 4 0\r\nBBX 3 2 0 -1\r\nBITMAP\r\na000\r\n4000\r\nENDCHAR\r\n"
                             "ENDFONT\r\n";
    auto font = BdfReader::read(crlf, "f.bdf");
    EXPECT_EQ(font->ascent(), 1);
    EXPECT_EQ(font->descent(), 1);
    ASSERT_TRUE(font->glyph(U'A'));
    EXPECT_EQ(GlyphText::rows(*font->glyph(U'A')), (Rows{"X.X", ".X."}));
    EXPECT_EQ(font->glyph(U'A')->top, 1);
}

TEST(BdfReader, AWrongLineIsNamedWithItsNumber)
{
    const struct {
        std::string bytes;
        long line;
        std::string says;
    } cases[] = {
        {"STARTFONT 3.0\n", 1, "STARTFONT"},
        {"", 0, "STARTFONT"},
        {oneGlyphFont(Cell, "ENCODING 65\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n4\n"), 14, "BITMAP"},
        {oneGlyphFont(Cell, "ENCODING 65\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\nG0\n"), 14, "16進数"},
        {oneGlyphFont(Cell, "ENCODING 65\nDWIDTH 4 0\nBBX 3 x 0 0\nBITMAP\nA0\n40\n"), 11, "BBX"},
        {oneGlyphFont(Cell, "ENCODING 65\nDWIDTH 4 0\nBBX 3 999 0 0\nBITMAP\nA0\n40\n"), 11, "999"},
        {oneGlyphFont(Cell, "ENCODING 65\nDWIDTH 4 0\nBITMAP\nA0\n40\n"), 11, "BBX"},
        {oneGlyphFont(Cell, "ENCODING 65\nBBX 3 2 0 0\nBITMAP\nA0\n"), 13, "BITMAP"},
        {oneGlyphFont(Cell, GoodGlyph).substr(0, 120), 0, "ENDCHAR"},
        {oneGlyphFont(Cell, GoodGlyph + "STARTCHAR B\n"), 15, "ENDCHAR"},
        {"STARTFONT 2.1\n" + std::string(5000, 'C') + "\n", 2, "長すぎ"},
    };
    for (const auto& c : cases) {
        try {
            // A glyph's own lines are read when it is asked for.
            BdfReader::read(c.bytes, "f.bdf")->glyph(U'A');
            ADD_FAILURE() << "read: " << c.bytes;
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), EFontError::Kind::MalformedLine) << error.message();
            if (c.line > 0) {
                EXPECT_EQ(error.lineNumber(), c.line) << error.message();
            }
            EXPECT_NE(error.message().find(c.says), std::string::npos) << error.message();
            EXPECT_EQ(error.message().rfind("f.bdf の ", 0), 0u) << error.message();
        }
    }
}

TEST(BdfReader, FontsThatCannotServeAreRefusedByKind)
{
    const struct {
        std::string bytes;
        EFontError::Kind kind;
    } cases[] = {
        {oneGlyphFont("FONT_ASCENT 14\nFONT_DESCENT 3\n", GoodGlyph), EFontError::Kind::CellTooTall},
        {oneGlyphFont(Cell + "CHARSET_REGISTRY \"KSC5601.1987\"\nCHARSET_ENCODING \"0\"\n", GoodGlyph),
         EFontError::Kind::UnknownCharset},
        {oneGlyphFont(Cell, "ENCODING -1\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n40\n"), EFontError::Kind::Empty},
    };
    for (const auto& c : cases) {
        try {
            BdfReader::read(c.bytes, "f.bdf");
            ADD_FAILURE() << "read: " << c.bytes;
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.message();
        }
    }
    // Sixteen rows is a pattern's height, and fits.
    EXPECT_EQ(BdfReader::read(oneGlyphFont("FONT_ASCENT 14\nFONT_DESCENT 2\n", GoodGlyph), "f.bdf")->ascent(), 14);
}

// A one-glyph font of the charset, the glyph at the encoding.
std::string charsetFont(const std::string& registry, const std::string& encoding, long code)
{
    return oneGlyphFont(Cell + "CHARSET_REGISTRY \"" + registry + "\"\nCHARSET_ENCODING \"" + encoding + "\"\n",
                        "ENCODING " + std::to_string(code) + "\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n40\n");
}

TEST(BdfReader, EncodingsAreReadInTheFontsCharset)
{
    const struct {
        std::string registry;
        std::string encoding;
        long code;
        char32_t codePoint; // 0: the charset has no character there, so none reaches it
    } cases[] = {
        {"ISO10646", "1", 0x3042, 0x3042},
        {"iso10646", "1", 0x1F600, 0x1F600},
        {"ISO8859", "1", 0xE9, 0xE9},
        {"ISO8859", "1", 0x100, 0},
        {"JISX0201.1976", "0", 0x41, 0x41},
        {"JISX0201.1976", "0", 0x5C, 0xA5},
        {"JISX0201.1976", "0", 0x7E, 0x203E},
        {"JISX0201.1976", "0", 0xA1, 0xFF61},
        {"JISX0201.1976", "0", 0xDF, 0xFF9F},
        {"JISX0201.1976", "0", 0xE0, 0},
        // あ is row 4 cell 2 (EUC-JP A4 A2), 漢 row 20 cell 33 (B4 C1).
        {"JISX0208.1983", "0", 0x2422, 0x3042},
        {"JISX0208.1990", "0", 0x3441, 0x6F22},
        {"JISX0208.1983", "0", 0x2421 + 0x80, 0},
    };
    for (const auto& c : cases) {
        const std::string what = c.registry + "-" + c.encoding + " " + std::to_string(c.code);
        auto font = BdfReader::read(charsetFont(c.registry, c.encoding, c.code), "f.bdf");
        if (c.codePoint != 0) {
            EXPECT_TRUE(font->glyph(c.codePoint)) << what;
        }
        if (long(c.codePoint) != c.code) {
            EXPECT_FALSE(font->glyph(char32_t(c.code))) << what;
        }
    }
}

// A glyph one row high, 8 wide, at the encoding, its row in hex.
std::string rowGlyph(long encoding, const std::string& row)
{
    return "STARTCHAR g\nENCODING " + std::to_string(encoding) + "\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\n" + row +
           "\nENDCHAR\n";
}

// Glyphs of one lit row at the encodings from first to before end.
std::string rowGlyphs(long first, long end)
{
    std::string glyphs;
    for (long encoding = first; encoding < end; ++encoding)
        glyphs += rowGlyph(encoding, "FF");
    return glyphs;
}

// A font of the glyphs after a header whose CHARS says count.
std::string glyphsFont(const std::string& count, const std::string& glyphs)
{
    return "STARTFONT 2.1\nFONTBOUNDINGBOX 8 1 0 0\n" + Cell + "CHARS " + count + "\n" + glyphs + "ENDFONT\n";
}

TEST(BdfReader, GlyphsAreFoundInAnyOrderAndTheFirstAtAnEncodingCounts)
{
    // Each row's lit columns, worked from its hex byte: F0 is the left
    // four, 0F the right four, 81 the two ends, 18 the middle two.
    const std::string ascending = rowGlyph(65, "F0") + rowGlyph(65, "0F") + rowGlyph(66, "81");
    const std::string shuffled = rowGlyph(67, "18") + rowGlyph(65, "F0") + rowGlyph(66, "81") + rowGlyph(65, "0F");
    const struct {
        std::string name;
        std::string bytes;
        Rows a;
        Rows b;
        Rows c; // empty: no glyph
    } cases[] = {
        {"ascending, A twice", glyphsFont("3", ascending), {"XXXX...."}, {"X......X"}, {}},
        {"shuffled, A twice", glyphsFont("4", shuffled), {"XXXX...."}, {"X......X"}, {"...XX..."}},
        // CHARS only sizes the index: a wrong count reads the same.
        {"CHARS too large", glyphsFont("999999999", shuffled), {"XXXX...."}, {"X......X"}, {"...XX..."}},
        {"CHARS too small", glyphsFont("1", shuffled), {"XXXX...."}, {"X......X"}, {"...XX..."}},
        {"CHARS not a number", glyphsFont("x", shuffled), {"XXXX...."}, {"X......X"}, {"...XX..."}},
    };
    for (const auto& c : cases) {
        auto font = BdfReader::read(c.bytes, "f.bdf");
        const auto rowsOf = [&](char32_t codePoint) {
            const auto glyph = font->glyph(codePoint);
            return glyph ? GlyphText::rows(*glyph) : Rows{};
        };
        EXPECT_EQ(rowsOf(U'A'), c.a) << c.name;
        EXPECT_EQ(rowsOf(U'B'), c.b) << c.name;
        EXPECT_EQ(rowsOf(U'C'), c.c) << c.name;
        EXPECT_FALSE(font->glyph(U'@')) << c.name;
        EXPECT_FALSE(font->glyph(U'D')) << c.name;
    }
}

// The font read from a file, whose bytes the reader takes in pieces
// rather than from its mapping.
std::unique_ptr<BitmapFont> readFromFile(const TempDir& dir, const std::string& bytes)
{
    const std::string path = dir.file("f.bdf");
    std::ofstream(path, std::ios::binary) << bytes;
    return BdfReader::read(std::make_shared<const FontBytes>(path, FileSource::Kinds::Any), path);
}

TEST(BdfReader, AWrongGlyphFarIntoTheFileIsNamedWithItsLine)
{
    // 300 good glyphs of 7 lines each after the 5 header lines, then one
    // whose row is not hex: its STARTCHAR is line 5 + 2100 + 1, the row
    // 6 lines further. Read from a file, a glyph looked up is read a few
    // kilobytes at a time from one kept in the index before it: rows of
    // 3,000 digits make the glyphs on the way run across those reads.
    TempDir dir;
    for (const std::size_t rowLength : {2, 3000}) {
        const std::string zeros(rowLength - 2, '0');
        std::string glyphs;
        for (long encoding = 0x100; encoding < 0x100 + 300; ++encoding)
            glyphs += rowGlyph(encoding, "F0" + zeros);
        glyphs += rowGlyph(0x100 + 300, zeros + "ZZ");
        const std::string bytes = glyphsFont("301", glyphs);
        for (const bool file : {false, true}) {
            const std::string name = std::to_string(rowLength) + (file ? " digits, from a file" : " digits");
            const auto font = file ? readFromFile(dir, bytes) : BdfReader::read(bytes, "f.bdf");
            const auto good = font->glyph(char32_t(0x100 + 299));
            ASSERT_TRUE(good) << name;
            EXPECT_EQ(GlyphText::rows(*good), (Rows{"XXXX...."})) << name;
            try {
                font->glyph(char32_t(0x100 + 300));
                ADD_FAILURE() << "read a row that is not hex: " << name;
            } catch (const EFontError& error) {
                EXPECT_EQ(error.lineNumber(), 5 + 2100 + 6) << name << ": " << error.message();
            }
        }
    }
}

// 1,100 comment lines of 65 bytes: what follows them lies past the first
// 64 KiB a file is read in.
constexpr long LongCommentLines = 1100;

std::string longComment()
{
    std::string comments;
    for (long i = 0; i < LongCommentLines; ++i)
        comments += "COMMENT " + std::string(56, 'c') + "\n";
    return comments;
}

TEST(BdfReader, AHeaderLongerThanAReadIsReadWhole)
{
    // The properties after STARTFONT and the comment are on lines 1,102 on.
    const std::string comments = longComment();
    ASSERT_GT(comments.size(), 64u * 1024);
    const auto font = [&](const std::string& ascent) {
        return "STARTFONT 2.1\n" + comments + "FONTBOUNDINGBOX 8 1 0 0\nFONT_ASCENT " + ascent +
               "\nFONT_DESCENT 0\nCHARS 2\n" + rowGlyph(65, "F0") + rowGlyph(66, "81") + "ENDFONT\n";
    };
    TempDir dir;
    const auto read = readFromFile(dir, font("3"));
    EXPECT_EQ(read->ascent(), 3);
    ASSERT_TRUE(read->glyph(U'B'));
    EXPECT_EQ(GlyphText::rows(*read->glyph(U'B')), (Rows{"X......X"}));
    try {
        readFromFile(dir, font("x"));
        ADD_FAILURE() << "read FONT_ASCENT x";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.lineNumber(), 1 + LongCommentLines + 2) << error.message();
    }
}

TEST(BdfReader, IndexingLooksAtTheFirstWordOfEveryLineOfAGlyph)
{
    // The glyph's lines start at line 9 of oneGlyphFont; rows are lines
    // 10 to 14 after ENCODING.
    const std::string rows = "DWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n40\n";
    const struct {
        std::string name;
        std::string glyph;
        char32_t codePoint; // 0: the font is refused at the line
        long line;
    } cases[] = {
        {"a word that only begins as ENDCHAR does", "ENCODING 65\n" + rows + "ENDCHARS\nSTARTCHARS\n", U'A', 0},
        {"a keyword after blanks", "\t ENCODING 66\n" + rows + "  SWIDTH 1 0\n", U'B', 0},
        {"ENCODING with a second number", "ENCODING 65 0\n" + rows, U'A', 0},
        {"lines that end in CR LF", "ENCODING 65\r\nDWIDTH 4 0\r\nBBX 3 2 0 0\r\nBITMAP\r\nA0\r\n40\r\n", U'A', 0},
        {"a row too long", "ENCODING 65\nDWIDTH 4 0\nBBX 3 2 0 0\nBITMAP\nA0\n" + std::string(5000, '4') + "\n", 0, 14},
        {"a row too long that begins with E", "ENCODING 65\n" + rows + "E" + std::string(4096, '0') + "\n", 0, 15},
        {"STARTCHAR after blanks", "ENCODING 65\n" + rows + " STARTCHAR B\n", 0, 15},
        {"ENDFONT", "ENCODING 65\n" + rows + "ENDFONT\n", 0, 15},
    };
    // Each glyph alone, and far into the bytes between glyphs of the
    // common form, 64 of 7 lines before it (encodings 0 to 63) and 300
    // after; the same from a file after a long comment, past its first
    // read.
    const std::string before = rowGlyphs(0, 64);
    const std::string after = rowGlyphs(100, 400);
    TempDir dir;
    for (const int placement : {0, 1, 2}) {
        const bool far = placement > 0;
        const bool file = placement == 2;
        for (const auto& c : cases) {
            std::string bytes = oneGlyphFont(Cell, c.glyph);
            if (far) {
                bytes.replace(bytes.find("STARTCHAR A\n"), 0, before);
                bytes.replace(bytes.find("ENDFONT\n"), 0, after);
            }
            if (file)
                bytes.replace(bytes.find('\n') + 1, 0, longComment());
            const std::string name = c.name + (file ? " (far into a file)" : far ? " (far into the bytes)" : "");
            const auto read = [&] { return file ? readFromFile(dir, bytes) : BdfReader::read(bytes, "f.bdf"); };
            if (c.codePoint != 0) {
                auto font = read();
                const auto glyph = font->glyph(c.codePoint);
                ASSERT_TRUE(glyph) << name;
                EXPECT_EQ(GlyphText::rows(*glyph), (Rows{"X.X", ".X."})) << name;
                continue;
            }
            try {
                read();
                ADD_FAILURE() << "read: " << name;
            } catch (const EFontError& error) {
                const long moved = (far ? 64 * 7 : 0) + (file ? LongCommentLines : 0);
                EXPECT_EQ(error.lineNumber(), c.line + moved) << name << ": " << error.message();
            }
        }
    }
}

// The dots of an 8-wide row worked from its byte: bit 7 is the left
// column.
Rows rowOf(unsigned byte)
{
    std::string row;
    for (int bit = 7; bit >= 0; --bit)
        row += (byte >> bit & 1) ? 'X' : '.';
    return {row};
}

// Glyph k of a large font: encodings 0x100 + 3k ascend with gaps between;
// the row's byte is k's low byte. The glyphs take every form the reader
// meets in fonts: the empty line pcf2bdf writes after a glyph, CR LF ends,
// keywords after blanks, a line of blanks alone, a comment between glyphs,
// a glyph without an encoding, and rows of 3,000 digits, so that lines of
// each form fall on the edges of the pieces the file is read in.
std::string largeFontGlyph(int k)
{
    const long encoding = 0x100 + 3 * k;
    const std::string eol = k % 7 == 3 ? "\r\n" : "\n";
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", k & 0xFF);
    std::string row = digits;
    if (k % 11 == 5)
        row += std::string(2998, '0');
    std::string encodingLine = (k % 13 == 4 ? "  ENCODING " : "ENCODING ") + std::to_string(encoding);
    const std::string blanks = k % 23 == 11 ? " \t " + eol : "";
    std::string glyph = "STARTCHAR g" + std::to_string(k) + eol + encodingLine + eol + "SWIDTH 500 0" + eol + blanks +
                        "DWIDTH 8 0" + eol + "BBX 8 1 0 0" + eol + "BITMAP" + eol + row + eol + "ENDCHAR" + eol;
    if (k % 5 == 0)
        glyph += eol;
    if (k % 17 == 8)
        glyph += "COMMENT between glyphs\n";
    if (k % 19 == 9)
        glyph += "STARTCHAR none\nENCODING -1\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\nFF\nENDCHAR\n";
    return glyph;
}

TEST(BdfReader, EveryGlyphOfALargeFontFileIsFoundWhereverItsLinesFall)
{
    constexpr int Glyphs = 3000;
    std::vector<std::string> glyphs;
    for (int k = 0; k < Glyphs; ++k)
        glyphs.push_back(largeFontGlyph(k));
    // The same glyphs in the file's order and out of it (every pair
    // swapped), the second kept whole by its index.
    std::vector<std::string> swapped = glyphs;
    for (std::size_t k = 0; k + 1 < swapped.size(); k += 2)
        std::swap(swapped[k], swapped[k + 1]);
    TempDir dir;
    for (const auto& order : {glyphs, swapped}) {
        std::string all;
        for (const std::string& glyph : order)
            all += glyph;
        const std::string path = dir.file("large.bdf");
        std::ofstream(path, std::ios::binary) << glyphsFont(std::to_string(Glyphs), all);
        ASSERT_GT(std::filesystem::file_size(path), 5u * 64 * 1024);
        auto font = BdfReader::read(std::make_shared<const FontBytes>(path, FileSource::Kinds::Any), path);
        for (long encoding = 0xFE; encoding <= 0x100 + 3 * Glyphs + 1; ++encoding) {
            const auto glyph = font->glyph(char32_t(encoding));
            const long k = (encoding - 0x100) / 3;
            if (encoding >= 0x100 && (encoding - 0x100) % 3 == 0 && k < Glyphs) {
                ASSERT_TRUE(glyph) << std::hex << encoding;
                EXPECT_EQ(GlyphText::rows(*glyph), rowOf(unsigned(k) & 0xFF)) << std::hex << encoding;
            } else {
                EXPECT_FALSE(glyph) << std::hex << encoding;
            }
        }
    }
}

TEST(BdfReader, AKeywordLineInAGlyphShapedLikeTheOnesBeforeItIsFound)
{
    // 64 glyphs of 7 lines after the 5 header lines, then one of the same
    // length byte for byte with a line of it replaced, then 300 more.
    const std::string before = rowGlyphs(0, 64);
    const std::string after = rowGlyphs(100, 400);
    const struct {
        std::string name;
        std::string from;
        std::string to;
        long line; // of the replaced line: STARTCHAR is line 5 + 448 + 1
    } cases[] = {
        {"STARTCHAR", "DWIDTH 8 0", "STARTCHAR ", 5 + 448 + 3},
        {"ENDFONT", "BBX 8 1 0 0", "ENDFONT 0 0", 5 + 448 + 4},
    };
    for (const auto& c : cases) {
        std::string glyph = rowGlyph(64, "FF");
        ASSERT_EQ(c.from.size(), c.to.size());
        glyph.replace(glyph.find(c.from), c.from.size(), c.to);
        try {
            BdfReader::read(glyphsFont("365", before + glyph + after), "f.bdf");
            ADD_FAILURE() << "read a glyph with " << c.name << " in it";
        } catch (const EFontError& error) {
            EXPECT_EQ(error.lineNumber(), c.line) << c.name << ": " << error.message();
        }
    }
}

TEST(BdfReader, AGlyphNameOfAnyLengthIsPartOfItsLine)
{
    // Far into a file, a glyph whose name runs past 64 bytes, then one
    // without an ENCODING line whose name holds "ENCODING 70" 65 bytes in:
    // a name is no line of its own, so that glyph has no encoding.
    const std::string body = "\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\n";
    const std::string longName = "STARTCHAR " + std::string(100, 'b') + "\nENCODING 65" + body + "F0\nENDCHAR\n";
    const std::string trickName = "STARTCHAR " + std::string(65, 'a') + "ENCODING 70" + body + "81\nENDCHAR\n";
    auto font = BdfReader::read(glyphsFont("366", rowGlyphs(0, 64) + longName + trickName + rowGlyphs(100, 400)),
                                "f.bdf");
    const auto a = font->glyph(U'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(GlyphText::rows(*a), rowOf(0xF0));
    EXPECT_FALSE(font->glyph(U'F'));
}

TEST(BdfReader, EncodingsOfAnyNumberOfDigitsAreReadFarIntoAFile)
{
    // Ascending, written with 1 to 11 digits; leading zeros count for
    // nothing. Glyph k has row k, and 30 glyphs follow, so that all of
    // them lie far from the file's end.
    const std::vector<std::pair<std::string, long>> encodings = {
        {"5", 5},        {"42", 42},         {"0000065", 65},     {"000000066", 66},
        {"0000000067", 67}, {"00000000068", 68}, {"123", 123},    {"4567", 4567},
        {"65432", 65432},   {"123456", 123456},  {"1114111", 0x10FFFF}};
    const auto glyphOf = [](const std::string& encoding, unsigned row) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", row);
        return "STARTCHAR g\nENCODING " + encoding + "\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\n" + hex + "\nENDCHAR\n";
    };
    std::string glyphs;
    for (std::size_t k = 0; k < encodings.size(); ++k)
        glyphs += glyphOf(encodings[k].first, unsigned(k));
    const std::string following = rowGlyphs(0x110000, 0x110000 + 30);
    auto font = BdfReader::read(glyphsFont("41", glyphs + following), "f.bdf");
    for (std::size_t k = 0; k < encodings.size(); ++k) {
        const auto glyph = font->glyph(char32_t(encodings[k].second));
        ASSERT_TRUE(glyph) << encodings[k].first;
        EXPECT_EQ(GlyphText::rows(*glyph), rowOf(unsigned(k))) << encodings[k].first;
    }
    EXPECT_FALSE(font->glyph(U'E'));

    // A value past the largest is refused at its line: the 8th glyph's
    // ENCODING, after 5 header lines and 7 glyphs of 7 lines.
    std::string tooLarge;
    for (std::size_t k = 0; k < encodings.size(); ++k)
        tooLarge += glyphOf(k == 7 ? "2147483648" : encodings[k].first, unsigned(k));
    try {
        BdfReader::read(glyphsFont("41", tooLarge + following), "f.bdf");
        ADD_FAILURE() << "read an encoding past 2147483647";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.lineNumber(), 5 + 7 * 7 + 2) << error.message();
    }
}

} // namespace
