/*
 * Runs saving and loading through real files in a temporary folder. A load may replace only the
 * columns within the file's width, and a file that is refused or cannot be opened must leave the
 * grid untouched. Each test therefore fills the grid with random cells and compares it with a copy
 * taken before the load.
 */
#include "output/PatternFile.h"

#include "support/GridText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class PatternFileOnDisk : public testing::Test {
protected:
    TempDir dir;
};

TEST_F(PatternFileOnDisk, SavedPatternReadsBackWithItsColumnsAndWidth)
{
    for (int width : {8, 13, 1024, 2048}) {
        const DotGrid saved = GridText::random(unsigned(width));
        const std::string path = dir.file(std::to_string(width) + "-columns.led");
        SavePatternFile(path, saved, width, "2005/03/14");

        // A different seed from the saved pattern's, so that columns left over from before can be
        // told from loaded ones.
        DotGrid grid = GridText::random(7);
        const DotGrid before = grid;
        EXPECT_EQ(LoadPatternFile(path, grid), (PatternReadResult{PatternReadStatus::Loaded, width}));
        for (int c = 1; c <= DotGrid::Columns; ++c)
            EXPECT_EQ(GridText::column(grid, c), GridText::column(c <= width ? saved : before, c))
                << "width " << width << ", column " << c;
    }
}

TEST_F(PatternFileOnDisk, NotAPatternFileLeavesTheGridAsItWas)
{
    const std::string path = dir.file("notes.txt");
    FileBytes::write(path, "tavix\r\n1111\r\n");
    DotGrid grid = GridText::random(3);
    const DotGrid before = grid;
    EXPECT_EQ(LoadPatternFile(path, grid).status, PatternReadStatus::NotPatternFile);
    EXPECT_EQ(grid, before);
}

TEST_F(PatternFileOnDisk, ReadingWhatCannotBeOpenedRaisesItsCodeAndChangesNothing)
{
    FileBytes::write(dir.file("plain"), "Tavix\r\n");
    // Going below a plain file fails with ENOTDIR, hence the invalid name. A folder exists but
    // cannot be read as a file (EISDIR), which counts as access denied.
    const std::pair<std::string, int> cases[] = {
        {dir.file("missing.led"), InOut::FileNotFound},
        {dir.file("no-folder/missing.led"), InOut::FileNotFound},
        {dir.file("plain/below.led"), InOut::InvalidFileName},
        {dir.path(), InOut::AccessDenied},
        {"", InOut::FileNotFound},
    };
    for (const auto& [path, code] : cases) {
        DotGrid grid = GridText::random(5);
        const DotGrid before = grid;
        try {
            LoadPatternFile(path, grid);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.code(), code) << path;
        }
        // Placed after the catch so that it checks the grid once the error has passed through.
        EXPECT_EQ(grid, before) << path;
    }
}

} // namespace
