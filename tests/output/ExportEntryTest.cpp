/*
 * Runs Export::makeText over a small table and compares the complete text, line ends included.
 * Each table row carries the settings, the width and the destination together with the text they
 * must give, and the loop copies them into fresh Export::Settings so that no case affects the
 * next. A second test fixes the accepted range of values per line.
 */
#include "output/ExportText.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The one export entry: the notation and directive chosen by the settings,
// and the one more CR LF that a file gets and the clipboard does not.
namespace {

std::string lines(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

struct EntryCase {
    const char* name;
    Export::Notation notation;
    const char* directive;
    int valuesPerLine;
    int width;
    Export::Destination destination;
    std::string expected;
};

} // namespace

TEST(ExportEntry, SettingsAndDestinationMakeTheText)
{
    // Row 1 has its first and ninth dots on.
    const DotGrid grid = GridText::fromRows({"X....... X......."});
    // At width 8 the ninth dot lies outside the pattern, so row 1 is a single 0b10000000 and the
    // other 15 rows are zero.
    const std::string binaryRows = "\t.DB\t0b10000000\t;\r\n" + lines("\t.DB\t0b00000000\t;\r\n", 15);
    // Width 16 makes 2 bytes a row and 32 in all, so 8 a line fill four lines. The first line
    // holds rows 1 to 4, with row 1 as $80,$80.
    const std::string hexRows = "\tdc.b\t$80,$80,$00,$00,$00,$00,$00,$00\t;\r\n" +
                                lines("\tdc.b\t$00,$00,$00,$00,$00,$00,$00,$00\t;\r\n", 3);
    const EntryCase cases[] = {
        {"binary to a file", Export::Notation::Binary, ".DB", 1, 8, Export::Destination::File,
         binaryRows + "\r\n"},
        {"binary to the clipboard", Export::Notation::Binary, ".DB", 1, 8,
         Export::Destination::Clipboard, binaryRows},
        {"binary ignores the values per line", Export::Notation::Binary, ".DB", 16, 8,
         Export::Destination::Clipboard, binaryRows},
        {"hex, 8 a line, to a file", Export::Notation::Hex, "dc.b", 8, 16,
         Export::Destination::File, hexRows + "\r\n"},
        {"hex, 8 a line, to the clipboard", Export::Notation::Hex, "dc.b", 8, 16,
         Export::Destination::Clipboard, hexRows},
    };
    for (const auto& c : cases) {
        Export::Settings settings;
        settings.notation = c.notation;
        settings.directive = c.directive;
        settings.valuesPerLine = c.valuesPerLine;
        EXPECT_EQ(Export::makeText(grid, c.width, settings, c.destination), c.expected) << c.name;
    }
}

// The nearest value on each side, 0 and 17, is tried along with a negative one, and 16 must still
// pass.
TEST(ExportEntry, ValuesPerLineOutsideOneToSixteenAreRefused)
{
    const DotGrid grid;
    for (const int perLine : {0, -1, 17}) {
        Export::Settings settings;
        settings.notation = Export::Notation::Hex;
        settings.valuesPerLine = perLine;
        EXPECT_THROW(Export::makeText(grid, 8, settings, Export::Destination::File),
                     std::invalid_argument)
            << perLine;
    }
    Export::Settings sixteen;
    sixteen.notation = Export::Notation::Hex;
    sixteen.valuesPerLine = 16;
    EXPECT_NO_THROW(Export::makeText(grid, 8, sixteen, Export::Destination::File));
}
