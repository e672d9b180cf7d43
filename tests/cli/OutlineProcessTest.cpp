// Runs the built tavix-export with outline fonts: --font as a file or a
// family name, and --size.
#include "support/OutlineFonts.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs the exporter as a child process and judges it by its exit code, standard output and
// standard error. Each test has its own temporary directory, into which it writes any small input
// files before a run names them by relative path. Drawing is checked by comparing whole binary
// outputs of two runs, so no expected glyph shapes are stored here. Refusals are checked by exit
// code, by pieces of the message and by an empty standard output.
class OutlineProcess : public testing::Test {
protected:
    Process::Result run(std::vector<std::string> arguments)
    {
        // The program's path has to come first in the list; the insert changes only this call's
        // copy of the arguments.
        arguments.insert(arguments.begin(), TAVIX_EXPORT);
        return Process::run(dir_, arguments);
    }

    // Binary mode keeps "\r\n" as written. The stream is a temporary, so the file is closed by the
    // end of the statement, before a later run opens it.
    void write(const char* name, const std::string& bytes) { std::ofstream(dir_.file(name), std::ios::binary) << bytes; }

    TempDir dir_;
};

std::string fileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(OutlineProcess, AFamilyNameDrawsWhatItsFileDraws)
{
    const auto byFile = run({"--text", "Tavix ようこそ", "--font", OutlineFonts::IpaGothic, "--size", "12", "--syntax", "bin"});
    ASSERT_EQ(byFile.exitCode, 0) << byFile.err;
    // 16 rows of at least one byte, some dots lit.
    ASSERT_GE(byFile.out.size(), 16u);
    // Two blank pictures would also compare equal below, so the reference output must first prove
    // to have a lit dot.
    EXPECT_NE(byFile.out.find_first_not_of('\0'), std::string::npos);
    // The second spelling differs in case and by a space, the third is the Japanese name; all
    // three must give the file's exact bytes.
    for (const char* name : {"IPAGothic", "ipa gothic", "IPAゴシック"}) {
        const auto byName = run({"--text", "Tavix ようこそ", "--font", name, "--size", "12", "--syntax", "bin"});
        EXPECT_EQ(byName.exitCode, 0) << name << ": " << byName.err;
        EXPECT_EQ(byName.out, byFile.out) << name;
    }
    // Without --size, 16 pixels; another size draws other dots.
    const auto plain = run({"--text", "Tavix", "--font", "IPAGothic", "--syntax", "bin"});
    const auto sixteen = run({"--text", "Tavix", "--font", "IPAGothic", "--size", "16", "--syntax", "bin"});
    EXPECT_EQ(plain.out, sixteen.out);
    EXPECT_NE(plain.out, run({"--text", "Tavix", "--font", "IPAGothic", "--size", "15", "--syntax", "bin"}).out);
}

TEST_F(OutlineProcess, BadSizesNamesAndFilesHaveTheirExitCodes)
{
    const std::string ipa = fileBytes(OutlineFonts::IpaGothic);
    // The first 4096 bytes keep the start of a real font, so the refusal is about a table, while
    // words.ttf already fails on its sfnt version.
    write("cut.ttf", ipa.substr(0, 4096));
    write("words.ttf", "no font in here\n");
    write("p.led", "Tavix\r\n");
    // Exit code 2 goes with bad options and unknown family names, 3 with a file that is there but
    // is no readable font, and 1 with an absent file.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::vector<std::string> said;
    } cases[] = {
        {{"--text", "A", "--font", "IPAGothic", "--size", "5"}, 2, {"--size must be a whole number from 6 to 16"}},
        {{"--text", "A", "--font", "IPAGothic", "--size", "17"}, 2, {"--size must be"}},
        {{"--text", "A", "--size", "twelve"}, 2, {"--size must be"}},
        {{"--size", "12", "p.led"}, 2, {"--size needs --text"}},
        {{"--text", "A", "--font", "IPA Gothik"}, 2,
         {"\"IPA Gothik\" という名前のフォントはありません", "近い名前: IPAGothic"}},
        // fontconfig would give another font for it.
        {{"--text", "A", "--font", "No Such Font Anywhere"}, 2, {"\"No Such Font Anywhere\" という名前"}},
        {{"--text", "A", "--font", "cut.ttf"}, 3, {"cut.ttf はアウトラインフォントとして読めません", "表 '"}},
        {{"--text", "A", "--font", "words.ttf"}, 3, {"words.ttf", "sfnt version"}},
        {{"--text", "A", "--font", "absent.ttf"}, 1, {"absent.ttf"}},
    };
    for (const auto& c : cases) {
        const auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.said.front() << ": " << result.err;
        // Every piece must occur somewhere in standard error. The first one also labels failures,
        // so a case needs at least one.
        for (const std::string& said : c.said)
            EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << c.said.front();
    }
}

TEST_F(OutlineProcess, DotsPastTheSixteenRowsAreCutWithTheWarning)
{
    // At 16 pixels IPAGothic's cell takes all 16 rows; the hooks of "j"
    // and "y" reach a row below them.
    const auto cut = run({"--text", "jy", "--font", "IPAGothic", "--syntax", "bin"});
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_NE(cut.err.find("dots fall outside the 16 rows"), std::string::npos) << cut.err;
    // The same text at 12 pixels fits the rows, so here standard error must be entirely empty, not
    // just free of this warning.
    const auto whole = run({"--text", "jy", "--font", "IPAGothic", "--size", "12", "--syntax", "bin"});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(whole.err, "");
}

TEST_F(OutlineProcess, SizesUpToEightTakeTwoLines)
{
    // Two lines of 8 pixels fill the 16 rows exactly; two of 9 would need 18, which is refused
    // with exit code 2 and no output.
    const auto two = run({"--text", "LED\nsign", "--font", "IPAGothic", "--size", "8", "--syntax", "bin"});
    EXPECT_EQ(two.exitCode, 0) << two.err;
    const auto tall = run({"--text", "LED\nsign", "--font", "IPAGothic", "--size", "9", "--syntax", "bin"});
    EXPECT_EQ(tall.exitCode, 2);
    EXPECT_EQ(tall.out, "");
}

} // namespace
