/*
 * Builds a small folder tree to check which files are taken as bitmap fonts and in what order,
 * then looks for two known fonts in the default listing.
 */
#include "support/TempDir.h"
#include "text/BitmapFontFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

TEST(BitmapFontFiles, TheFontFilesOfEachFolderAreListedInOrder)
{
    TempDir root;
    for (const char* folder : {"misc", "75dpi", "empty"})
        ::mkdir(root.file(folder).c_str(), 0755);
    // Left out are fonts.dir and the .bz2 file for their endings, and top.pcf.gz for lying
    // directly in the root.
    for (const char* file : {"misc/b.pcf.gz", "misc/a.bdf", "misc/fonts.dir", "misc/c.pcf", "misc/d.pcf.bz2",
                             "75dpi/z.pcf.gz", "top.pcf.gz"})
        std::ofstream(root.file(file)) << "x";
    ::mkdir(root.file("misc/sub.pcf").c_str(), 0755);
    // The order is by whole path, so 75dpi precedes misc; sub.pcf is a folder and is missing.
    EXPECT_EQ(BitmapFontFiles::list(root.path()),
              (std::vector<std::string>{root.file("75dpi/z.pcf.gz"), root.file("misc/a.bdf"),
                                        root.file("misc/b.pcf.gz"), root.file("misc/c.pcf")}));
    EXPECT_TRUE(BitmapFontFiles::list(root.file("absent")).empty());
}

TEST(BitmapFontFiles, TheInstalledShinonomeFontsAreFound)
{
    // Needs these fonts installed on the machine.
    const auto files = BitmapFontFiles::list();
    for (const char* name : {"/usr/share/fonts/X11/misc/shnmk16b.pcf.gz", "/usr/share/fonts/X11/misc/shnm8x16r.pcf.gz"})
        EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
}

} // namespace
