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
// than the limit is never passed over.
template <std::size_t Count>
class MarkedLines {
public:
    static_assert(Count > 0);

    // Lines longer than maxLineBytes (without their line feed) are handed
    // out whatever they begin with; maxLineBytes is at least a block.
    // The marks are not zero bytes.
    MarkedLines(std::string_view bytes, std::array<char, Count> marks, std::size_t maxLineBytes) noexcept
        : bytes_(bytes), marks_(marks), maxLineBytes_(maxLineBytes)
    {
    }

    // The start of the first line at or after lineStart, itself the start
    // of a line, that begins with a mark or is longer than the limit; npos
    // when no such line is left.
    std::size_t next(std::size_t lineStart) const noexcept
    {
        // lineStart follows the line being measured, block by block.
        for (std::size_t at = lineStart; at < bytes_.size(); at += ByteMasks::BlockBytes) {
            const ByteMasks::Block block(bytes_, at);
            const std::uint64_t feeds = ByteMasks::equal(block.data(), '\n') & block.present();
            const std::size_t lineEnd =
                feeds != 0 ? at + std::size_t(std::countr_zero(feeds)) : at + std::size_t(std::popcount(block.present()));
            if (lineEnd - lineStart > maxLineBytes_)
                return lineStart;
            // A line starts after each line feed, and at the block's first
            // byte when the block starts one.
            std::uint64_t starts = (feeds << 1) & block.present();
            if (lineStart == at)
                starts |= 1;
            if (const std::uint64_t found = starts & ByteMasks::equalAny(block.data(), marks_); found != 0)
                return at + std::size_t(std::countr_zero(found));
            if (feeds != 0)
                lineStart = at + ByteMasks::BlockBytes - std::size_t(std::countl_zero(feeds));
        }
        return std::string_view::npos;
    }

private:
    std::string_view bytes_;
    std::array<char, Count> marks_;
    std::size_t maxLineBytes_;
};
