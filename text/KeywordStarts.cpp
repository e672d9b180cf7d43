#include "text/KeywordStarts.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVIX_X86 1
#endif

namespace {

// Whether the line after a line feed at i begins with a keyword's bytes.
bool keywordAfter(const char* data, std::size_t i) noexcept
{
    if (data[i] != '\n')
        return false;
    const char first = data[i + 1];
    const char second = data[i + 2];
    return (first == 'S' && second == 'T') || (first == 'E' && second == 'N') || first == ' ' || first == '\t';
}

// The line starts one past the set bits of mask, bit i for the line feed
// at base + i: three written whatever the count, more only when there are.
// The empty statements hide the mask's value from the compiler, which
// would otherwise jump past the writes for a mask it finds empty.
inline std::size_t write(std::uint64_t mask, std::size_t base, std::uint32_t* starts) noexcept
{
    constexpr std::size_t Unasked = 3;
    const auto count = std::size_t(std::popcount(mask));
    for (std::size_t i = 0; i < Unasked; ++i) {
        asm("" : "+r"(mask));
        starts[i] = std::uint32_t(base + std::size_t(std::countr_zero(mask)));
        mask &= mask - 1;
    }
    for (std::size_t i = Unasked; mask != 0; ++i, mask &= mask - 1)
        starts[i] = std::uint32_t(base + std::size_t(std::countr_zero(mask)));
    return count;
}

// The bits of a step's first bytes that lie before the run's end.
std::uint64_t within(std::size_t left) noexcept
{
    return left >= KeywordStarts::StepBytes ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
}

std::size_t listBytes(const char* data, std::size_t from, std::size_t bytes, std::uint32_t* starts) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = from; i < from + bytes; ++i)
        if (keywordAfter(data, i))
            starts[count++] = std::uint32_t(i + 1);
    return count;
}

#if defined(__SSE2__)
// The line feeds among 16 bytes at data whose line begins with a keyword's
// bytes, as the bits of a mask.
std::uint64_t keywordsSse2(const char* data) noexcept
{
    const __m128i feeds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 1));
    const __m128i seconds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 2));
    const __m128i st = _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8('S')), _mm_cmpeq_epi8(seconds, _mm_set1_epi8('T')));
    const __m128i en = _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8('E')), _mm_cmpeq_epi8(seconds, _mm_set1_epi8('N')));
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(firsts, _mm_set1_epi8('\t')));
    const __m128i found = _mm_and_si128(_mm_cmpeq_epi8(feeds, _mm_set1_epi8('\n')), _mm_or_si128(_mm_or_si128(st, en), blanks));
    return std::uint32_t(_mm_movemask_epi8(found));
}

std::size_t listSse2(const char* data, std::size_t from, std::size_t bytes, std::uint32_t* starts) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = from; i < from + bytes; i += KeywordStarts::StepBytes) {
        const std::uint64_t mask = keywordsSse2(data + i) | keywordsSse2(data + i + 16) << 16 |
                                   keywordsSse2(data + i + 32) << 32 | keywordsSse2(data + i + 48) << 48;
        count += write(mask & within(from + bytes - i), i + 1, starts + count);
    }
    return count;
}
#endif

#if defined(TAVIX_X86)
// With the bit counts that every processor BlockScan runs with AVX2 has.
#define TAVIX_AVX2 __attribute__((target("avx2,bmi,popcnt")))

TAVIX_AVX2 std::uint64_t keywordsAvx2(const char* data) noexcept
{
    const __m256i feeds = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data));
    const __m256i firsts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 1));
    const __m256i seconds = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 2));
    const __m256i st =
        _mm256_and_si256(_mm256_cmpeq_epi8(firsts, _mm256_set1_epi8('S')), _mm256_cmpeq_epi8(seconds, _mm256_set1_epi8('T')));
    const __m256i en =
        _mm256_and_si256(_mm256_cmpeq_epi8(firsts, _mm256_set1_epi8('E')), _mm256_cmpeq_epi8(seconds, _mm256_set1_epi8('N')));
    const __m256i blanks =
        _mm256_or_si256(_mm256_cmpeq_epi8(firsts, _mm256_set1_epi8(' ')), _mm256_cmpeq_epi8(firsts, _mm256_set1_epi8('\t')));
    const __m256i found =
        _mm256_and_si256(_mm256_cmpeq_epi8(feeds, _mm256_set1_epi8('\n')), _mm256_or_si256(_mm256_or_si256(st, en), blanks));
    return std::uint32_t(_mm256_movemask_epi8(found));
}

TAVIX_AVX2 std::size_t listAvx2(const char* data, std::size_t from, std::size_t bytes, std::uint32_t* starts) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = from; i < from + bytes; i += KeywordStarts::StepBytes) {
        const std::uint64_t mask = keywordsAvx2(data + i) | keywordsAvx2(data + i + 32) << 32;
        count += write(mask & within(from + bytes - i), i + 1, starts + count);
    }
    return count;
}
#endif

} // namespace

KeywordStarts::KeywordStarts(std::string_view bytes, BlockScan::Way way) noexcept
    : bytes_(bytes), way_(way), feedEnd_(bytes.size() > Margin + 1 ? bytes.size() - Margin - 1 : 0)
{
}

// A step at a line feed reads Margin + 1 bytes from it on, all within the
// text for the line feeds before feedEnd_.
void KeywordStarts::list(std::size_t from) noexcept
{
    const std::size_t bytes = std::min(RunBytes, feedEnd_ - from);
    runFrom_ = from;
    runEnd_ = from + bytes;
    next_ = 0;
    switch (way_) {
#if defined(TAVIX_X86)
    case BlockScan::Way::Avx2:
        count_ = listAvx2(bytes_.data(), from, bytes, starts_.data());
        return;
#endif
#if defined(__SSE2__)
    case BlockScan::Way::Sse2:
        count_ = listSse2(bytes_.data(), from, bytes, starts_.data());
        return;
#endif
    default:
        count_ = listBytes(bytes_.data(), from, bytes, starts_.data());
        return;
    }
}
