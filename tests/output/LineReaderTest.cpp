/*
 * Checks how bytes are split into lines: line ends, dropped CRs, Ctrl-Z, and the cap on kept
 * characters. The table cases run through readAll, which drains a MemorySource and records the
 * text and length of each line, and they are repeated for several chunk sizes because a chunk
 * border may fall between any two bytes. A sparse file with one huge line then shows that memory
 * stays bounded, both for the bare reader and for the pattern loader.
 */
#include "output/LineReader.h"
#include "output/MemorySource.h"
#include "support/TempDir.h"
#include "output/FileSource.h"
#include "support/GridText.h"
#include "output/PatternFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// The length is compared apart from the text because it counts characters that were cut off: with
// 10 kept, a 5000-character line is 10 characters of text and length 5000.
struct Line {
    std::string text;
    std::uint64_t length;
    friend bool operator==(const Line&, const Line&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Line.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << '"' << line.text << "\" (" << line.length << ')';
}

std::vector<Line> readAll(std::string_view bytes, std::size_t kept, std::size_t chunkSize)
{
    MemorySource source(bytes);
    LineReader reader(source, kept, chunkSize);
    std::vector<Line> lines;
    // The end is tested before each read; otherwise empty input would yield one empty line instead
    // of none.
    while (!reader.atEnd()) {
        reader.readLine();
        lines.push_back({reader.text(), reader.length()});
    }
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// A separate string, because in a literal like "\x1Acd" the hex escape would swallow the c and d
// as further digits.
const std::string CtrlZ(1, '\x1A');

// A Ctrl-Z inside a line ends only its text, and the rest is skipped up to the line end; one at
// the start of a line, or a second one in the skipped rest, ends the input. A dropped CR still
// counts as having begun the line, so "\r", Ctrl-Z, "x" gives an empty line and reading goes on to
// "b".
const LineCase LineCases[] = {
    {"empty input has no line", "", {}},
    {"CR LF ends a line", "ab\r\ncd\r\n", {"ab", "cd"}},
    {"LF alone ends a line", "ab\ncd\n", {"ab", "cd"}},
    {"last line needs no line end", "ab\r\ncd", {"ab", "cd"}},
    {"empty lines are lines", "\r\n\n\r\nx", {"", "", "", "x"}},
    {"lone CR is dropped", "10\r1\r\n", {"101"}},
    {"CR before CR LF is dropped", "ab\r\r\ncd", {"ab", "cd"}},
    {"CR at the very end is dropped", "ab\r", {"ab"}},
    {"CR at the start of a line is dropped", "\rx\n", {"x"}},
    {"Ctrl-Z ends the text and skips the rest of the line", "ab" + CtrlZ + "cd\r\nef\r\n", {"ab", "ef"}},
    {"Ctrl-Z as the last byte ends the last line", "ab" + CtrlZ, {"ab"}},
    {"Ctrl-Z where a line begins ends the input", "ab\r\n" + CtrlZ + "cd\r\nef\r\n", {"ab"}},
    {"Ctrl-Z as the first byte leaves no line", CtrlZ + "ab\r\n", {}},
    {"second Ctrl-Z within the skipped rest ends the input", "ab" + CtrlZ + "c" + CtrlZ + "d\r\nef\r\n", {"ab"}},
    {"line end after a skipped rest resumes reading", "a" + CtrlZ + "\r\n" + "b" + CtrlZ + "\nc", {"a", "b", "c"}},
    {"Ctrl-Z after a lone CR is within the line", "a\r\n\r" + CtrlZ + "x\r\nb", {"a", "", "b"}},
    {"other control bytes and 8-bit bytes are text", std::string("a\tb\0c\xFF", 6) + "\r\n", {std::string("a\tb\0c\xFF", 6)}},
};

class LineRules : public testing::TestWithParam<std::size_t> {};

TEST_P(LineRules, SplitEveryInputTheSameWhateverTheChunkSize)
{
    for (const LineCase& c : LineCases) {
        std::vector<Line> expected;
        for (const auto& text : c.lines)
            expected.push_back({text, text.size()});
        EXPECT_EQ(readAll(c.bytes, 2048, GetParam()), expected) << c.name;
    }
}

// Size 1 puts a border between every pair of bytes, including CR and LF.
INSTANTIATE_TEST_SUITE_P(ChunkSizes, LineRules, testing::Values(1, 2, 3, 5, LineReader::DefaultChunkSize));

TEST(LineReader, KeepsOnlyTheLeadingCharactersButCountsTheFullLength)
{
    const std::string longLine = std::string(10, 'a') + std::string(4990, 'b');
    // With chunks of 7 the 10 kept characters themselves span two chunks.
    const auto lines = readAll(longLine + "\r\nshort\r\n", 10, 7);
    const std::vector<Line> expected = {{std::string(10, 'a'), 5000}, {"short", 5}};
    EXPECT_EQ(lines, expected);
}

TEST(LineReader, ReadingAtTheEndGivesAnEmptyLine)
{
    MemorySource source("ab");
    LineReader reader(source, 2048);
    reader.readLine();
    EXPECT_TRUE(reader.atEnd());
    reader.readLine();
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.length(), 0u);
}

// A line of 100 MB and more must pass through a reader whose memory stays at
// its chunk and the kept characters. The file is sparse: its long middle
// reads as NUL bytes without taking room on the disk.
class LongLineFile : public testing::Test {
protected:
    static constexpr std::uint64_t LineLength = 150ull * 1024 * 1024;
    static constexpr std::string_view FirstLine = "Tavix\r\n";

    void SetUp() override
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string head = std::string(FirstLine) + std::string(3000, '1');
        const std::string tail = "x\r\n1next\r\n";
        // The final x lands on the last byte of the long line, so the line measures exactly
        // LineLength: 3000 ones, the hole, then x.
        const bool written = ::pwrite(fd, head.data(), head.size(), 0) == ssize_t(head.size())
            && ::pwrite(fd, tail.data(), tail.size(), off_t(FirstLine.size() + LineLength - 1))
                == ssize_t(tail.size());
        ::close(fd);
        ASSERT_TRUE(written);
    }

    // Must be declared before path, whose initializer calls it.
    TempDir dir;
    const std::string path = dir.file("long.led");
};

TEST_F(LongLineFile, LineReaderHoldsMemoryBounded)
{
    rusage before {};
    ::getrusage(RUSAGE_SELF, &before);

    FileSource file(path);
    LineReader reader(file, 2048);
    reader.readLine();
    reader.readLine();
    EXPECT_EQ(reader.length(), LineLength);
    EXPECT_EQ(reader.text(), std::string(2048, '1'));
    // The 4096 bytes on top of the chunk leave room for the 2048 kept characters.
    EXPECT_LE(reader.retainedCapacity(), LineReader::DefaultChunkSize + 4096);
    reader.readLine();
    EXPECT_EQ(reader.text(), "1next");
    EXPECT_TRUE(reader.atEnd());

    rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    // Linux gives ru_maxrss in KiB, so the limit is 32 MiB; buffering the 150 MiB line would
    // exceed it.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "peak memory grew by KiB";
}

TEST_F(LongLineFile, PatternReaderTakesWidth2048FromIt)
{
    DotGrid grid;
    // The width is capped at 2048 although the line is far longer, and the 3000 leading ones cover
    // all the stored cells. In row 2, "1next" lights only column 1.
    EXPECT_EQ(LoadPatternFile(path, grid), (PatternReadResult{PatternReadStatus::Loaded, 2048}));
    EXPECT_EQ(GridText::row(grid, 1, 1, 2048), std::string(2048, 'X'));
    EXPECT_EQ(GridText::row(grid, 2, 1, 6), "X.....");
}

} // namespace
