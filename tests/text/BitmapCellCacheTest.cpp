/*
 * Checks a cache that holds a row count for a font file, from its text form to its copy on disk.
 * An entry fits when the path matches together with a key of size and modification time. The tests
 * start with remembered and parsed entries, go on to lines and headers that are turned down, and
 * end with rows(), which calls the supplied reader when no entry fits. The changed() flag tells a
 * cache that took in a new reading from one that was just loaded.
 */
#include "output/InOutError.h"
#include "support/TempDir.h"
#include "text/BitmapCellCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Key = BitmapCellCache::Key;
using Rows = BitmapCellCache::Rows;

// The line feed is part of the constant, so a test can append entry lines directly.
const std::string Header = "tavix bitmap font cells 1\n";

TEST(BitmapCellCache, TheTextKeepsEachFilesKeyAndRows)
{
    BitmapCellCache cache;
    cache.remember("/fonts/b.pcf.gz", {231007, 1700000000123456789}, 16);
    // Without a row count the entry is still kept, and its third field is written as "-". The time
    // may be negative, here -3.
    cache.remember("/fonts/a b\tc.bdf", {5, -3}, std::nullopt);
    cache.remember("/fonts/line\nfeed.pcf", {1, 1}, 8);
    // Sorted by path; the tab of a path is kept, a path with a line feed
    // cannot be a line and is not kept.
    const std::string expected = Header + "5\t-3\t-\t/fonts/a b\tc.bdf\n" + "231007\t1700000000123456789\t16\t/fonts/b.pcf.gz\n";
    EXPECT_EQ(cache.text(), expected);
    const BitmapCellCache read = BitmapCellCache::parse(expected);
    EXPECT_EQ(read.text(), expected);
    // find() gives a null pointer when nothing fits, so the pointer is asserted before it is
    // dereferenced.
    ASSERT_NE(read.find("/fonts/b.pcf.gz", {231007, 1700000000123456789}), nullptr);
    EXPECT_EQ(*read.find("/fonts/b.pcf.gz", {231007, 1700000000123456789}), Rows(16));
    ASSERT_NE(read.find("/fonts/a b\tc.bdf", {5, -3}), nullptr);
    // An entry with an empty count differs from no entry: the pointer is set and the value it
    // points to is nullopt.
    EXPECT_EQ(*read.find("/fonts/a b\tc.bdf", {5, -3}), Rows());
    EXPECT_FALSE(read.changed());
}

TEST(BitmapCellCache, AnotherKeyIsNoEntry)
{
    // The fields are size 100, time 7, 12 rows and the path; below, one part at a time is altered.
    const BitmapCellCache cache = BitmapCellCache::parse(Header + "100\t7\t12\t/f.pcf\n");
    EXPECT_NE(cache.find("/f.pcf", {100, 7}), nullptr);
    EXPECT_EQ(cache.find("/f.pcf", {101, 7}), nullptr);
    EXPECT_EQ(cache.find("/f.pcf", {100, 8}), nullptr);
    EXPECT_EQ(cache.find("/g.pcf", {100, 7}), nullptr);
}

TEST(BitmapCellCache, LinesThatAreNoEntriesAreLeftOut)
{
    const struct {
        const char* line;
        const char* why;
    } bad[] = {
        {"x\t7\t12\t/f.pcf", "size not a number"},
        {"-1\t7\t12\t/f.pcf", "negative size"},
        {"100\t7x\t12\t/f.pcf", "time not a number"},
        {"100\t7\t-2\t/f.pcf", "negative rows"},
        {"100\t7\t\t/f.pcf", "rows empty"},
        {"100\t7\t12\t", "no path"},
        {"100\t7\t12", "three fields"},
        {"", "empty line"},
    };
    for (const auto& [line, why] : bad) {
        // The good line comes after the bad one, so a size of 1 shows both that the bad line was
        // dropped and that parsing went on past it.
        const BitmapCellCache cache = BitmapCellCache::parse(Header + line + "\n" + "1\t2\t3\t/good.pcf\n");
        EXPECT_EQ(cache.size(), 1u) << why;
        EXPECT_NE(cache.find("/good.pcf", {1, 2}), nullptr) << why;
    }
    // The last line may lack its line feed.
    EXPECT_EQ(BitmapCellCache::parse(Header + "1\t2\t3\t/good.pcf").size(), 1u);
}

TEST(BitmapCellCache, AnotherHeaderGivesAnEmptyCache)
{
    // The entry lines here are well formed, so it is the first line that makes the cache empty.
    for (const std::string_view text : {"", "1\t2\t3\t/f.pcf\n", "tavix bitmap font cells 2\n1\t2\t3\t/f.pcf\n",
                                        "tavix bitmap font cells 1"})
        EXPECT_EQ(BitmapCellCache::parse(text).size(), 0u) << text;
}

TEST(BitmapCellCache, AFileIsReadOnlyWhenItIsNewOrHasChanged)
{
    TempDir dir;
    const std::string font = dir.file("a.pcf");
    FileBytes::write(font, "12345");
    // Records every call of the reader, so its length tells whether an answer came from the cache
    // or from a reading.
    std::vector<std::string> reads;
    const auto readRows = [&](const std::string& path) -> Rows {
        reads.push_back(path);
        return 11;
    };
    BitmapCellCache cache;
    EXPECT_EQ(cache.rows(font, readRows), Rows(11));
    EXPECT_EQ(cache.rows(font, readRows), Rows(11));
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_TRUE(cache.changed());
    // Written and read back, as the next run does.
    const std::string file = dir.file("cache/cells.txt");
    cache.write(file);
    // A separate object has nothing in memory from the first, so a reads count still at 1 proves
    // that the entry came from the written text.
    BitmapCellCache next = BitmapCellCache::read(file);
    EXPECT_EQ(next.rows(font, readRows), Rows(11));
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_FALSE(next.changed());
    // A new modification time is a new file; so is a new size.
    std::filesystem::last_write_time(font, std::filesystem::last_write_time(font) + std::chrono::seconds(1));
    EXPECT_EQ(next.rows(font, readRows), Rows(11));
    EXPECT_EQ(reads.size(), 2u);
    // Going from five bytes to six alters the key even if the file system's clock is too coarse to
    // show a new time.
    FileBytes::write(font, "123456");
    next.rows(font, readRows);
    EXPECT_EQ(reads.size(), 3u);
    EXPECT_TRUE(next.changed());
    // A file that is not there is read (and fails there), never cached.
    next.rows(dir.file("absent.pcf"), readRows);
    // Both calls reach the reader, which takes the count from 3 to 5, although the reader returned
    // 11 the first time.
    next.rows(dir.file("absent.pcf"), readRows);
    EXPECT_EQ(reads.size(), 5u);
}

TEST(BitmapCellCache, AMissingOrUnwritableCacheIsNoFault)
{
    TempDir dir;
    EXPECT_EQ(BitmapCellCache::read(dir.file("absent.txt")).size(), 0u);
    // A folder where the file should be.
    EXPECT_EQ(BitmapCellCache::read(dir.path()).size(), 0u);
    BitmapCellCache cache;
    cache.remember("/f.pcf", {1, 2}, 3);
    // Unlike reading, writing reports its failure, so a caller that can do without the cache has
    // to catch this.
    EXPECT_THROW(cache.write(dir.path()), EInOutError);
}

} // namespace
