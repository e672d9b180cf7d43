/*
 * Compares the block scanner with a plain loop over the same text. For every block the scanner
 * fills two 64-bit words, one for line feeds and one for the bytes in Marks, with a bit for each
 * byte. Each way listed for this processor must give the loop's words, and so must the call that
 * names no way.
 */
#include "text/BlockScan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

const std::array<char, 4> Marks = {'E', 'S', ' ', '\t'};

// Bytes that are the ones looked for, bytes one bit or a borrow away from
// them, and bytes with the top bit set.
std::string someBlocks(std::size_t blocks, unsigned seed)
{
    // The length is passed because the list holds a zero byte, which would otherwise end the
    // string early.
    const std::string bytes = std::string("\nES \t\x0B\x0A\x44\x46\x52\x54\x20\x21\x09\x08\x8A\xC5\xD3\xA0\x89\x00\xFF", 22);
    // A fixed seed gives the same text on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::string text(blocks * BlockScan::BlockBytes, '\0');
    for (char& byte : text)
        byte = random() % 3 == 0 ? char(random() % 256) : bytes[random() % bytes.size()];
    return text;
}

TEST(BlockScan, EveryWayTheProcessorRunsFindsTheSameBitsAsAByteByByteLook)
{
    const auto ways = BlockScan::ways();
    ASSERT_EQ(ways.front(), BlockScan::Way::Words);
    const BlockScan scan(Marks);
    for (const std::size_t blocks : {std::size_t(1), std::size_t(3), std::size_t(64)}) {
        const std::string text = someBlocks(blocks, unsigned(blocks));
        std::vector<std::uint64_t> feeds(blocks);
        std::vector<std::uint64_t> marked(blocks);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // With 64-byte blocks, byte 70 is bit 6 of word 1.
            const std::uint64_t bit = std::uint64_t{1} << (i % BlockScan::BlockBytes);
            if (text[i] == '\n')
                feeds[i / BlockScan::BlockBytes] |= bit;
            for (const char mark : Marks)
                if (text[i] == mark)
                    marked[i / BlockScan::BlockBytes] |= bit;
        }
        for (const BlockScan::Way way : ways) {
            // Filled with non-zero values so that a scan that merely ORs its bits in, or skips a
            // block, is noticed.
            std::vector<std::uint64_t> foundFeeds(blocks, 0xDEAD);
            std::vector<std::uint64_t> foundMarked(blocks, 0xBEEF);
            scan.scan(way, text.data(), blocks, foundFeeds.data(), foundMarked.data());
            EXPECT_EQ(foundFeeds, feeds) << "way " << int(way) << ", " << blocks << " blocks";
            EXPECT_EQ(foundMarked, marked) << "way " << int(way) << ", " << blocks << " blocks";
        }
        std::vector<std::uint64_t> bestFeeds(blocks);
        std::vector<std::uint64_t> bestMarked(blocks);
        scan.scan(text.data(), blocks, bestFeeds.data(), bestMarked.data());
        EXPECT_EQ(bestFeeds, feeds);
        EXPECT_EQ(bestMarked, marked);
    }
}

} // namespace
