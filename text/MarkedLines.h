#pragma once

#include "text/BlockScan.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The lines of a text that begin with one of four bytes, found 64 bytes
// at a time (BlockScan): indexing a BDF font looks only at lines that may
// begin with a keyword it needs, and most of a font's lines are bitmap
// rows that begin with a digit. Every line passed over is measured, so
// that one longer than the limit is handed out too, whatever it begins
// with; a marked line comes as soon as its start is found, and once more,
// as too long, when after() passes over it and it is. The bits of a few blocks are kept between calls, so that going
// from one line to the next costs little more than a bit's count.
class MarkedLines {
public:
    struct Line {
        std::size_t start = std::string_view::npos; // npos: no line is left
        bool tooLong = false;
    };

    // maxLineBytes (without the line feed) is at least a block; the marks
    // are not zero bytes.
    MarkedLines(std::string_view bytes, std::array<char, 4> marks, std::size_t maxLineBytes) noexcept;

    // The first line from lineStart on (itself included) that begins with a
    // mark or is too long; lineStart is the start of a line.
    Line from(std::size_t lineStart) noexcept { return find(lineStart, 0); }
    // The same after the line that starts at lineStart.
    Line after(std::size_t lineStart) noexcept { return find(lineStart, 1); }

private:
    static constexpr std::size_t None = std::string_view::npos;
    // Blocks scanned at once: a lookup walks a few glyphs only.
    static constexpr std::size_t Batch = 16;

    Line find(std::size_t lineStart, std::size_t skip) noexcept;
    Line load() noexcept;
    void scanBatch() noexcept;

    std::string_view bytes_;
    BlockScan scan_;
    std::size_t maxLineBytes_;
    std::size_t block_ = None;     // where the block of found_ starts
    std::size_t measured_ = 0;     // the start of the line being measured
    std::uint64_t found_ = 0;      // marked line starts of the block left
    std::size_t batch_ = None;     // where the scanned blocks start
    std::size_t batchBlocks_ = 0;
    std::uint64_t present_ = 0;    // the bytes there of the batch's last block
    std::array<std::uint64_t, Batch> feeds_{};
    std::array<std::uint64_t, Batch> marked_{};
};

// Inline: they run once per line a walk looks at.
inline MarkedLines::Line MarkedLines::find(std::size_t lineStart, std::size_t skip) noexcept
{
    if (lineStart >= bytes_.size())
        return {};
    if (block_ == None || lineStart < block_ || lineStart - block_ >= BlockScan::BlockBytes) {
        // Lines are measured from here on.
        block_ = lineStart;
        measured_ = lineStart;
        if (const Line line = load(); line.tooLong)
            return line;
    }
    const std::size_t first = lineStart - block_ + skip;
    found_ &= first >= BlockScan::BlockBytes ? 0 : ~std::uint64_t{0} << first;
    while (found_ == 0) {
        block_ += BlockScan::BlockBytes;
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
inline MarkedLines::Line MarkedLines::load() noexcept
{
    if (batch_ == None || block_ < batch_ || (block_ - batch_) % BlockScan::BlockBytes != 0 ||
        (block_ - batch_) / BlockScan::BlockBytes >= batchBlocks_)
        scanBatch();
    const std::size_t index = (block_ - batch_) / BlockScan::BlockBytes;
    const std::uint64_t present = index + 1 == batchBlocks_ ? present_ : ~std::uint64_t{0};
    const std::uint64_t feeds = feeds_[index] & present;
    const std::size_t end =
        feeds != 0 ? block_ + std::size_t(std::countr_zero(feeds)) : block_ + std::size_t(std::popcount(present));
    if (end - measured_ > maxLineBytes_) {
        const std::size_t start = measured_;
        block_ = None;
        found_ = 0;
        return {start, true};
    }
    // A line starts after each line feed, and at the block's first byte
    // when a line was measured to its end there.
    std::uint64_t starts = (feeds << 1) & present;
    if (measured_ == block_)
        starts |= 1;
    found_ = starts & marked_[index];
    if (feeds != 0)
        measured_ = block_ + BlockScan::BlockBytes - std::size_t(std::countl_zero(feeds));
    return {};
}
