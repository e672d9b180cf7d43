// The exported text's real reader is an AVR assembler: each export is
// assembled by avra into the EEPROM segment and the bytes it produced are
// compared with the pattern's bytes.
#include "output/DataText.h"
#include "support/GridText.h"
#include "support/IntelHex.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row by row, bytes from left to right, counted from 1. Only whole bytes are taken: width 13 gives
// 13 / 8 = 1 byte per row.
std::vector<int> patternBytes(const DotGrid& grid, int width)
{
    std::vector<int> bytes;
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int i = 1; i <= width / 8; ++i)
            bytes.push_back(RowByte(grid, r, i));
    return bytes;
}

// The directory lives as long as one test, so repeated assemble calls in a loop overwrite the same
// source file.
class AssembledExport : public testing::Test {
protected:
    std::vector<int> assemble(const std::string& exportText)
    {
        // The exported text has no segment of its own here, so .ESEG goes first to make avra place
        // the data in EEPROM and write the .eep.hex file read below.
        FileBytes::write(dir_.file("pattern.asm"), ".ESEG\r\n" + exportText);
        const Process::Result avra = Process::run(dir_, {TAVIX_AVRA, "pattern.asm"});
        EXPECT_EQ(avra.exitCode, 0) << avra.out << avra.err;
        return IntelHex::dataBytes(FileBytes::read(dir_.file("pattern.eep.hex")));
    }

    TempDir dir_;
};

} // namespace

TEST_F(AssembledExport, BinaryTextAssemblesToThePatternBytes)
{
    for (int width : {8, 13, 24, 2048}) {
        const DotGrid grid = GridText::random(unsigned(width));
        std::string text;
        MakeBinaryText(text, grid, width, ".DB");
        // The added line break ends the last data line before the assembler reads it.
        EXPECT_EQ(assemble(text + "\r\n"), patternBytes(grid, width)) << "width " << width;
    }
}

TEST_F(AssembledExport, HexTextAssemblesToThePatternBytes)
{
    // The expected bytes do not depend on perLine: breaking the lines elsewhere must not change,
    // drop or reorder a byte.
    for (int width : {8, 40, 2048})
        for (int perLine : {1, 3, 16}) {
            const DotGrid grid = GridText::random(unsigned(width * 100 + perLine));
            std::string text;
            MakeHexText(text, grid, width, ".DB", perLine);
            EXPECT_EQ(assemble(text + "\r\n"), patternBytes(grid, width)) << width << " / " << perLine;
        }
}
