#pragma once

#include "text/ByteMasks.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The line feeds of a font's text one after another, found 64 bytes at a
// time (ByteMasks) and handed out from each block's bits: a font of
// 150,000 short lines spent longer in a call to memchr per line than in
// reading the file.
class LineFeeds {
public:
    LineFeeds(std::string_view bytes, std::size_t from) noexcept : bytes_(bytes), next_(from) {}

    // The position of the next line feed, npos after the last.
    std::size_t next() noexcept
    {
        while (bits_ == 0) {
            if (next_ >= bytes_.size())
                return std::string_view::npos;
            const ByteMasks::Block block(bytes_, next_);
            bits_ = ByteMasks::equal(block.data(), '\n') & block.present();
            block_ = next_;
            next_ += ByteMasks::BlockBytes;
        }
        const auto index = std::size_t(std::countr_zero(bits_));
        bits_ &= bits_ - 1;
        return block_ + index;
    }

private:
    std::string_view bytes_;
    std::size_t next_;       // the first byte not yet looked at
    std::size_t block_ = 0;  // where the block of bits_ starts
    std::uint64_t bits_ = 0; // line feeds of that block not yet handed out
};
