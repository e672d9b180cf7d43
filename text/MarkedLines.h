#pragma once

#include "text/ByteMasks.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The lines of a text that begin with one of a few bytes, found 64 bytes
// at a time: indexing a BDF font looks only at lines that may begin with a
// keyword it needs, and most of a font's lines are bitmap rows that begin
// with a digit. Every line passed over is measured, so that one longer
// than the limit is handed out too, whatever it begins with. The bits of
// a block are kept between calls, so that going from one line to the next
// costs little more than a bit's count.
template <std::size_t Count>
class MarkedLines {
public:
    static_assert(Count > 0);

    struct Line {
        std::size_t start = std::string_view::npos; // npos: no line is left
        bool tooLong = false;
    };

    // maxLineBytes (without the line feed) is at least a block; the marks
    // are not zero bytes.
    MarkedLines(std::string_view bytes, std::array<char, Count> marks, std::size_t maxLineBytes) noexcept
        : bytes_(bytes), marks_(marks), maxLineBytes_(maxLineBytes)
    {
    }

    // The first line from lineStart on (itself included) that begins with a
    // mark or is too long; lineStart is the start of a line.
    Line from(std::size_t lineStart) noexcept { return find(lineStart, 0); }
    // The same after the line that starts at lineStart.
    Line after(std::size_t lineStart) noexcept { return find(lineStart, 1); }

private:
    static constexpr std::size_t None = std::string_view::npos;

    Line find(std::size_t lineStart, std::size_t skip) noexcept
    {
        if (lineStart >= bytes_.size())
            return {};
        if (block_ == None || lineStart < block_ || lineStart - block_ >= ByteMasks::BlockBytes) {
            // Lines are measured from here on.
            block_ = lineStart;
            measured_ = lineStart;
            if (const Line line = load(); line.tooLong)
                return line;
        }
        const std::size_t first = lineStart - block_ + skip;
        found_ &= first >= ByteMasks::BlockBytes ? 0 : ~std::uint64_t{0} << first;
        while (found_ == 0) {
            block_ += ByteMasks::BlockBytes;
            if (block_ >= bytes_.size()) {
                block_ = None;
                return {};
            }
            if (const Line line = load(); line.tooLong)
                return line;
        }
        return {block_ + std::size_t(std::countr_zero(found_)), false};
    }

    // The bits of the block at block_: the marked line starts, and the line
    // measured_ starts measured to its end or the block's. A line too long
    // ends the search: the next one starts afresh.
    Line load() noexcept
    {
        const ByteMasks::Block block(bytes_, block_);
        const std::uint64_t feeds = ByteMasks::equal(block.data(), '\n') & block.present();
        const std::size_t end =
            feeds != 0 ? block_ + std::size_t(std::countr_zero(feeds)) : block_ + std::size_t(std::popcount(block.present()));
        if (end - measured_ > maxLineBytes_) {
            const std::size_t start = measured_;
            block_ = None;
            found_ = 0;
            return {start, true};
        }
        // A line starts after each line feed, and at the block's first byte
        // when a line was measured to its end there.
        std::uint64_t starts = (feeds << 1) & block.present();
        if (measured_ == block_)
            starts |= 1;
        found_ = starts & ByteMasks::equalAny(block.data(), marks_);
        if (feeds != 0)
            measured_ = block_ + ByteMasks::BlockBytes - std::size_t(std::countl_zero(feeds));
        return {};
    }

    std::string_view bytes_;
    std::array<char, Count> marks_;
    std::size_t maxLineBytes_;
    std::size_t block_ = None;    // where the block of found_ starts
    std::size_t measured_ = 0;    // the start of the line being measured
    std::uint64_t found_ = 0;     // marked line starts of the block left
};
