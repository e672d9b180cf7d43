// The byte stream of every layout on one hand-drawn pattern; each expected
// byte was worked out by hand from the drawing.
#include "output/ExportPresets.h"
#include "output/ExportStream.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Export::BitOrder;
using Export::Chain;
using Export::Halves;
using Export::Layout;
using Export::Scan;
using Bytes = std::vector<std::uint8_t>;

// W = 16: rows 1, 2, 9 and 16 hold dots, the others are empty.
DotGrid worked()
{
    DotGrid grid;
    GridText::setRow(grid, 1, "X....... .......X");
    GridText::setRow(grid, 2, ".XXXXXXX X.......");
    GridText::setRow(grid, 9, "X.X..... ........");
    GridText::setRow(grid, 16, "........ XXXX....");
    return grid;
}

// Row scan: two bytes per row, rows 1..16; rows 3-8 and 10-15 are empty.
Bytes rowStream(Bytes row1, Bytes row2, Bytes row9, Bytes row16, std::uint8_t empty = 0x00)
{
    // The 12 empty bytes are six rows of two, once for rows 3-8 and once for rows 10-15, which
    // makes 2+2+12+2+12+2 = 32 bytes. An inverted layout passes 0xFF as the empty byte.
    Bytes stream = row1;
    stream.insert(stream.end(), row2.begin(), row2.end());
    stream.insert(stream.end(), 12, empty);
    stream.insert(stream.end(), row9.begin(), row9.end());
    stream.insert(stream.end(), 12, empty);
    stream.insert(stream.end(), row16.begin(), row16.end());
    return stream;
}

// Builds a Layout with the rarely changed values last, so that a case names only what it needs.
// The parameters are not in the order of Layout's members: there invert comes before the module
// width and the chain, as the braces below show.
Layout layout(Scan scan, BitOrder order, Halves halves = Halves::Split, int module = Export::WholeWidth,
              Chain chain = Chain::First, bool invert = false)
{
    return Layout{scan, order, halves, invert, module, chain};
}

struct StreamCase {
    const char* what;
    Layout layout;
    Bytes expected;
};

// The table shared by the tests below: some compare the bytes, others use only the layouts at
// other widths. A new case is therefore also checked for its size and for the way back from stream
// to pattern. It is built at the first call and lives until the program ends, so the reference
// stays valid.
const std::vector<StreamCase>& streamCases()
{
    // In the column scan a byte holds eight rows of one column. With msb first, column 1 has row 1
    // on (0x80) in its upper byte and row 9 on (0x80) in its lower one, and row 16 under columns 9
    // to 12 gives 0x01. Split sends the 16 upper bytes and then the 16 lower ones; interleaved
    // sends both bytes of a column together. Last first swaps the modules inside each half when
    // split, never the halves themselves.
    static const std::vector<StreamCase> cases = {
        {"defaults: the panel's rows", Layout{}, rowStream({0x80, 0x01}, {0x7F, 0x80}, {0xA0, 0x00}, {0x00, 0xF0})},
        {"rows, lsb", layout(Scan::Rows, BitOrder::Lsb),
         rowStream({0x01, 0x80}, {0xFE, 0x01}, {0x05, 0x00}, {0x00, 0x0F})},
        {"rows, invert", layout(Scan::Rows, BitOrder::Msb, Halves::Split, 0, Chain::First, true),
         rowStream({0x7F, 0xFE}, {0x80, 0x7F}, {0x5F, 0xFF}, {0xFF, 0x0F}, 0xFF)},
        {"rows, 8-column modules, last first", layout(Scan::Rows, BitOrder::Msb, Halves::Split, 8, Chain::Last),
         rowStream({0x01, 0x80}, {0x80, 0x7F}, {0x00, 0xA0}, {0xF0, 0x00})},
        {"rows, 8-column modules, first first", layout(Scan::Rows, BitOrder::Msb, Halves::Split, 8),
         rowStream({0x80, 0x01}, {0x7F, 0x80}, {0xA0, 0x00}, {0x00, 0xF0})},
        {"rows, a module wider than the pattern, last first",
         layout(Scan::Rows, BitOrder::Msb, Halves::Split, 64, Chain::Last),
         rowStream({0x80, 0x01}, {0x7F, 0x80}, {0xA0, 0x00}, {0x00, 0xF0})},
        {"columns, msb, split", layout(Scan::Columns, BitOrder::Msb),
         {0x80, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,
          0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"columns, lsb, split", layout(Scan::Columns, BitOrder::Lsb),
         {0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
          0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00}},
        {"columns, msb, interleaved", layout(Scan::Columns, BitOrder::Msb, Halves::Interleaved),
         {0x80, 0x80, 0x40, 0x00, 0x40, 0x80, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00,
          0x40, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00}},
        {"columns, lsb, interleaved, inverted",
         layout(Scan::Columns, BitOrder::Lsb, Halves::Interleaved, 0, Chain::First, true),
         {0xFE, 0xFE, 0xFD, 0xFF, 0xFD, 0xFE, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF,
          0xFD, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF}},
        {"columns, split, 8-column modules, last first",
         layout(Scan::Columns, BitOrder::Msb, Halves::Split, 8, Chain::Last),
         {0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x80, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40,
          0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"columns, interleaved, 8-column modules, last first",
         layout(Scan::Columns, BitOrder::Msb, Halves::Interleaved, 8, Chain::Last),
         {0x40, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00,
          0x80, 0x80, 0x40, 0x00, 0x40, 0x80, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00}},
    };
    return cases;
}

} // namespace

TEST(ExportStream, EveryLayoutOfTheWorkedPattern)
{
    const DotGrid grid = worked();
    for (const StreamCase& c : streamCases())
        EXPECT_EQ(Export::makeStream(grid, 16, c.layout), c.expected) << c.what;
}

TEST(ExportStream, ColumnsPastTheLastWholeByteAreLeftOut)
{
    // 21 columns hold two whole bytes, so the dots set in columns 17 to 21 must not show and the
    // stream stays the one of width 16.
    DotGrid grid = worked();
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int c = 17; c <= 21; ++c)
            grid.setCell(c, r, true);
    for (const StreamCase& c : streamCases())
        EXPECT_EQ(Export::makeStream(grid, 21, c.layout), c.expected) << c.what;
}

TEST(ExportStream, ModulesOfSixteenColumnsKeepTheirBytesInOrder)
{
    // Columns 1, 10 and 19 of row 1: one dot in each of the three bytes.
    const DotGrid grid = GridText::fromRows({"X....... .X...... ..X....."});
    // The first three bytes are row 1 only in a row scan at width 24, so the layouts passed here
    // must scan rows.
    const auto firstRow = [&](const Layout& l) {
        const Bytes stream = Export::makeStream(grid, 24, l);
        return Bytes(stream.begin(), stream.begin() + 3);
    };
    EXPECT_EQ(firstRow(Layout{}), (Bytes{0x80, 0x40, 0x20}));
    // Modules are counted from the left, so 24 columns make one of 16 and a short one of 8. Last
    // first sends the short one (0x20) ahead, and the two bytes of the full module keep their
    // order. With modules of 8 all three bytes turn round.
    EXPECT_EQ(firstRow(layout(Scan::Rows, BitOrder::Msb, Halves::Split, 16, Chain::Last)), (Bytes{0x20, 0x80, 0x40}));
    EXPECT_EQ(firstRow(layout(Scan::Rows, BitOrder::Msb, Halves::Split, 8, Chain::Last)), (Bytes{0x20, 0x40, 0x80}));
    EXPECT_EQ(firstRow(layout(Scan::Rows, BitOrder::Msb, Halves::Split, 16, Chain::First)), (Bytes{0x80, 0x40, 0x20}));
}

TEST(ExportStream, TheStreamAlwaysHoldsSixteenBytesPerWholeByteOfARow)
{
    const DotGrid grid = GridText::random(7);
    // Width 15 has one whole byte a row and gives 16 bytes like width 8; 24 gives 48 and 2048
    // gives 4096.
    for (const StreamCase& c : streamCases())
        for (int width : {8, 15, 24, 2048})
            EXPECT_EQ(Export::makeStream(grid, width, c.layout).size(), std::size_t(16 * (width / 8))) << c.what;
}

TEST(ExportStream, ModuleWidthsThatAreNoMultipleOfEightAreRefused)
{
    // -8 is refused for its sign although it divides by eight. Zero is not listed because the
    // inverted cases above pass it and get their bytes in plain order.
    for (int module : {-8, 4, 12, 2047}) {
        Layout l;
        l.moduleWidth = module;
        EXPECT_THROW(Export::makeStream(DotGrid{}, 16, l), std::invalid_argument) << module;
    }
}

TEST(ExportPresets, TheDriversLayouts)
{
    struct PresetCase {
        const char* name;
        Layout expected;
    };
    const PresetCase cases[] = {
        {"max7219", layout(Scan::Rows, BitOrder::Msb, Halves::Split, 8, Chain::Last)},
        {"ht1632c", layout(Scan::Columns, BitOrder::Msb, Halves::Interleaved)},
        {"ssd1306", layout(Scan::Columns, BitOrder::Lsb, Halves::Split)},
        {"p10", layout(Scan::Rows, BitOrder::Msb, Halves::Split, 0, Chain::First, true)},
    };
    for (const PresetCase& c : cases) {
        // Stops the test when a preset is missing, since the next line reads the optional's value.
        ASSERT_TRUE(Export::presetLayout(c.name).has_value()) << c.name;
        EXPECT_EQ(*Export::presetLayout(c.name), c.expected) << c.name;
    }
    // The counts must agree, so a preset added to the program needs a row in this table too. Names
    // are matched with their case: "MAX7219" finds nothing.
    EXPECT_EQ(Export::presets().size(), std::size(cases));
    EXPECT_FALSE(Export::presetLayout("MAX7219").has_value());
    EXPECT_FALSE(Export::presetLayout("").has_value());
}

TEST(ExportStream, AStreamGivesBackThePatternOfItsWholeBytes)
{
    const DotGrid grid = GridText::random(11);
    for (const StreamCase& c : streamCases())
        for (int width : {8, 21, 2048}) {
            // The stream does not hold the columns after the last whole byte, so the pattern read
            // back from width 21 is 16 wide.
            const int columns = width / 8 * 8;
            Export::StreamPattern back;
            Export::patternFromStream(Export::makeStream(grid, width, c.layout), c.layout, back);
            EXPECT_EQ(back.width, columns) << c.what;
            // Only the columns that were in the stream are copied. The rest of the expected grid
            // stays off, so the reader must leave no dots past its width, not even for an inverted
            // layout.
            DotGrid expected;
            for (int col = 1; col <= columns; ++col)
                for (int r = 1; r <= DotGrid::Rows; ++r)
                    expected.setCell(col, r, grid.cell(col, r));
            EXPECT_TRUE(back.grid == expected) << c.what << ", width " << width;
        }
}

TEST(ExportStream, AStreamOfTheWrongSizeIsRefused)
{
    Export::StreamPattern pattern;
    // 15 and 17 are no multiple of sixteen. 4112 is one, but 4112 / 16 * 8 = 2056 columns is past
    // the 2048 that the round trip above still accepts.
    for (std::size_t size : {0, 15, 17, 4112})
        EXPECT_THROW(Export::patternFromStream(Bytes(size), Layout{}, pattern), std::invalid_argument) << size;
}
