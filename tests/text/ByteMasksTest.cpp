/*
 * Tests the search for given bytes in a 64-byte block, where bit i of the result stands for byte
 * i. A slow loop supplies the expected masks, and both the Words functions and the ones called
 * directly on ByteMasks are held to them. The last test covers blocks taken near the end of a
 * text.
 */
#include "text/ByteMasks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The bits of the block's bytes that are one of the bytes, byte by byte.
std::uint64_t expectedBits(const std::string& block, const std::vector<char>& bytes)
{
    // A block must not exceed 64 bytes, or the shift below would be undefined.
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < block.size(); ++i)
        for (const char byte : bytes)
            if (block[i] == byte)
                bits |= std::uint64_t{1} << i;
    return bits;
}

// Blocks of bytes near the ones looked for (one bit off, a borrow away,
// the top bit set) and of random bytes, with the wanted bytes at every
// position and at random positions.
std::vector<std::string> blocks()
{
    std::vector<std::string> found;
    // The explicit length keeps the zero byte and what follows it.
    const std::string near = std::string("\x0B\x08\x8A\x09\xFF\x00\x80\x2A\x0A\x1A\x44\x45\xC5\x20\xA0", 15);
    std::string base;
    for (std::size_t i = 0; i < ByteMasks::BlockBytes; ++i)
        base += near[i % near.size()];
    found.push_back(base);
    // Three wanted bytes at 64 places give 192 blocks besides the base.
    for (std::size_t at = 0; at < ByteMasks::BlockBytes; ++at)
        for (const char wanted : {'\n', 'E', ' '}) {
            std::string block = base;
            block[at] = wanted;
            found.push_back(block);
        }
    std::mt19937 random(7);
    for (int k = 0; k < 2000; ++k) {
        std::string block(ByteMasks::BlockBytes, '\0');
        for (char& byte : block)
            byte = char(random() % 4 == 0 ? "\nE S\t"[random() % 5] : random() % 256);
        found.push_back(block);
    }
    return found;
}

TEST(ByteMasks, EachWayFindsExactlyTheBytesLookedFor)
{
    const std::array<char, 4> marks = {'E', 'S', ' ', '\t'};
    for (const std::string& block : blocks()) {
        const std::uint64_t feeds = expectedBits(block, {'\n'});
        const std::uint64_t marked = expectedBits(block, {'E', 'S', ' ', '\t'});
        EXPECT_EQ(ByteMasks::Words::equalAny(block.data(), std::array<char, 1>{'\n'}), feeds);
        EXPECT_EQ(ByteMasks::Words::equalAny(block.data(), marks), marked);
        EXPECT_EQ(ByteMasks::equal(block.data(), '\n'), feeds);
        EXPECT_EQ(ByteMasks::equalAny(block.data(), marks), marked);
        // The low 32 bits stand for the first 32 bytes. The patterned blocks have line feeds at 8
        // and 23, of which one change can remove just one, so the false answers come from random
        // blocks.
        EXPECT_EQ(ByteMasks::Words::contains<32>(block.data(), '\n'), (feeds & 0xFFFFFFFFu) != 0);
        EXPECT_EQ(ByteMasks::Words::contains<64>(block.data(), '\n'), feeds != 0);
        EXPECT_EQ(ByteMasks::contains<32>(block.data(), '\n'), (feeds & 0xFFFFFFFFu) != 0);
        EXPECT_EQ(ByteMasks::contains<64>(block.data(), '\n'), feeds != 0);
    }
}

TEST(ByteMasks, ABlockAtTheEndReadsZerosPastIt)
{
    // This makes 78 bytes, so starts 0 and 6 have a full block left, while 40, 75 and 77 leave 38,
    // 3 and 1 bytes.
    const std::string bytes = "ab\ncd\n" + std::string(70, 'x') + "\nE";
    for (const std::size_t at : {std::size_t(0), std::size_t(6), std::size_t(40), std::size_t(75), bytes.size() - 1}) {
        const ByteMasks::Block block(bytes, at);
        const std::string rest = bytes.substr(at, ByteMasks::BlockBytes);
        // A full block is handled apart because shifting by 64 is undefined; with 3 bytes left the
        // mask is 8 - 1 = 7.
        EXPECT_EQ(block.present(), rest.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << rest.size()) - 1) << at;
        EXPECT_EQ(std::string(block.data(), rest.size()), rest) << at;
        // Zeros within the text are masked off, leaving the places past its end, which must all
        // read as zero.
        EXPECT_EQ(ByteMasks::equal(block.data(), '\0') & ~block.present(), ~block.present()) << at;
        EXPECT_EQ(ByteMasks::equal(block.data(), '\n') & block.present(), expectedBits(rest, {'\n'})) << at;
    }
}

} // namespace
