// Runs the built tavix-export as a process and compares its bytes with the
// editor's text-file export of the same grid.
#include "output/ExportText.h"
#include "support/GridText.h"
#include "output/PatternFile.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <vector>

namespace {

using Process::quoted;

// GoogleTest builds a new fixture object for each test, so tests don't see one another's files.
// The program runs with dir_ as its folder, which is why arguments can be bare names such as
// "p.led" while the test itself reaches the same file through dir_.file().
class ExportProcess : public testing::Test {
protected:
    Process::Result run(const std::vector<std::string>& arguments, std::string_view input = {})
    {
        std::vector<std::string> words{TAVIX_EXPORT};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return Process::run(dir_, words, input);
    }

    // Returns the bare name rather than the full path, so the result can go straight into an
    // argument list for run().
    std::string savePattern(const std::string& name, const DotGrid& grid, int width)
    {
        SavePatternFile(dir_.file(name), grid, width, "2026/12/16");
        return name;
    }

    TempDir dir_;
};

struct ExportCase {
    int width;
    bool hex;
    int perLine;
    std::string directive;
};

// Builds the reference text by calling the same makeText as the editor. Cells right of c.width are
// dropped first, because a saved pattern carries just the first c.width columns and the exporter
// can't know of dots beyond them. Columns and rows count from 1.
std::string expectedExport(const DotGrid& grid, const ExportCase& c)
{
    DotGrid visible;
    for (int col = 1; col <= c.width; ++col)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            visible.setCell(col, r, grid.cell(col, r));
    Export::Settings settings;
    settings.notation = c.hex ? Export::Notation::Hex : Export::Notation::Binary;
    settings.valuesPerLine = c.perLine;
    settings.directive = c.directive;
    return Export::makeText(visible, c.width, settings, Export::Destination::File);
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
    // Width 13 doesn't fill its last byte, and 40 columns at three values per line leave a shorter
    // last line of two values. The directives cover an empty word, surrounding blanks and
    // multi-byte text, which must reach the output unchanged.
    const ExportCase cases[] = {
        {8, false, 1, ".DB"},   {13, false, 1, ".DB"},  {32, true, 1, ".DB"},   {40, true, 3, ".db"},
        {2048, false, 1, ".DB"}, {2048, true, 16, "DB"}, {24, true, 16, ""},    {16, false, 1, " .BYTE "},
        {1024, true, 7, "データ"},
    };
    for (const auto& c : cases) {
        // The seed comes from the case itself, so a failure can be repeated: width 13 with one
        // value per line gives 13 * 31 + 1 = 404.
        const DotGrid grid = GridText::random(unsigned(c.width * 31 + c.perLine), 3);
        const std::string file = savePattern("p.led", grid, c.width);
        auto arguments = argumentsFor(c);
        arguments.push_back(file);
        const Process::Result result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, expectedExport(grid, c)) << "width " << c.width << " hex " << c.hex;
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ExportProcess, ReadsStandardInputAndWritesOut)
{
    DotGrid grid = GridText::fromRows({"X....... .......X", ".XXXXXXX X......."});
    savePattern("p.led", grid, 16);
    const Process::Result result = run({"--hex", "--per-line", "3", "-o", "out.inc", "-"}, FileBytes::read(dir_.file("p.led")));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(FileBytes::read(dir_.file("out.inc")), expectedExport(grid, {16, true, 3, ".DB"}));
}

TEST_F(ExportProcess, WidthComesFromTheLongestDataLine)
{
    // The header claims 99 columns, yet the longest row has 16 digits, so 16 is the width that
    // counts. The short row "1" is filled up with unlit dots to the right. Bare LF line ends and a
    // missing #END are accepted too.
    const Process::Result result = run({"-"}, "Tavix\n#X : 99 Y : 16\n1\n0000000000000001\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // A line with two binary values is 30 bytes long: 5 for the tabs and .DB, 10 + 1 + 10 for the
    // values and comma, 2 for the tab and semicolon, 2 for CR LF. The second row therefore starts
    // at offset 30.
    EXPECT_EQ(result.out.substr(0, 30), "\t.DB\t0b10000000,0b00000000\t;\r\n");
    EXPECT_EQ(result.out.substr(30, 30), "\t.DB\t0b00000000,0b00000001\t;\r\n");
}

TEST_F(ExportProcess, NotAPatternFileExitsThreeAndLeavesOutAlone)
{
    // The heading is in lower case, where the accepted input above has "Tavix".
    FileBytes::write(dir_.file("bad.led"), "tavix\r\n11111111\r\n");
    FileBytes::write(dir_.file("out.inc"), "previous");
    const Process::Result result = run({"-o", "out.inc", "bad.led"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("bad.led"), std::string::npos);
    EXPECT_NE(result.err.find("Tavix形式のファイルではありません"), std::string::npos);
    // The old content survives only if the target isn't truncated before the input has been read
    // and accepted.
    EXPECT_EQ(FileBytes::read(dir_.file("out.inc")), "previous");
    EXPECT_EQ(result.out, "");
}

TEST_F(ExportProcess, IoErrorsExitOneWithTheTableMessage)
{
    savePattern("p.led", GridText::fromRows({"XXXX"}), 8);
    FileBytes::write(dir_.file("out.inc"), "previous");
    ASSERT_EQ(::mkdir(dir_.file("folder").c_str(), 0755), 0);
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        std::string path;
    };
    // A target in a folder that doesn't exist gets the same message as a missing input, since
    // opening either one fails with ENOENT. The path in the message tells the two apart.
    const Case cases[] = {
        {{"missing.led"}, "ファイルが見つかりません.", "missing.led"},
        {{"-o", "folder", "p.led"}, "ファイルではなくフォルダーです.", "folder"},
        {{"-o", "nowhere/out.inc", "p.led"}, "ファイルが見つかりません.", "nowhere/out.inc"},
        {{"folder"}, "ファイルではなくフォルダーです.", "folder"},
    };
    for (const auto& c : cases) {
        const Process::Result result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.path;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.path), std::string::npos) << result.err;
    }
    EXPECT_EQ(FileBytes::read(dir_.file("out.inc")), "previous");
    struct stat folder {};
    // A refused target has to stay a directory and not be replaced by a file.
    EXPECT_EQ(::stat(dir_.file("folder").c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
}

TEST_F(ExportProcess, FullDiskOnStandardOutputIsAnIoError)
{
    // At 2048 columns a row holds 256 values and takes 2824 bytes, so the 16 rows make about 45 KB
    // of output.
    savePattern("p.led", DotGrid{}, 2048);
    // Writes to /dev/full fail with ENOSPC. The shell supplies the redirection, and it runs in the
    // test's own working folder, so files are named by full path here.
    const std::string command = quoted(TAVIX_EXPORT) + " " + quoted(dir_.file("p.led")) + " > /dev/full 2> " +
                                quoted(dir_.file("err"));
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(FileBytes::read(dir_.file("err")).find("ディスクがいっぱいです."), std::string::npos);
}

TEST_F(ExportProcess, BadOptionsExitTwoWithTheUsage)
{
    savePattern("p.led", DotGrid{}, 8);
    // The empty list leaves just -o out.inc, an export without an input. The two --directive cases
    // hold control characters: one would start a second statement in the output, the other holds
    // an escape sequence.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--per-line", "17", "p.led"}, {"--frobnicate", "p.led"}, {}, {"p.led", "q.led"},
             {"--directive", ".DB\r\n\t.DB", "p.led"}, {"--directive=\x1b[2J", "p.led"}}) {
        // Written again in each round, so damage done by one case can't hide behind or spill into
        // another.
        FileBytes::write(dir_.file("out.inc"), "previous");
        auto withOut = arguments;
        withOut.insert(withOut.begin(), {"-o", "out.inc"});
        const Process::Result result = run(withOut);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find("Usage: tavix-export"), std::string::npos);
        EXPECT_EQ(FileBytes::read(dir_.file("out.inc")), "previous");
    }
}

TEST_F(ExportProcess, HelpAndVersionGoToStandardOutput)
{
    for (const char* word : {"--help", "-h"}) {
        const Process::Result help = run({word});
        EXPECT_EQ(help.exitCode, 0) << word;
        EXPECT_NE(help.out.find("Usage: tavix-export"), std::string::npos) << word;
        EXPECT_EQ(help.err, "") << word;
    }
    const Process::Result version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(version.out.rfind("tavix-export ", 0), 0u);
}

// Endless input that is no pattern file ends at once; `timeout` turns a
// reader that reads on into exit 124 instead of a hung test.
TEST_F(ExportProcess, EndlessInputThatIsNoPatternExitsThreeAtOnce)
{
    // These strings go into the command unquoted, because the shell has to see the `<` as a
    // redirection.
    for (const std::string input : {"/dev/zero", "- < /dev/zero", "- < /dev/urandom"}) {
        const std::string command = "timeout 5 " + quoted(TAVIX_EXPORT) + " " + input + " > /dev/null 2> " +
                                    quoted(dir_.file("err"));
        const int status = std::system(command.c_str());
        // WEXITSTATUS has a meaning only after a normal exit, so this is asserted first.
        ASSERT_TRUE(WIFEXITED(status)) << input;
        EXPECT_EQ(WEXITSTATUS(status), 3) << input;
        EXPECT_NE(FileBytes::read(dir_.file("err")).find("Tavix形式のファイルではありません"), std::string::npos);
    }
}

// Inputs read whole (data statements, a picture on standard input) stop at
// their bound instead of filling the memory.
TEST_F(ExportProcess, EndlessWholeInputsStopAtTheirBoundWithExitThree)
{
    // Covers data from a named path, data from standard input and a picture from standard input.
    // Reaching the bound counts as bad content, exit 3, and not as an I/O error, exit 1.
    for (const std::string input : {"--from-data /dev/zero", "--from-data - < /dev/zero", "--image - < /dev/zero"}) {
        const std::string command = "timeout 20 " + quoted(TAVIX_EXPORT) + " " + input + " > /dev/null 2> " +
                                    quoted(dir_.file("err"));
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << input;
        EXPECT_EQ(WEXITSTATUS(status), 3) << input;
        EXPECT_NE(FileBytes::read(dir_.file("err")).find("入力が大きすぎます"), std::string::npos)
            << input << ": " << FileBytes::read(dir_.file("err"));
    }
}

namespace {

// Shell script run in the test's folder, bounded by `timeout`; its exit
// status.
int runScript(const std::string& folder, const std::string& script)
{
    // The script may already contain quoted paths; quoting it again makes it one word for `bash
    // -c`. If cd fails, `&&` keeps the script from running in the wrong folder.
    const std::string command = "cd " + quoted(folder) + " && timeout 10 bash -c " + quoted(script);
    const int status = std::system(command.c_str());
    // -1 stands for a shell that didn't exit normally and can't be mistaken for an exit status,
    // which lies between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(ExportProcess, DeviceAndFifoTargetsAreWrittenThroughAndStayNodes)
{
    const DotGrid grid = GridText::fromRows({"X....... .......X"});
    savePattern("p.led", grid, 16);
    const std::string expected = expectedExport(grid, {16, true, 2, ".DB"});
    const std::string exporter = quoted(TAVIX_EXPORT) + " --hex --per-line 2";

    ASSERT_EQ(::mkfifo(dir_.file("fifo").c_str(), 0644), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so cat starts first in the
    // background. The exporter's status is kept in s because wait would overwrite $?, and wait
    // makes sure cat has finished `received` before the test reads it.
    EXPECT_EQ(runScript(dir_.path(), "cat fifo > received & " + exporter + " -o fifo p.led; s=$?; wait; exit $s"), 0);
    EXPECT_EQ(FileBytes::read(dir_.file("received")), expected);

    // On Linux, character device 1,3 is the null device. Creating such a node takes the CAP_MKNOD
    // privilege, and without it the assertion ends the test here.
    ASSERT_EQ(::mknod(dir_.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_EQ(runScript(dir_.path(), exporter + " -o null p.led"), 0);

    // The status of a pipeline is that of its last command, here cat, so the comparison of `piped`
    // is what shows that the export itself worked.
    EXPECT_EQ(runScript(dir_.path(), exporter + " -o /dev/stdout p.led | cat > piped"), 0);
    EXPECT_EQ(FileBytes::read(dir_.file("piped")), expected);

    struct stat info {};
    // lstat looks at the name itself, so neither a regular file nor a symbolic link put in the
    // node's place would pass.
    ASSERT_EQ(::lstat(dir_.file("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat(dir_.file("null").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 3));
}

TEST_F(ExportProcess, SocketTargetIsRefusedWithExitOne)
{
    savePattern("p.led", DotGrid{}, 8);
    // Binding creates the socket node, which stays after python3 ends. Exit 99 marks a node that
    // is gone or was replaced, including the case where python3 failed to create it, and so can't
    // be confused with the expected 1.
    const std::string script = "python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' sock && " +
                               quoted(TAVIX_EXPORT) + " -o sock p.led 2> err; s=$?; test -S sock || exit 99; exit $s";
    EXPECT_EQ(runScript(dir_.path(), script), 1);
    EXPECT_NE(FileBytes::read(dir_.file("err")).find("sock: 通常のファイルではありません."), std::string::npos)
        << FileBytes::read(dir_.file("err"));
}

// The exporter names each cause in words: the editor's table lumps a
// folder and a read-only file system in with access denied and shows other
// causes by number.
TEST_F(ExportProcess, EachInputAndOutputCauseHasItsOwnMessage)
{
    savePattern("p.led", DotGrid{}, 8);
    ASSERT_EQ(::mkdir(dir_.file("folder").c_str(), 0755), 0);
    // The two links point at each other, so opening either one fails with ELOOP.
    ASSERT_EQ(::symlink("loop2", dir_.file("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", dir_.file("loop2").c_str()), 0);
    struct CauseCase {
        std::vector<std::string> words;
        std::string err;
    };
    const std::string exporter = TAVIX_EXPORT;
    // The `sh` cases close descriptor 0 with `<&-` before the exporter starts. The word after the
    // script becomes "$0", which passes the program path without quoting, and exec lets the
    // exporter's own exit status come through.
    const CauseCase cases[] = {
        {{exporter, "folder"}, "tavix-export: folder: ファイルではなくフォルダーです.\n"},
        {{exporter, "--from-data", "folder"}, "tavix-export: folder: ファイルではなくフォルダーです.\n"},
        {{exporter, "-o", "folder", "p.led"}, "tavix-export: folder: ファイルではなくフォルダーです.\n"},
        {{exporter, "loop1"}, "tavix-export: loop1: シンボリックリンクが循環しています.\n"},
        {{exporter, "-o", "loop1", "p.led"}, "tavix-export: loop1: シンボリックリンクが循環しています.\n"},
        {{"sh", "-c", "exec \"$0\" - <&-", exporter}, "tavix-export: (standard input): 閉じられています.\n"},
        {{"sh", "-c", "exec \"$0\" --from-data - <&-", exporter},
         "tavix-export: (standard input): 閉じられています.\n"},
    };
    for (const CauseCase& c : cases) {
        // Calls Process::run directly, since the first word isn't the exporter in every case.
        const Process::Result result = Process::run(dir_, c.words);
        EXPECT_EQ(result.exitCode, 1) << testing::PrintToString(c.words);
        EXPECT_EQ(result.err, c.err) << testing::PrintToString(c.words);
    }
}
