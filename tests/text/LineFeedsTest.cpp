#include "text/LineFeeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every line feed from the position on.
std::vector<std::size_t> allFrom(const std::string& bytes, std::size_t from)
{
    std::vector<std::size_t> found;
    LineFeeds feeds(bytes, from);
    for (std::size_t at; (at = feeds.next()) != std::string::npos && found.size() <= bytes.size();)
        found.push_back(at);
    return found;
}

TEST(LineFeeds, FindsEachLineFeedInAndAcrossWordsAndInTheTail)
{
    // Bytes that differ from '\n' (0x0A) in one bit or by a borrow, and
    // bytes with the top bit set, between line feeds put at chosen places
    // of texts of every length up to three words.
    const std::string near = std::string("\x0B\x08\x8A\x09\xFF\x00\x80\x2A\x0A\x1A", 10);
    for (std::size_t length = 0; length <= 24; ++length) {
        for (std::size_t first = 0; first <= length; ++first) {
            for (const std::size_t gap : {std::size_t(1), std::size_t(2), std::size_t(5), std::size_t(9)}) {
                std::string bytes;
                for (std::size_t i = 0; i < length; ++i)
                    bytes += near[i % 8];
                std::vector<std::size_t> feeds;
                for (std::size_t at = first; at < length; at += gap) {
                    bytes[at] = '\n';
                    feeds.push_back(at);
                }
                for (std::size_t from = 0; from <= length; ++from) {
                    std::vector<std::size_t> expected;
                    for (const std::size_t at : feeds)
                        if (at >= from)
                            expected.push_back(at);
                    EXPECT_EQ(allFrom(bytes, from), expected)
                        << "length " << length << " first " << first << " gap " << gap << " from " << from;
                }
            }
        }
    }
}

TEST(LineFeeds, FindsTheLinesOfAText)
{
    const std::string bytes = "STARTCHAR A\nENCODING 65\n\n\n0F\nEND";
    EXPECT_EQ(allFrom(bytes, 0), (std::vector<std::size_t>{11, 23, 24, 25, 28}));
    EXPECT_EQ(allFrom(bytes, 12), (std::vector<std::size_t>{23, 24, 25, 28}));
    EXPECT_EQ(allFrom(bytes, 29), std::vector<std::size_t>{});
    EXPECT_EQ(allFrom("", 0), std::vector<std::size_t>{});
}

} // namespace
