#include "support/Process.h"
#include "support/TempDir.h"
#include "text/CharacterClass.h"
#include "text/CombiningOffsets.h"
#include "text/FontError.h"
#include "text/JisTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The code points, one a line in hex, that Perl's regular expression
// class matches, over every scalar value.
std::string perlClass(const std::string& property)
{
    TempDir dir;
    const auto result = Process::run(
        dir, {"perl", "-e",
              "for my $c (0..0x10FFFF) { next if $c >= 0xD800 && $c <= 0xDFFF; "
              "printf(\"%X\\n\", $c) if chr($c) =~ /" + property + "/ }"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

std::string ownClass(bool (*test)(char32_t) noexcept)
{
    std::ostringstream out;
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if ((c < 0xD800 || c > 0xDFFF) && test(c))
            out << std::hex << std::uppercase << unsigned(c) << '\n';
    return out.str();
}

TEST(CharacterClass, MatchesPerlsUnicodeProperties)
{
    EXPECT_EQ(ownClass(CharacterClass::isDefaultIgnorable), perlClass("\\p{Default_Ignorable_Code_Point}"));
    EXPECT_EQ(ownClass(CharacterClass::isCombiningMark), perlClass("[\\p{Mn}\\p{Me}]"));
    for (const char32_t lineBreak : {U'\n', char32_t(0x2028), char32_t(0x2029)})
        EXPECT_TRUE(CharacterClass::isLineBreak(lineBreak));
    EXPECT_FALSE(CharacterClass::isLineBreak(U'\r'));
}

TEST(JisTable, RowsOneToEightAndKanjiAreWhereTheIconvCommandPutsThem)
{
    // Every cell of rows 1..8 and of the kanji rows 16, 30, 47 (the last
    // of level 1), 48 and 84, as EUC-JP pairs, one a line.
    std::string euc;
    std::vector<long> codes;
    for (const int row : {1, 2, 3, 4, 5, 6, 7, 8, 16, 30, 47, 48, 84}) {
        for (int cell = 1; cell <= 94; ++cell) {
            codes.push_back(long((row + 0x20) << 8 | (cell + 0x20)));
            euc += char(0xA0 + row);
            euc += char(0xA0 + cell);
            euc += '\n';
        }
    }
    TempDir dir;
    // -c leaves out what has no character, so each line is one or none.
    const auto result = Process::run(dir, {"iconv", "-c", "-f", "EUC-JP", "-t", "UTF-32BE"}, euc);
    const std::string& out = result.out;
    ASSERT_EQ(out.size() % 4, 0u);
    std::size_t at = 0;
    auto next = [&] {
        return char32_t(std::uint8_t(out[at]) << 24 | std::uint8_t(out[at + 1]) << 16 |
                        std::uint8_t(out[at + 2]) << 8 | std::uint8_t(out[at + 3]));
    };
    int mapped = 0;
    for (const long code : codes) {
        if (next() != U'\n') {
            EXPECT_EQ(JisTable::jisCode(next()), code) << std::hex << code << " U+" << unsigned(next());
            ++mapped;
            at += 4;
        }
        ASSERT_EQ(next(), U'\n') << std::hex << code;
        at += 4;
    }
    EXPECT_EQ(at, out.size());
    // JIS X 0208:1990 has 524 characters in rows 1..8, full rows 16, 30
    // and 48, 51 kanji in row 47 and 6 in row 84.
    EXPECT_EQ(mapped, 524 + 94 * 3 + 51 + 6);
    // No two-byte form: ASCII, half-width katakana (8E B1) and a JIS X
    // 0212 kanji (8F B0 A1).
    for (const char32_t other : {U'A', char32_t(0xFF71), char32_t(0x4E02), char32_t(0x1F600)})
        EXPECT_FALSE(JisTable::jisCode(other)) << std::hex << unsigned(other);
}

TEST(CombiningOffsets, ReadsUnifontsLinesAndNamesAWrongOne)
{
    // Out of order, and 0301 twice: its last line counts.
    const auto offsets =
        CombiningOffsets::parse("0488:-16\r\n0301:-4\n0300:-8\n10A0D:-12\n1DC0:0\n0301:-7\n", "c.txt");
    EXPECT_EQ(offsets, (CombiningOffsets::Table{{0x300, -8}, {0x301, -7}, {0x488, -16}, {0x1DC0, 0}, {0x10A0D, -12}}));
    for (const auto& [codePoint, offset] : offsets)
        EXPECT_EQ(CombiningOffsets::find(offsets, codePoint), offset) << std::hex << unsigned(codePoint);
    for (const char32_t other : {char32_t(0), char32_t(0x302), char32_t(0x487), char32_t(0x10FFFF)})
        EXPECT_FALSE(CombiningOffsets::find(offsets, other)) << std::hex << unsigned(other);
    const struct {
        std::string text;
        long line;
    } cases[] = {{"0300:-8\n0301\n", 2}, {"0300:-8\n0301:x\n", 2}, {"300:-8\n", 1},
                 {"0300:-8\n\n", 2},     {"0300:-99\n", 1},       {"0300:-8 \n", 1}};
    for (const auto& c : cases) {
        try {
            CombiningOffsets::parse(c.text, "c.txt");
            ADD_FAILURE() << c.text;
        } catch (const EFontError& error) {
            EXPECT_EQ(error.lineNumber(), c.line) << c.text;
            EXPECT_EQ(error.message().rfind("c.txt の " + std::to_string(c.line) + " 行目", 0), 0u);
        }
    }
}

} // namespace
