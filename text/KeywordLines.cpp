/*
 * Finds line feeds whose next line may begin with a keyword, and tells either where that line
 * starts or just whether there is one. first() and any() choose a byte loop, an SSE2 loop or an
 * AVX2 loop by way; all apply the same test. from and to bound the line feeds, not the bytes read:
 * the test looks two bytes past a feed and the vector loops load whole blocks, so bytes beyond to
 * must be readable.
 */
#include "text/KeywordLines.h"

#include <bit>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVIX_X86 1
#endif

namespace KeywordLines {

namespace {

// Whether the line after a line feed at i begins with a keyword's bytes.
bool keywordAfter(const char* data, std::size_t i) noexcept
{
    if (data[i] != '\n')
        return false;
    const char first = data[i + 1];
    const char second = data[i + 2];
    // Two letters only make a candidate: a line starting with STOP passes too, so a hit does not
    // prove a keyword.
    return (first == 'S' && second == 'T') || (first == 'E' && second == 'N') || first == ' ' || first == '\t';
}

// Gives the start of the line, one past its feed, so a feed at to - 1 yields to itself.
std::size_t firstBytes(const char* data, std::size_t from, std::size_t to) noexcept
{
    for (std::size_t i = from; i < to; ++i)
        if (keywordAfter(data, i))
            return i + 1;
    return None;
}

// The bits of the first count of width bytes.
std::uint32_t within(std::size_t count, std::size_t width) noexcept
{
    // Shifting a 32-bit value by 32 is undefined, so a full block takes all ones instead. A count
    // of 5 gives 0x1F.
    return count >= width ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1;
}

#if defined(__SSE2__)
// The line feeds among 16 bytes at data whose line begins with a keyword's
// bytes, as the bits of a mask.
std::uint32_t keywordsSse2(const char* data) noexcept
{
    const __m128i feeds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    // Loads shifted by one and two bytes put a feed and the two bytes after it in the same lane,
    // even across a block's end; 18 bytes from data must be readable.
    const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 1));
    const __m128i seconds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 2));
    const __m128i st = _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8('S')), _mm_cmpeq_epi8(seconds, _mm_set1_epi8('T')));
    const __m128i en = _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8('E')), _mm_cmpeq_epi8(seconds, _mm_set1_epi8('N')));
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(firsts, _mm_set1_epi8('\t')));
    const __m128i found = _mm_and_si128(_mm_cmpeq_epi8(feeds, _mm_set1_epi8('\n')), _mm_or_si128(_mm_or_si128(st, en), blanks));
    return std::uint32_t(_mm_movemask_epi8(found));
}

std::size_t firstSse2(const char* data, std::size_t from, std::size_t to) noexcept
{
    constexpr std::size_t Width = 16;
    // The mask drops feeds at or past to in the last block. With from 100, to 105 and a lone hit
    // at 103, bit 3 survives 0x1F and the result is 104.
    for (std::size_t i = from; i < to; i += Width)
        if (const std::uint32_t found = keywordsSse2(data + i) & within(to - i, Width))
            return i + 1 + std::size_t(std::countr_zero(found));
    return None;
}

bool anySse2(const char* data, std::size_t from, std::size_t to) noexcept
{
    constexpr std::size_t Width = 16;
    std::uint32_t found = 0;
    // Hits are joined and tested once at the end, so the whole range is read even after a hit.
    for (std::size_t i = from; i < to; i += Width)
        found |= keywordsSse2(data + i) & within(to - i, Width);
    return found != 0;
}
#endif

#if defined(TAVIX_X86)
// With the bit counts that every processor BlockScan runs with AVX2 has.
#define TAVIX_AVX2 __attribute__((target("avx2,bmi,popcnt")))

// The target attribute compiles this for AVX2 whatever the build's own flags, so it may run only
// on a processor that has AVX2. 34 bytes from data must be readable.
TAVIX_AVX2 std::uint32_t keywordsAvx2(const char* data) noexcept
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

TAVIX_AVX2 std::size_t firstAvx2(const char* data, std::size_t from, std::size_t to) noexcept
{
    constexpr std::size_t Width = 32;
    for (std::size_t i = from; i < to; i += Width)
        if (const std::uint32_t found = keywordsAvx2(data + i) & within(to - i, Width))
            return i + 1 + std::size_t(std::countr_zero(found));
    return None;
}

TAVIX_AVX2 bool anyAvx2(const char* data, std::size_t from, std::size_t to) noexcept
{
    constexpr std::size_t Width = 32;
    std::uint32_t found = 0;
    for (std::size_t i = from; i < to; i += Width)
        found |= keywordsAvx2(data + i) & within(to - i, Width);
    return found != 0;
}
#endif

} // namespace

std::size_t first(Way way, std::string_view bytes, std::size_t from, std::size_t to) noexcept
{
    switch (way) {
#if defined(TAVIX_X86)
    case Way::Avx2:
        return firstAvx2(bytes.data(), from, to);
#endif
#if defined(__SSE2__)
    case Way::Sse2:
        return firstSse2(bytes.data(), from, to);
#endif
    // A way whose loop is not compiled in lands here too.
    default:
        return firstBytes(bytes.data(), from, to);
    }
}

bool any(Way way, std::string_view bytes, std::size_t from, std::size_t to) noexcept
{
    switch (way) {
#if defined(TAVIX_X86)
    case Way::Avx2:
        return anyAvx2(bytes.data(), from, to);
#endif
#if defined(__SSE2__)
    case Way::Sse2:
        return anySse2(bytes.data(), from, to);
#endif
    default:
        return firstBytes(bytes.data(), from, to) != None;
    }
}

} // namespace KeywordLines
