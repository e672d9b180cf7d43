// Input without end is turned away as soon as its bytes show that it is no
// pattern file, and a 17th data line ends the reading at its first
// character. The sources stop an endless read with an error, so a reader
// that reads on fails these tests instead of hanging them.
#include "output/LineReader.h"
#include "output/MemorySource.h"
#include "output/PatternFile.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

std::string sixteenRows(const std::string& row)
{
    std::string rows;
    for (int r = 1; r <= 16; ++r)
        rows += row + "\r\n";
    return rows;
}

struct EndlessCase {
    const char* name;
    std::string lead;
    char filler;
    // The same file with the endless part cut to a short line: what the
    // endless one must read as.
    std::string finite;
};

const EndlessCase EndlessCases[] = {
    {"zeros from the first byte", "", '\0', std::string(9, '\0')},
    {"Tavix without its line end", "Tavix", 'x', "Tavixx\r\n"},
    {"a longer first line", "Tavix2", '\0', "Tavix2\r\n"},
    {"a first line of CR and letters", "T\ra\rvix\r", 'v', "Tavixv\r\n"},
    {"a 17th data line", "Tavix\r\n" + sixteenRows("10000001"), '1', "Tavix\r\n" + sixteenRows("10000001") + "1\r\n"},
    {"a comment, then a 17th data line", "Tavix\r\n" + sixteenRows("0001") + "#END\r\n\r\n", '0',
     "Tavix\r\n" + sixteenRows("0001") + "#END\r\n\r\n0\r\n"},
    {"a 17th line of lone CRs before its data", "Tavix\r\n" + sixteenRows("1") + "\r\r\r", '1',
     "Tavix\r\n" + sixteenRows("1") + "\r\r\r1\r\n"},
};

void PrintTo(const EndlessCase& c, std::ostream* out)
{
    *out << c.name;
}

class EndlessInput : public testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessInput, EndsAtOnceWithTheResultOfTheFiniteFile)
{
    const EndlessCase& c = GetParam();
    DotGrid expectedGrid;
    const PatternReadResult expected = ReadPatternBytes(c.finite, expectedGrid);

    EndlessSource source(c.lead, c.filler);
    DotGrid grid;
    EXPECT_EQ(ReadPatternFile(source, grid), expected);
    EXPECT_EQ(grid, expectedGrid);
    EXPECT_LE(source.reads(), 2u) << "read on after the bytes had decided";
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessInput, testing::ValuesIn(EndlessCases),
                         [](const testing::TestParamInfo<EndlessCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A comment line after the sixteenth row is read to its end like any
// other line: endless, it reads on (here until the source gives up).
TEST(EndlessInputRules, EndlessCommentAfterTheRowsIsReadOn)
{
    EndlessSource source("Tavix\r\n" + sixteenRows("1") + "#", '#', 50);
    DotGrid grid;
    EXPECT_THROW(ReadPatternFile(source, grid), EInOutError);
    EXPECT_EQ(grid, DotGrid{});
}

// readLineUpTo stops only at a chunk's end and finishLine() completes the
// line as readLine() would have read it, whatever the chunk size.
class LineUpTo : public testing::TestWithParam<std::size_t> {};

TEST_P(LineUpTo, CutLineFinishedEqualsTheWholeLine)
{
    const std::string bytes = "#a long comment\r\n" + std::string(300, 'x') + "\x1A" + "skipped\r\nlast";
    MemorySource whole(bytes);
    LineReader reference(whole, 64, GetParam());
    MemorySource cut(bytes);
    LineReader reader(cut, 64, GetParam());
    for (std::uint64_t limit : {0u, 3u, 200u}) {
        ASSERT_FALSE(reference.atEnd());
        reference.readLine();
        if (!reader.readLineUpTo(limit)) {
            EXPECT_GT(reader.length(), limit);
            reader.finishLine();
        }
        EXPECT_EQ(reader.text(), reference.text()) << limit;
        EXPECT_EQ(reader.length(), reference.length()) << limit;
    }
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reference.atEnd());
}

INSTANTIATE_TEST_SUITE_P(ChunkSizes, LineUpTo, testing::Values(1, 4, 64, LineReader::DefaultChunkSize));

TEST(LineUpToEndless, StopsWithinTheFirstChunk)
{
    EndlessSource source("", 'x', 3);
    LineReader reader(source, 8, 16);
    EXPECT_FALSE(reader.readLineUpTo(5));
    EXPECT_EQ(reader.text(), "xxxxxxxx");
    EXPECT_EQ(reader.length(), 16u);
    EXPECT_EQ(source.reads(), 1u);
}

} // namespace
