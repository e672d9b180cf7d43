/*
 * Checks the exact bytes of a written pattern: a fixed first line, a date line, a size line,
 * sixteen data lines and #END, each closed by CR LF. Most tests write into a StringSink through
 * written and split the result with linesOf, so index 3 is row 1 and index 18 is row 16. The last
 * test limits the sink to see how a write error is passed on.
 */
#include "output/PatternFile.h"

#include "support/GridText.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DotGrid upwardArrow()
{
    DotGrid grid = GridText::fromRows({
        "...XX...",
        "..XXXX..",
        ".XXXXXX.",
        "XXXXXXXX",
    });
    for (int r = 5; r <= 16; ++r)
        GridText::setRow(grid, r, "...XX...");
    return grid;
}

std::string written(const DotGrid& grid, int width, std::string_view date)
{
    StringSink sink;
    WritePatternFile(sink, grid, width, date);
    return sink.bytes();
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits only at CR LF. A bare LF would stay inside a line, and bytes after the final CR LF
    // fail the check below.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CR LF";
    return lines;
}

TEST(PatternFileWriter, WritesTheUpwardArrowAsThe205ByteFile)
{
    std::string expected = "Tavix\r\n#Date2005/03/14\r\n#X : 8 Y : 16\r\n"
                           "00011000\r\n00111100\r\n01111110\r\n11111111\r\n";
    for (int r = 5; r <= 16; ++r)
        expected += "00011000\r\n";
    expected += "#END\r\n";
    // 7 + 17 + 15 bytes of header, 16 data lines of 10, and 6 for #END make 205.
    ASSERT_EQ(expected.size(), 205u);

    EXPECT_EQ(written(upwardArrow(), 8, "2005/03/14"), expected);
}

TEST(PatternFileWriter, WritesEveryDataLineWithExactlyWidthCharacters)
{
    DotGrid grid;
    grid.setCell(13, 1, true);
    grid.setCell(14, 1, true); // beyond the width: not written
    grid.setCell(2048, 16, true);
    // Covers both ends of the range and a width that is not a multiple of 8.
    for (int width : {8, 13, 2048}) {
        const auto lines = linesOf(written(grid, width, "d"));
        ASSERT_EQ(lines.size(), 20u) << width;
        EXPECT_EQ(lines[2], "#X : " + std::to_string(width) + " Y : 16");
        for (int r = 1; r <= 16; ++r)
            EXPECT_EQ(lines[std::size_t(2 + r)].size(), std::size_t(width)) << width << " row " << r;
        EXPECT_EQ(lines[19], "#END");
    }
    EXPECT_EQ(linesOf(written(grid, 13, "d"))[3], "0000000000001");
    EXPECT_EQ(linesOf(written(grid, 2048, "d"))[18], std::string(2047, '0') + "1");
}

TEST(PatternFileWriter, WritesTheDateTextAsGiven)
{
    // Multi-byte characters, a space and a tab show that the text is copied, not parsed or
    // trimmed.
    const std::string date = "令和7年3月14日 \t/x";
    EXPECT_EQ(linesOf(written(DotGrid{}, 8, date))[1], "#Date" + date);
    EXPECT_EQ(linesOf(written(DotGrid{}, 8, ""))[1], "#Date");
}

TEST(PatternFileWriter, HoldsAWidthOutsideTheRangeWithin8To2048)
{
    // Width 3 is raised to 8 and 5000 is lowered to 2048.
    EXPECT_EQ(linesOf(written(DotGrid{}, 3, "d"))[3], "00000000");
    EXPECT_EQ(linesOf(written(DotGrid{}, 5000, "d"))[3].size(), 2048u);
}

TEST(PatternFileWriter, StopsAtTheFailingWriteWithItsError)
{
    StringSink target;
    // 50 bytes take in the 39 header bytes, the first data line of 10 and one byte of the second,
    // so the failure comes in the middle of the data.
    FailingSink sink(target, 50);
    try {
        WritePatternFile(sink, upwardArrow(), 8, "2005/03/14");
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.code(), InOut::DiskFull);
    }
    // What fitted before the failure stays in the target, and nothing is added after it.
    EXPECT_EQ(target.bytes().size(), 50u);
}

} // namespace
