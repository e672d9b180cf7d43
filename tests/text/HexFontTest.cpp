/*
 * Checks a font object that opens its file only when a glyph or a load is asked for, and then
 * keeps an index of it. A failed read raises an error and leaves the font unindexed, so a later
 * call can try again. The cases cover fixture fonts, missing and empty files, a file past the size
 * bound, and pipes, with and without reading held to regular files. The last test covers the cache
 * that hands out the same font object for the same path.
 */
#include "output/InOutError.h"
#include "output/WholeFile.h"
#include "support/FixtureFonts.h"
#include "support/TempDir.h"
#include "text/FontBytes.h"
#include "text/FontCache.h"
#include "text/FontError.h"
#include "text/HexFont.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(HexFont, ReadsNothingUntilAGlyphIsAskedFor)
{
    HexFont font(FixtureFonts::path("glyphs.hex"));
    EXPECT_FALSE(font.indexed());
    ASSERT_TRUE(font.glyph(0x3042));
    EXPECT_TRUE(font.indexed());
    EXPECT_EQ(font.hexGlyph(0x3042)->rows[0], 0x8001);
    EXPECT_EQ(font.hexGlyph(0x49)->rows[4], 0x7C);
    EXPECT_FALSE(font.glyph(0xFFFD));

    // Constructing a font on a path that does not exist raises nothing; the error waits for the
    // first read.
    HexFont absent("/nonexistent/font.hex");
    EXPECT_FALSE(absent.indexed());
}

TEST(HexFont, AMalformedLineIsReportedWithItsNumberAndTheFile)
{
    const std::string path = FixtureFonts::path("broken.hex");
    HexFont font(path);
    try {
        font.glyph(0x41);
        ADD_FAILURE() << "the broken font was read";
    } catch (const EFontError& error) {
        EXPECT_EQ(error.kind(), EFontError::Kind::MalformedLine);
        // Lines count from 1, so this is the fourth line of the fixture.
        EXPECT_EQ(error.lineNumber(), 4);
        EXPECT_EQ(error.message().rfind(path + " の 4 行目", 0), 0u) << error.message();
    }
    // The failed read must not leave a half-built index behind that would make the font look
    // loaded.
    EXPECT_FALSE(font.indexed());
}

TEST(HexFont, FilesThatCannotBeReadRaiseTheIoErrorAndAreTriedAgain)
{
    TempDir dir;
    // The second path is the temporary directory itself: a folder is reported as denied access,
    // not as a missing file.
    const struct {
        std::string path;
        int code;
    } cases[] = {{dir.file("none.hex"), InOut::FileNotFound},
                 {dir.path(), InOut::AccessDenied},
                 {dir.file("no-folder/font.hex"), InOut::FileNotFound}};
    for (const auto& c : cases) {
        HexFont font(c.path);
        try {
            font.load();
            ADD_FAILURE() << c.path;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
        }
    }

    HexFont later(dir.file("later.hex"));
    // The same object is asked twice. The first failure must not be remembered, or the glyph would
    // still be missing once the file has been written.
    EXPECT_THROW(later.glyph(0x41), EInOutError);
    FileBytes::write(dir.file("later.hex"), FileBytes::read(FixtureFonts::path("glyphs.hex")));
    EXPECT_EQ(later.hexGlyph(0x41)->rows[4], 0x18);
}

TEST(HexFont, AFontWithoutGlyphsIsRefusedAndFilesThatSayZeroBytesAreRead)
{
    TempDir dir;
    FileBytes::write(dir.file("empty.hex"), "");
    FileBytes::write(dir.file("blank.hex"), "\n");
    const struct {
        std::string path;
        EFontError::Kind kind;
        long line;
    } cases[] = {{dir.file("empty.hex"), EFontError::Kind::Empty, 0},
                 {"/dev/null", EFontError::Kind::Empty, 0},
                 {dir.file("blank.hex"), EFontError::Kind::MalformedLine, 1},
                 // Its size reads 0, but it holds lines of text.
                 {"/proc/self/status", EFontError::Kind::MalformedLine, 1}};
    for (const auto& c : cases) {
        HexFont font(c.path);
        try {
            font.load();
            ADD_FAILURE() << c.path << " was taken for a font";
        } catch (const EFontError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.path << ": " << error.message();
            EXPECT_EQ(error.lineNumber(), c.line) << c.path;
            EXPECT_EQ(error.message().rfind(c.path, 0), 0u) << error.message();
        }
        EXPECT_FALSE(font.indexed()) << c.path;
    }
}

TEST(HexFont, ARegularFileHasThePipesSizeBoundCheckedBeforeItIsRead)
{
    TempDir dir;
    const std::string path = dir.file("sparse.hex");
    // A hole: the file takes no room on the disk, but says its size.
    FileBytes::write(path, "");
    // One byte past MaxBytes is the smallest size that has to be refused.
    ASSERT_EQ(::truncate(path.c_str(), off_t(FontBytes::MaxBytes) + 1), 0);
    HexFont font(path);
    EXPECT_THROW(font.load(), EInputTooLarge);
    EXPECT_FALSE(font.indexed());
}

TEST(HexFont, APipeIsReadToItsEnd)
{
    TempDir dir;
    const std::string fifo = dir.file("font.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes = FileBytes::read(FixtureFonts::path("glyphs.hex"));
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own
    // thread while hexGlyph reads on this one.
    std::thread writer([&] { FileBytes::write(fifo, bytes); });
    HexFont font(fifo);
    const auto glyph = font.hexGlyph(0x1F600);
    // Join before any ASSERT: a failed one returns from the test, and destroying a thread that is
    // still joinable ends the whole program.
    writer.join();
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->width, 16);
    EXPECT_EQ(glyph->rows[1], 0x5555);
}

TEST(HexFont, ReadingRegularFilesOnlyRefusesAPipeAtOnce)
{
    TempDir dir;
    const std::string fifo = dir.file("font.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer ever opens the pipe: a blocking open would wait for ever.
    HexFont font(fifo, FileSource::Kinds::RegularOnly);
    EXPECT_THROW(font.load(), EInOutError);
    EXPECT_FALSE(font.indexed());
    // The cache hands its own setting on to the fonts it makes, so the same pipe is refused
    // through it too.
    FontCache editorFonts(FileSource::Kinds::RegularOnly);
    EXPECT_THROW(editorFonts.font(fifo).load(), EInOutError);
}

TEST(FontCache, GivesEachFileOneFontForTheRun)
{
    FontCache cache;
    Font& first = cache.font(FixtureFonts::path("glyphs.hex"));
    first.load();
    Font& again = cache.font(FixtureFonts::path("glyphs.hex"));
    // Addresses are compared, since two equal but separate fonts would each read the file.
    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(again.glyph(0x41));
    // Not read until asked: the broken font raises only then.
    Font& other = cache.font(FixtureFonts::path("broken.hex"));
    EXPECT_NE(&first, &other);
    EXPECT_THROW(other.load(), EFontError);
}

} // namespace
