// Large data files must read in time proportional to their size: a scan
// that runs on past each line's end makes blank and comment lines cost
// time quadratic in their count (1 MiB of blank lines took minutes). CTest
// gives this program a generous timeout instead of a timed assertion.
#include "output/DataStatementReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

constexpr std::size_t Filler = std::size_t{12} * 1024 * 1024;

} // namespace

TEST(DataReaderSize, TwelveMegabytesOfBlankAndCommentLinesReadWhole)
{
    const std::string data = repeated(".DB 1, 2\n", 8 * 9);
    const std::string texts[] = {
        data + repeated("\n", Filler),
        data + repeated("\r\n \t\n", Filler),
        data + repeated("; a comment line of forty-two characters\n", Filler),
        repeated("; a comment line of forty-two characters\n", Filler) + data,
        "const uint8_t a[] = {" + repeated("\n// 1, 2,", Filler) + "\n" + repeated("1,", 32) + "};\n",
        "a = bytes([" + repeated("\n  # 1, 2,", Filler) + "\n" + repeated("1,", 32) + "])\n",
        data + repeated(".org 0\n", Filler),
        data + repeated("x", Filler),
    };
    for (const std::string& text : texts) {
        Export::StreamPattern pattern;
        DataStatements::readPattern(text, Export::Layout{}, ".DB", pattern);
        EXPECT_EQ(pattern.width, 8);
    }
}
