#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The line feeds of a font's text one after another, found eight bytes at
// a time and handed out from each word's bits: a font of 150,000 short
// lines spent longer in a call to memchr per line than in reading the
// file, and a word holds the ends of one or two bitmap rows.
class LineFeeds {
public:
    LineFeeds(std::string_view bytes, std::size_t from) noexcept : bytes_(bytes), next_(from) {}

    // The position of the next line feed, npos after the last.
    std::size_t next() noexcept
    {
        while (bits_ == 0) {
            if (next_ + sizeof(std::uint64_t) > bytes_.size())
                return nextInTail();
            std::uint64_t word = 0;
            std::memcpy(&word, bytes_.data() + next_, sizeof word);
            word_ = next_;
            next_ += sizeof word;
            bits_ = lineFeedBits(word);
        }
        return word_ + takeFirst();
    }

private:
    // The top bit of each byte of the word that is a line feed, and no
    // other bit: the low seven bits of a byte, plus 0x7F, carry into its
    // top bit unless they are all zero, and no carry crosses into the next
    // byte.
    static std::uint64_t lineFeedBits(std::uint64_t word) noexcept
    {
        constexpr std::uint64_t LowBits = 0x7F7F7F7F7F7F7F7Fu;
        const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0Au;
        return ~(((x & LowBits) + LowBits) | x | LowBits);
    }

    // The byte of the first bit left in memory order, and that bit taken.
    std::size_t takeFirst() noexcept
    {
        if constexpr (std::endian::native == std::endian::little) {
            const auto index = std::size_t(std::countr_zero(bits_)) / 8;
            bits_ &= bits_ - 1;
            return index;
        } else {
            const auto index = std::size_t(std::countl_zero(bits_)) / 8;
            bits_ &= ~(std::uint64_t{0x80} << (8 * (7 - index)));
            return index;
        }
    }

    std::size_t nextInTail() noexcept
    {
        for (; next_ < bytes_.size(); ++next_)
            if (bytes_[next_] == '\n')
                return next_++;
        return std::string_view::npos;
    }

    std::string_view bytes_;
    std::size_t next_;       // the first byte not yet looked at
    std::size_t word_ = 0;   // where the word of bits_ starts
    std::uint64_t bits_ = 0; // line feeds of that word not yet handed out
};
