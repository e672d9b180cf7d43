#include "text/KeywordLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lines of every length from 0 to 70 bytes, each beginning with a keyword's
// bytes, one of them alone, a byte near them or a bitmap row's, so that
// line starts fall on every byte of the 16- and 32-byte vectors.
std::string someLines(unsigned seed)
{
    const std::vector<std::string> beginnings = {"ST", "EN", " ", "\t", "S", "E", "SW", "EO", "E0", "TS",
                                                 "NE", "0", "",  "\r", "\n", "ENDCHAR", "STARTCHAR 41"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < 3000) {
        const std::string& beginning = beginnings[random() % beginnings.size()];
        const std::size_t length = random() % 71;
        std::string line = beginning.substr(0, length);
        line.append(length - line.size(), random() % 2 == 0 ? 'x' : 'E');
        text += line + "\n";
    }
    return text;
}

// Worked byte by byte: the first line that follows a line feed in
// [from, to) and begins with "ST", "EN", a space or a tab.
std::size_t expectedFirst(const std::string& text, std::size_t from, std::size_t to)
{
    for (std::size_t feed = from; feed < to; ++feed) {
        if (text[feed] != '\n')
            continue;
        const std::string pair = text.substr(feed + 1, 2);
        if (pair == "ST" || pair == "EN" || pair[0] == ' ' || pair[0] == '\t')
            return feed + 1;
    }
    return KeywordLines::None;
}

TEST(KeywordLines, EveryWayFindsTheLinesAByteByByteLookFinds)
{
    const auto ways = BlockScan::ways();
    ASSERT_EQ(ways.front(), BlockScan::Way::Words);
    for (const unsigned seed : {1u, 2u, 3u}) {
        const std::string text = someLines(seed);
        const std::size_t end = text.size() - KeywordLines::Margin;
        std::mt19937 random(seed);
        for (int ask = 0; ask < 3000; ++ask) {
            // Ranges of a few bytes to a few hundred, and empty ones.
            const std::size_t from = random() % end;
            const std::size_t to = std::min(end, from + random() % (ask % 2 == 0 ? 40 : 400));
            const std::size_t expected = expectedFirst(text, from, to);
            for (const KeywordLines::Way way : ways) {
                ASSERT_EQ(KeywordLines::first(way, text, from, to), expected)
                    << "way " << int(way) << ", seed " << seed << ", [" << from << ", " << to << ")";
                ASSERT_EQ(KeywordLines::any(way, text, from, to), expected != KeywordLines::None)
                    << "way " << int(way) << ", seed " << seed << ", [" << from << ", " << to << ")";
            }
        }
    }
}

} // namespace
