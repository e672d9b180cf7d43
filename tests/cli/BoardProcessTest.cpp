// Runs the built tavix-export with --board and --firmware.
#include "output/PatternFile.h"
#include "support/GridText.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh fixture and so a folder of its own, in which the pattern is saved and the
// exporter run.
class BoardProcess : public testing::Test {
protected:
    Process::Result run(std::vector<std::string> arguments)
    {
        // The program goes in front as the first word; the list is taken by value, so the caller's
        // stays as it was.
        arguments.insert(arguments.begin(), TAVIX_EXPORT);
        return Process::run(dir_, arguments);
    }

    // Lit: x = 0 and x = 9 on row 0, x = 7 on row 8, x = 15 on row 15.
    std::string savePattern(int width)
    {
        DotGrid grid;
        // Rows count from 1 here, and the blank between the groups of eight is no column: the
        // second X is the tenth dot, x = 9.
        GridText::setRow(grid, 1, "X....... .X......");
        GridText::setRow(grid, 9, ".......X ........");
        GridText::setRow(grid, 16, "........ .......X");
        SavePatternFile(dir_.file("p.led"), grid, width, "2026/12/17");
        return "p.led";
    }

    TempDir dir_;
};

// Zero bytes except at the given indices, so a comparison also catches a bit lit in the wrong
// place.
std::string bytesWith(std::size_t size, std::initializer_list<std::pair<std::size_t, char>> set)
{
    std::string bytes(size, '\0');
    for (const auto& [index, value] : set)
        bytes[index] = value;
    return bytes;
}

} // namespace

TEST_F(BoardProcess, BoardBytesComeInShiftOrderPerDigitRegister)
{
    // Worked by hand: [chain x 16 + (digit - 1) x 2 + module].
    const Process::Result fc16 = run({"--board", "max7219-fc16:2", "--syntax", "bin", savePattern(16)});
    EXPECT_EQ(fc16.exitCode, 0) << fc16.err;
    // The digit is a row here and the bit a column: x = 9 on row 0 is module 1, digit 1, index 1,
    // bit 0x40; x = 15 on row 15 is 16 + 7 x 2 + 1 = 31, bit 0x01.
    EXPECT_EQ(fc16.out, bytesWith(32, {{0, char(0x80)}, {1, 0x40}, {16, 0x01}, {31, 0x01}}));
    EXPECT_EQ(fc16.err, "");
    const Process::Result generic = run({"--board", "max7219-generic:2", "--syntax", "bin", "p.led"});
    // Here the digit is a column counted from the right and the bit a row: x = 9 on row 0 is
    // module 1, digit 7, so 6 x 2 + 1 = 13, bit 0x80.
    EXPECT_EQ(generic.out, bytesWith(32, {{14, char(0x80)}, {13, char(0x80)}, {16, char(0x80)}, {17, 0x01}}));
}

TEST_F(BoardProcess, PaddingIsNotedOnStandardError)
{
    const Process::Result padded = run({"--board", "max7219-fc16:4", "--syntax", "bin", savePattern(16)});
    EXPECT_EQ(padded.exitCode, 0);
    // Two chains x 8 digits x 4 modules = 64 bytes, the dark columns included.
    EXPECT_EQ(padded.out.size(), 64U);
    EXPECT_NE(padded.err.find("padded with 16 dark columns to 32"), std::string::npos) << padded.err;
    // 16 columns fill two modules exactly, so there is nothing to note.
    const Process::Result whole = run({"--board", "max7219-fc16:2", "--syntax", "c", "p.led"});
    EXPECT_EQ(whole.err, "");
}

TEST_F(BoardProcess, RefusalsAreUsageErrors)
{
    savePattern(16);
    const std::vector<std::vector<std::string>> cases = {
        {"--board", "max7219-fc16:4", "--chain", "first", "p.led"},
        {"--firmware", "max7219-generic:4", "--preset", "max7219", "-o", "fw", "p.led"},
        {"--firmware", "max7219-fc16:4", "p.led"},
        {"--firmware", "max7219-fc16:33", "-o", "fw", "p.led"},
    };
    for (const auto& words : cases) {
        const Process::Result result = run(words);
        // Exit code 2 is for usage errors; a folder that cannot be used gives 1, as tested below.
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(words);
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
    }
    // A fifth name would be something a refused run had left behind.
    EXPECT_EQ(dir_.names().size(), 4U) << "p.led and the three standard streams only";
}

TEST_F(BoardProcess, FirmwareWritesItsFolderAndRewritesOnlyItsOwnFiles)
{
    savePattern(16);
    const Process::Result first = run({"--firmware", "max7219-fc16:4", "-o", "signs/fw", "p.led"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Process::run(dir_, {"ls", "signs/fw"}).out, "Makefile\nREADME.txt\nmain.c\npattern.h\n");
    // A file the exporter did not write, which must survive the second run into the same folder.
    FileBytes::write(dir_.file("signs/fw/notes.txt"), "mine");
    const Process::Result again =
        run({"--text", "Hi", "--firmware", "max7219-generic:2", "--speed", "5", "-o", "signs/fw"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // The second run names another board and speed, so files left over from the first would fail
    // these checks.
    EXPECT_NE(FileBytes::read(dir_.file("signs/fw/main.c")).find("max7219-generic:2"), std::string::npos);
    EXPECT_NE(FileBytes::read(dir_.file("signs/fw/pattern.h")).find("#define TAVIX_SPEED 5 "), std::string::npos);
    EXPECT_EQ(FileBytes::read(dir_.file("signs/fw/notes.txt")), "mine");

    const Process::Result sketch =
        run({"--firmware", "max7219-fc16:1", "--firmware-form", "sketch", "-o", "signs/hello/", "p.led"});
    ASSERT_EQ(sketch.exitCode, 0) << sketch.err;
    // The sketch is named after its folder, even when the path ends in a slash.
    EXPECT_EQ(Process::run(dir_, {"ls", "signs/hello"}).out, "hello.ino\npattern.h\n");
}

TEST_F(BoardProcess, AnUnusableFolderIsAnIoErrorThatNamesItAndChangesNothing)
{
    savePattern(16);
    FileBytes::write(dir_.file("plain"), "text");
    ::mkdir(dir_.file("project").c_str(), 0777);
    FileBytes::write(dir_.file("project/main.c"), "int main(void) { return 0; }\n");
    // A plain file, a folder whose main.c the exporter did not write, and a path that leads
    // through a plain file.
    for (const std::string folder : {"plain", "project", "plain/fw"}) {
        const Process::Result result = run({"--firmware", "max7219-fc16:4", "-o", folder, "p.led"});
        EXPECT_EQ(result.exitCode, 1) << folder;
        // With a start of 0, rfind can match only at the beginning, so the message must open with
        // the program and folder.
        EXPECT_EQ(result.err.rfind("tavix-export: " + folder, 0), 0U) << result.err;
    }
    // A folder that does not exist yet can fail too, here for a sketch with a blank in its name.
    const Process::Result sketch =
        run({"--firmware", "max7219-fc16:4", "--firmware-form", "sketch", "-o", "my sign", "p.led"});
    EXPECT_EQ(sketch.exitCode, 1) << sketch.err;
    // ls exits with 2 when it cannot find a name it was given, which shows that the folder was not
    // made.
    EXPECT_EQ(Process::run(dir_, {"ls", "my sign"}).exitCode, 2) << "nothing was created";
    EXPECT_EQ(FileBytes::read(dir_.file("plain")), "text");
    EXPECT_EQ(Process::run(dir_, {"ls", "project"}).out, "main.c\n");
    EXPECT_EQ(FileBytes::read(dir_.file("project/main.c")), "int main(void) { return 0; }\n");
}
