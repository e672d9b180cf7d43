#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Which bytes of a block of 64 equal a given byte, as the bits of a word:
// bit i stands for byte i. Fonts' text is scanned this way a block at a
// time, so that a font of 160,000 short lines costs a few instructions per
// 16 bytes instead of a few per line. With SSE2 (every x86-64) sixteen
// bytes are compared at once; elsewhere eight, by word arithmetic.
namespace ByteMasks {

inline constexpr std::size_t BlockBytes = 64;

// The portable way, which any processor can run.
namespace Words {

// The top bit of each byte of the word that equals the byte, and no other
// bit: the low seven bits of a byte, plus 0x7F, carry into its top bit
// unless they are all zero, and no carry crosses into the next byte.
inline std::uint64_t topBitsEqual(std::uint64_t word, unsigned char byte) noexcept
{
    constexpr std::uint64_t LowBits = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t x = word ^ (0x0101010101010101u * byte);
    return ~(((x & LowBits) + LowBits) | x | LowBits);
}

// The eight top bits of a word's bytes, byte i's as bit i. Each top bit,
// moved to the bottom of its byte, is carried by the multiplication to bit
// 56 + i; no two partial products meet, so nothing carries into those bits.
inline std::uint64_t gather(std::uint64_t topBits) noexcept
{
    std::uint64_t bits = topBits >> 7;
    if constexpr (std::endian::native == std::endian::big)
        bits = __builtin_bswap64(bits);
    return (bits * 0x0102040810204080u) >> 56;
}

template <std::size_t Count>
std::uint64_t equalAny(const char* block, const std::array<char, Count>& bytes) noexcept
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < BlockBytes; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, block + i, sizeof word);
        std::uint64_t top = 0;
        for (const char byte : bytes)
            top |= topBitsEqual(word, static_cast<unsigned char>(byte));
        mask |= gather(top) << i;
    }
    return mask;
}

// Whether one of the Bytes bytes at block equals the byte.
template <std::size_t Bytes>
bool contains(const char* block, char byte) noexcept
{
    static_assert(Bytes % 8 == 0);
    std::uint64_t top = 0;
    for (std::size_t i = 0; i < Bytes; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, block + i, sizeof word);
        top |= topBitsEqual(word, static_cast<unsigned char>(byte));
    }
    return top != 0;
}

} // namespace Words

#if defined(__SSE2__)
namespace Vectors {

template <std::size_t Count>
std::uint64_t equalAny(const char* block, const std::array<char, Count>& bytes) noexcept
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < BlockBytes; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i));
        __m128i equal = _mm_setzero_si128();
        for (const char byte : bytes)
            equal = _mm_or_si128(equal, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(byte)));
        mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(equal)) & 0xFFFFu) << i;
    }
    return mask;
}

template <std::size_t Bytes>
bool contains(const char* block, char byte) noexcept
{
    static_assert(Bytes % 16 == 0);
    const __m128i wanted = _mm_set1_epi8(byte);
    __m128i equal = _mm_setzero_si128();
    for (std::size_t i = 0; i < Bytes; i += 16)
        equal = _mm_or_si128(equal, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i)), wanted));
    return _mm_movemask_epi8(equal) != 0;
}

} // namespace Vectors
#endif

// The bytes of the 64 at block that equal one of the given bytes.
template <std::size_t Count>
std::uint64_t equalAny(const char* block, const std::array<char, Count>& bytes) noexcept
{
#if defined(__SSE2__)
    return Vectors::equalAny(block, bytes);
#else
    return Words::equalAny(block, bytes);
#endif
}

inline std::uint64_t equal(const char* block, char byte) noexcept
{
    return equalAny(block, std::array<char, 1>{byte});
}

// Whether one of the Bytes bytes at block, a multiple of 16, equals the
// byte.
template <std::size_t Bytes>
bool contains(const char* block, char byte) noexcept
{
#if defined(__SSE2__)
    return Vectors::contains<Bytes>(block, byte);
#else
    return Words::contains<Bytes>(block, byte);
#endif
}

// The 64 bytes from a position on, those past the end read as zero bytes.
class Block {
public:
    Block(std::string_view bytes, std::size_t at) noexcept
    {
        const std::size_t left = bytes.size() - at;
        if (left >= BlockBytes) {
            data_ = bytes.data() + at;
            return;
        }
        std::memcpy(tail_.data(), bytes.data() + at, left);
        std::memset(tail_.data() + left, 0, BlockBytes - left);
        data_ = tail_.data();
        present_ = (std::uint64_t{1} << left) - 1;
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    const char* data() const noexcept { return data_; }
    // The bits of the bytes that are there.
    std::uint64_t present() const noexcept { return present_; }

private:
    const char* data_;
    std::uint64_t present_ = ~std::uint64_t{0};
    std::array<char, BlockBytes> tail_;
};

} // namespace ByteMasks
