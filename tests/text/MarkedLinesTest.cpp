#include "text/MarkedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Found {
    std::size_t start;
    bool tooLong;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found)
{
    return out << found.start << (found.tooLong ? " too long" : "");
}

// Every line handed out from the first line on, each passed over with
// after(); a line too long ends the walk, as it ends a reader.
std::vector<Found> walk(const std::string& text, std::size_t maxLineBytes)
{
    MarkedLines lines(text, {'E', 'S', ' ', '\t'}, maxLineBytes);
    std::vector<Found> found;
    for (auto line = lines.from(0); line.start != std::string::npos && found.size() <= text.size();
         line = lines.after(line.start)) {
        found.push_back({line.start, line.tooLong});
        if (line.tooLong)
            break;
    }
    return found;
}

// The same worked line by line: where each line starts and how long it
// is. A marked line comes as soon as its start is found, and once more
// when it turns out too long.
std::vector<Found> expected(const std::string& text, std::size_t maxLineBytes)
{
    std::vector<Found> found;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const char first = text[start];
        if (first == 'E' || first == 'S' || first == ' ' || first == '\t')
            found.push_back({start, false});
        if (end - start > maxLineBytes) {
            found.push_back({start, true});
            break;
        }
        start = end + 1;
    }
    return found;
}

TEST(MarkedLines, HandsOutEachMarkedLineAndTheFirstOneTooLongWhereverTheyFall)
{
    constexpr std::size_t Max = 100;
    // Lines of every length around the blocks' edges and the limit, each
    // starting with a mark or not, and marks inside lines, which are no
    // line's start.
    const std::string firsts = "ES \t0A\rx";
    for (std::size_t shift = 0; shift < 70; shift += 3) {
        std::string text(shift, 'x');
        text += "\n";
        for (std::size_t length = 0; length <= Max + 1; length += 7) {
            for (const char first : firsts) {
                std::string line;
                if (length > 0)
                    line.append(1, first).append(length - 1, 'E');
                text += line + "\n";
            }
        }
        for (const std::size_t max : {std::size_t(64), Max, std::size_t(200)}) {
            EXPECT_EQ(walk(text, max), expected(text, max)) << "shift " << shift << " max " << max;
            const std::string noEnd = text + "Stail";
            EXPECT_EQ(walk(noEnd, max), expected(noEnd, max)) << "shift " << shift << " max " << max;
        }
    }
}

TEST(MarkedLines, FromIncludesTheLineItStartsAtAndAfterPassesItOver)
{
    const std::string text = "E1\n0\nS2\n" + std::string(130, '0') + "\n E3\n";
    MarkedLines lines(text, {'E', 'S', ' ', '\t'}, 4096);
    EXPECT_EQ(lines.from(0).start, 0u);
    EXPECT_EQ(lines.after(0).start, 5u);
    EXPECT_EQ(lines.from(5).start, 5u);
    EXPECT_EQ(lines.after(5).start, 139u);
    // Back to an earlier line: found again.
    EXPECT_EQ(lines.from(3).start, 5u);
    EXPECT_EQ(lines.after(139).start, std::string::npos);
    EXPECT_EQ(lines.from(text.size()).start, std::string::npos);
}

} // namespace
