// Runs the built tavix-export as a process and compares its bytes with the
// editor's generators for the same grid.
#include "DataText.h"
#include "GridText.h"
#include "PatternFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string quoted(const std::string& word)
{
    std::string result = "'";
    for (char ch : word)
        result += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return result + "'";
}

class ExportProcess : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tavix-export-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    ProcessResult run(const std::vector<std::string>& arguments, std::string_view input = {})
    {
        writeFile(dir_ / "stdin", input);
        std::string command = "cd " + quoted(dir_.string()) + " && " + quoted(TAVIX_EXPORT);
        for (const auto& argument : arguments) {
            command += ' ';
            command += quoted(argument);
        }
        command += " < stdin > stdout 2> stderr";
        const int status = std::system(command.c_str());
        ProcessResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(dir_ / "stdout");
        result.err = readFile(dir_ / "stderr");
        return result;
    }

    std::string savePattern(const std::string& name, const DotGrid& grid, int width)
    {
        SavePatternFile((dir_ / name).string(), grid, width, "2026/12/16");
        return name;
    }

    fs::path dir_;
};

DotGrid randomGrid(unsigned seed)
{
    std::mt19937 random(seed);
    DotGrid grid;
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid.setCell(c, r, random() % 3 == 0);
    return grid;
}

struct ExportCase {
    int width;
    bool hex;
    int perLine;
    std::string directive;
};

std::string expectedExport(const DotGrid& grid, const ExportCase& c)
{
    DotGrid visible;
    for (int col = 1; col <= c.width; ++col)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            visible.setCell(col, r, grid.cell(col, r));
    std::string text;
    if (c.hex)
        MakeHexText(text, visible, c.width, c.directive, c.perLine);
    else
        MakeBinaryText(text, visible, c.width, c.directive);
    return text + "\r\n";
}

std::vector<std::string> argumentsFor(const ExportCase& c)
{
    std::vector<std::string> arguments;
    if (c.hex)
        arguments.push_back("--hex");
    if (c.perLine != 1)
        arguments.insert(arguments.end(), {"--per-line", std::to_string(c.perLine)});
    if (c.directive != ".DB")
        arguments.insert(arguments.end(), {"--directive", c.directive});
    return arguments;
}

} // namespace

TEST_F(ExportProcess, OutputEqualsTheEditorsExportByteForByte)
{
    const ExportCase cases[] = {
        {8, false, 1, ".DB"},   {13, false, 1, ".DB"},  {32, true, 1, ".DB"},   {40, true, 3, ".db"},
        {2048, false, 1, ".DB"}, {2048, true, 16, "DB"}, {24, true, 16, ""},    {16, false, 1, " .BYTE "},
        {1024, true, 7, "データ"},
    };
    for (const auto& c : cases) {
        const DotGrid grid = randomGrid(unsigned(c.width * 31 + c.perLine));
        const std::string file = savePattern("p.led", grid, c.width);
        auto arguments = argumentsFor(c);
        arguments.push_back(file);
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, expectedExport(grid, c)) << "width " << c.width << " hex " << c.hex;
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ExportProcess, ReadsStandardInputAndWritesOut)
{
    DotGrid grid = GridText::fromRows({"X....... .......X", ".XXXXXXX X......."});
    savePattern("p.led", grid, 16);
    const ProcessResult result = run({"--hex", "--per-line", "3", "-o", "out.inc", "-"}, readFile(dir_ / "p.led"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(readFile(dir_ / "out.inc"), expectedExport(grid, {16, true, 3, ".DB"}));
}

TEST_F(ExportProcess, WidthComesFromTheLongestDataLine)
{
    const ProcessResult result = run({"-"}, "Tavix\n#X : 99 Y : 16\n1\n0000000000000001\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, 30), "\t.DB\t0b10000000,0b00000000\t;\r\n");
    EXPECT_EQ(result.out.substr(30, 30), "\t.DB\t0b00000000,0b00000001\t;\r\n");
}

TEST_F(ExportProcess, NotAPatternFileExitsThreeAndLeavesOutAlone)
{
    writeFile(dir_ / "bad.led", "tavix\r\n11111111\r\n");
    writeFile(dir_ / "out.inc", "previous");
    const ProcessResult result = run({"-o", "out.inc", "bad.led"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("bad.led"), std::string::npos);
    EXPECT_NE(result.err.find("Tavix形式のファイルではありません"), std::string::npos);
    EXPECT_EQ(readFile(dir_ / "out.inc"), "previous");
    EXPECT_EQ(result.out, "");
}

TEST_F(ExportProcess, IoErrorsExitOneWithTheTableMessage)
{
    savePattern("p.led", GridText::fromRows({"XXXX"}), 8);
    writeFile(dir_ / "out.inc", "previous");
    fs::create_directory(dir_ / "folder");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        std::string path;
    };
    const Case cases[] = {
        {{"missing.led"}, "ファイルが見つかりません.", "missing.led"},
        {{"-o", "folder", "p.led"}, "ファイルへのアクセスが拒否されました.", "folder"},
        {{"-o", "nowhere/out.inc", "p.led"}, "ファイルが見つかりません.", "nowhere/out.inc"},
        {{"folder"}, "ファイルへのアクセスが拒否されました.", "folder"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.path;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.path), std::string::npos) << result.err;
    }
    EXPECT_EQ(readFile(dir_ / "out.inc"), "previous");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

TEST_F(ExportProcess, FullDiskOnStandardOutputIsAnIoError)
{
    savePattern("p.led", DotGrid{}, 2048);
    const std::string command = quoted(TAVIX_EXPORT) + " " + quoted((dir_ / "p.led").string()) + " > /dev/full 2> " +
                                quoted((dir_ / "err").string());
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(readFile(dir_ / "err").find("ディスクがいっぱいです."), std::string::npos);
}

TEST_F(ExportProcess, BadOptionsExitTwoWithTheUsage)
{
    savePattern("p.led", DotGrid{}, 8);
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--per-line", "17", "p.led"}, {"--frobnicate", "p.led"}, {}, {"p.led", "q.led"}}) {
        writeFile(dir_ / "out.inc", "previous");
        auto withOut = arguments;
        withOut.insert(withOut.begin(), {"-o", "out.inc"});
        const ProcessResult result = run(withOut);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find("Usage: tavix-export"), std::string::npos);
        EXPECT_EQ(readFile(dir_ / "out.inc"), "previous");
    }
}

TEST_F(ExportProcess, HelpAndVersionGoToStandardOutput)
{
    const ProcessResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: tavix-export"), std::string::npos);
    const ProcessResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("tavix-export ", 0), 0u);
}
