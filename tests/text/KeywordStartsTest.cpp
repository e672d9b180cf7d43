#include "text/KeywordStarts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lines of every length from 0 to 70 bytes, each beginning with a keyword's
// bytes, one of them alone, a byte near them or a bitmap row's, so that
// line starts fall on every byte of the 64-byte steps and the 512-byte
// runs, and several fall in one step.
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
    return text + "ST";
}

// Worked byte by byte: the first line start after position that follows a
// line feed and begins with "ST", "EN", a space or a tab, and that starts
// before the text's last Margin bytes.
std::size_t expectedAfter(const std::string& text, std::size_t position)
{
    for (std::size_t start = position + 1; start + KeywordStarts::Margin < text.size(); ++start) {
        if (text[start - 1] != '\n')
            continue;
        const std::string pair = text.substr(start, 2);
        if (pair == "ST" || pair == "EN" || text[start] == ' ' || text[start] == '\t')
            return start;
    }
    return KeywordStarts::None;
}

TEST(KeywordStarts, EveryWayListsTheLinesAByteByByteLookFinds)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        const std::string text = someLines(seed);
        std::vector<std::size_t> expected(text.size() + 1);
        for (std::size_t position = 0; position <= text.size(); ++position)
            expected[position] = expectedAfter(text, position);
        for (const BlockScan::Way way : BlockScan::ways()) {
            KeywordStarts starts(text, way);
            // Forwards as a walk asks, from each start found to the next,
            // by its position or one after the other.
            std::vector<std::size_t> model;
            for (std::size_t at = expected[0]; at != KeywordStarts::None; at = expected[at])
                model.push_back(at);
            std::vector<std::size_t> byPosition;
            for (std::size_t at = starts.after(0); at != KeywordStarts::None; at = starts.after(at))
                byPosition.push_back(at);
            EXPECT_EQ(byPosition, model) << "way " << int(way) << ", seed " << seed;
            std::vector<std::size_t> inTurn;
            for (std::size_t at = starts.after(0); at != KeywordStarts::None; at = starts.next())
                inTurn.push_back(at);
            EXPECT_EQ(inTurn, model) << "way " << int(way) << ", seed " << seed;
            // A walk that goes on from a start it asked for by position.
            if (model.size() > 10) {
                ASSERT_EQ(starts.after(model[7] - 1), model[7]);
                EXPECT_EQ(starts.next(), model[8]);
                ASSERT_EQ(starts.after(model[2]), model[3]);
                EXPECT_EQ(starts.next(), model[4]);
            }
            // Any position, also backwards and within a run already listed.
            std::mt19937 random(seed);
            for (int ask = 0; ask < 2000; ++ask) {
                const std::size_t position = random() % (text.size() + 1);
                ASSERT_EQ(starts.after(position), expected[position])
                    << "way " << int(way) << ", seed " << seed << ", after " << position;
            }
        }
    }
}

TEST(KeywordStarts, ATextShorterThanTheMarginListsNothing)
{
    const std::string shortText = "x\nSTARTCHAR a\nENCODING 65\n";
    ASSERT_LT(shortText.size(), KeywordStarts::Margin);
    for (const BlockScan::Way way : BlockScan::ways()) {
        KeywordStarts starts(shortText, way);
        EXPECT_EQ(starts.after(0), KeywordStarts::None) << "way " << int(way);
    }
    KeywordStarts empty{std::string_view()};
    EXPECT_EQ(empty.after(0), KeywordStarts::None);
}

} // namespace
