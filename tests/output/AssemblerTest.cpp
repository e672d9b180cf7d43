// The exported text's real reader is an AVR assembler: each export is
// assembled by avra into the EEPROM segment and the bytes it produced are
// compared with the pattern's bytes.
#include "DataText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<int> patternBytes(const DotGrid& grid, int width)
{
    std::vector<int> bytes;
    for (int r = 1; r <= DotGrid::Rows; ++r)
        for (int i = 1; i <= width / 8; ++i)
            bytes.push_back(RowByte(grid, r, i));
    return bytes;
}

DotGrid randomGrid(unsigned seed)
{
    std::mt19937 random(seed);
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, random() % 2 == 0);
    return grid;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Data bytes of an Intel HEX file, in address order.
std::vector<int> intelHexBytes(const std::string& hex)
{
    std::map<long, int> byAddress;
    std::istringstream lines(hex);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 11 || line[0] != ':')
            continue;
        const int count = std::stoi(line.substr(1, 2), nullptr, 16);
        const long address = std::stol(line.substr(3, 4), nullptr, 16);
        const int type = std::stoi(line.substr(7, 2), nullptr, 16);
        if (type != 0)
            continue;
        for (int i = 0; i < count; ++i)
            byAddress[address + i] = std::stoi(line.substr(9 + 2 * i, 2), nullptr, 16);
    }
    std::vector<int> bytes;
    for (const auto& [address, value] : byAddress)
        bytes.push_back(value);
    return bytes;
}

class AssembledExport : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tavix-avra-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<int> assemble(const std::string& exportText)
    {
        const std::string avra = TAVIX_AVRA;
        EXPECT_FALSE(avra.empty()) << "avra is needed for this test";
        const fs::path source = dir_ / "pattern.asm";
        std::ofstream(source, std::ios::binary) << ".ESEG\r\n" << exportText;
        const std::string command = "cd '" + dir_.string() + "' && '" + avra + "' pattern.asm > avra.log 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << readFile(dir_ / "avra.log");
        return intelHexBytes(readFile(dir_ / "pattern.eep.hex"));
    }

    fs::path dir_;
};

} // namespace

TEST_F(AssembledExport, BinaryTextAssemblesToThePatternBytes)
{
    for (int width : {8, 13, 24, 2048}) {
        const DotGrid grid = randomGrid(unsigned(width));
        std::string text;
        MakeBinaryText(text, grid, width, ".DB");
        EXPECT_EQ(assemble(text + "\r\n"), patternBytes(grid, width)) << "width " << width;
    }
}

TEST_F(AssembledExport, HexTextAssemblesToThePatternBytes)
{
    for (int width : {8, 40, 2048})
        for (int perLine : {1, 3, 16}) {
            const DotGrid grid = randomGrid(unsigned(width * 100 + perLine));
            std::string text;
            MakeHexText(text, grid, width, ".DB", perLine);
            EXPECT_EQ(assemble(text + "\r\n"), patternBytes(grid, width)) << width << " / " << perLine;
        }
}
