// The text dialog's list of installed fonts: the X11 bitmap fonts must be
// read for their cells, which the first listing of a run did on the
// window's thread. Timed against listing the X11 folders' file names only,
// in the same run: reading every font file for its cell, the same with the
// cells taken from a written cache (a later run), and fontconfig's list of
// the outline faces.
#include "BenchTiming.h"
#include "support/TempDir.h"
#include "text/BitmapCellCache.h"
#include "text/BitmapFontFiles.h"
#include "text/InstalledFonts.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::size_t listedWith(BitmapCellCache& cache, const std::vector<std::string>& files)
{
    std::size_t listed = 0;
    for (const std::string& file : files)
        listed += InstalledFonts::bitmap(file, cache.rows(file, InstalledFonts::cellRowsOf)).has_value();
    return listed;
}

} // namespace

int main()
{
    const std::vector<std::string> files = BitmapFontFiles::list();
    std::size_t sink = 0;
    const double names = BenchTiming::bestSeconds(50, [&] { sink += BitmapFontFiles::list().size(); });
    std::size_t listed = 0;
    const double everyFile = BenchTiming::bestSeconds(5, [&] {
        BitmapCellCache none;
        listed = listedWith(none, BitmapFontFiles::list());
    });
    TempDir dir;
    const std::string cacheFile = dir.file("cells.txt");
    {
        BitmapCellCache first;
        listedWith(first, files);
        first.write(cacheFile);
    }
    const double cached = BenchTiming::bestSeconds(20, [&] {
        BitmapCellCache cache = BitmapCellCache::read(cacheFile);
        sink += listedWith(cache, BitmapFontFiles::list());
    });
    const double outline = BenchTiming::bestSeconds(5, [&] { sink += InstalledFonts::outline().size(); });
    std::printf("X11 font files: %zu, listed (cell of at most 16 rows): %zu\n", files.size(), listed);
    std::printf("file names only (baseline):      %9.3f ms\n", names * 1e3);
    std::printf("every font file read for its cell: %9.3f ms  %8.1fx\n", everyFile * 1e3, everyFile / names);
    std::printf("cells from the cache:             %9.3f ms  %8.1fx\n", cached * 1e3, cached / names);
    std::printf("outline faces (fontconfig):       %9.3f ms  %8.1fx\n", outline * 1e3, outline / names);
    return sink == 0;
}
