/*
 * Reads a font's bytes line by line and hands out the words, numbers and text of the current one.
 * nextLine gets each line from lineAtPosition, which tries the copy, then a new piece, then the
 * file's own bytes. The line, keyword and words are views into whichever of these held the line,
 * so they last only as long as those bytes do. position_ is moved on before a line is checked, and
 * fail relies on that to name the right line.
 */
#include "text/BdfLines.h"

#include "text/FontError.h"
#include "text/LineChunks.h"
#include "text/LineFeeds.h"

#include <algorithm>
#include <charconv>

namespace {

bool isBlank(char ch) noexcept
{
    return ch == ' ' || ch == '\t';
}

} // namespace

bool BdfLines::next()
{
    if (!nextLine())
        return false;
    splitWords();
    return true;
}

std::optional<std::pair<std::string_view, std::size_t>> BdfLines::copiedLine() const noexcept
{
    // The first test keeps the subtraction from wrapping below zero.
    if (position_ < copyOffset_ || position_ - copyOffset_ >= copy_.size())
        return std::nullopt;
    const std::size_t start = position_ - copyOffset_;
    const std::size_t feed = LineFeeds(copy_, start).next();
    if (feed != std::string_view::npos)
        return std::pair(copy_.substr(start, feed - start), copyOffset_ + feed);
    // A line without a feed is whole only if the copy reaches the file's end; otherwise the copy
    // may have cut it short.
    if (copyOffset_ + copy_.size() == file_.size())
        return std::pair(copy_.substr(start), std::string_view::npos);
    return std::nullopt;
}

std::pair<std::string_view, std::size_t> BdfLines::lineAtPosition()
{
    if (const auto line = copiedLine())
        return *line;
    if (pieces_) {
        pieces_->seek(position_);
        const std::string_view piece = pieces_->next();
        useCopy(piece, pieces_->offset());
        if (const auto line = copiedLine())
            return *line;
    }
    // No pieces to read through, or a line longer than a piece.
    const std::string_view bytes = file_.view();
    const std::size_t feed = LineFeeds(bytes, position_).next();
    return {bytes.substr(position_, feed == std::string_view::npos ? feed : feed - position_), feed};
}

bool BdfLines::nextLine()
{
    while (position_ < file_.size()) {
        const auto [line, end] = lineAtPosition();
        lineStart_ = position_;
        line_ = line;
        // One past the size marks a last line without a feed, which fail counts as one more.
        position_ = end == std::string_view::npos ? file_.size() + 1 : end + 1;
        if (line_.size() > MaxLineBytes)
            fail("行が長すぎます");
        // Taken off after the length check, so the CR counts towards MaxLineBytes.
        if (!line_.empty() && line_.back() == '\r')
            line_.remove_suffix(1);
        std::size_t start = 0;
        while (start < line_.size() && isBlank(line_[start]))
            ++start;
        std::size_t stop = start;
        while (stop < line_.size() && !isBlank(line_[stop]))
            ++stop;
        keyword_ = line_.substr(start, stop - start);
        // Drops the last line's words, so wordCount() is 0 until splitWords runs.
        words_.clear();
        if (!keyword_.empty())
            return true;
    }
    return false;
}

void BdfLines::seekEnd()
{
    const std::string_view bytes = file_.view();
    // Leaves position_ as reading the last line would, so fail names that line and next returns
    // false.
    position_ = bytes.empty() || bytes.back() == '\n' ? bytes.size() : bytes.size() + 1;
}

void BdfLines::splitWords()
{
    words_.clear();
    std::size_t i = 0;
    while (i < line_.size()) {
        while (i < line_.size() && isBlank(line_[i]))
            ++i;
        const std::size_t start = i;
        while (i < line_.size() && !isBlank(line_[i]))
            ++i;
        if (i > start)
            words_.push_back(line_.substr(start, i - start));
    }
}

void BdfLines::expectNext(std::string_view what)
{
    if (!next())
        fail(std::string(what) + " の前でファイルが終わっています");
}

long BdfLines::number(std::size_t i, long min, long max) const
{
    long value = 0;
    if (i >= words_.size())
        fail(std::string(keyword()) + " の値が足りません");
    const std::string_view word = words_[i];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" parses as 12 but stops at the x and is refused.
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max)
        fail(std::string(keyword()) + " の値 " + std::string(word) + " は " + std::to_string(min) + " から " +
             std::to_string(max) + " までの整数ではありません");
    return value;
}

std::string BdfLines::text() const
{
    // keyword_ is a view into line_, so the pointer difference is its offset, leading blanks
    // included.
    std::string_view rest = line_.substr(std::size_t(keyword_.data() - line_.data()) + keyword_.size());
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return std::string(rest);
}

void BdfLines::fail(const std::string& problem) const
{
    // The position follows the line read last: its line feeds before it
    // number it, and a last line without one is one more.
    const std::string_view bytes = file_.view();
    const std::size_t end = std::min(position_, bytes.size());
    const long feeds = long(std::count(bytes.begin(), bytes.begin() + long(end), '\n'));
    throw EFontError::bdfLine(path_, feeds + (position_ > bytes.size() ? 1 : 0), problem);
}
