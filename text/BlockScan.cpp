/*
 * Finds line feeds and four marker bytes in runs of 64-byte blocks, writing one word of each kind
 * per block. The same loop exists in up to three forms, for plain words, SSE2 and AVX2, depending
 * on what the build targets. scan() without a way asks fastest(), which tests the processor, and
 * passes on to the scan() that switches to the chosen loop.
 */
#include "text/BlockScan.h"

#include "text/ByteMasks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVIX_X86 1
#endif

namespace {

// Needs no vector instructions, so it is built everywhere and serves as the fallback. Both output
// arrays must have room for count words.
void scanWords(const std::array<char, 4>& marks, const char* data, std::size_t count, std::uint64_t* feeds,
               std::uint64_t* marked)
{
    for (std::size_t block = 0; block < count; ++block, data += BlockScan::BlockBytes) {
        feeds[block] = ByteMasks::Words::equalAny(data, std::array<char, 1>{'\n'});
        marked[block] = ByteMasks::Words::equalAny(data, marks);
    }
}

#if defined(__SSE2__)
void scanSse2(const std::array<char, 4>& marks, const char* data, std::size_t count, std::uint64_t* feeds,
              std::uint64_t* marked)
{
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i mark0 = _mm_set1_epi8(marks[0]);
    const __m128i mark1 = _mm_set1_epi8(marks[1]);
    const __m128i mark2 = _mm_set1_epi8(marks[2]);
    const __m128i mark3 = _mm_set1_epi8(marks[3]);
    for (std::size_t block = 0; block < count; ++block, data += BlockScan::BlockBytes) {
        std::uint64_t feedBits = 0;
        std::uint64_t markBits = 0;
        for (std::size_t i = 0; i < BlockScan::BlockBytes; i += 16) {
            // The unaligned load lets data start at any address.
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, mark0), _mm_cmpeq_epi8(chunk, mark1)),
                                             _mm_or_si128(_mm_cmpeq_epi8(chunk, mark2), _mm_cmpeq_epi8(chunk, mark3)));
            // Each 16-byte chunk gives 16 bits, moved to the chunk's place in the block: a line
            // feed at byte 3 of the chunk at i = 16 sets bit 19.
            feedBits |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feed)))) << i;
            markBits |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(any))) << i;
        }
        feeds[block] = feedBits;
        marked[block] = markBits;
    }
}
#endif

#if defined(TAVIX_X86)
// The target attribute allows AVX2 instructions in this function alone, so the rest of the file
// still runs on processors without them. Call it only where hasAvx2() holds.
__attribute__((target("avx2"))) void scanAvx2(const std::array<char, 4>& marks, const char* data, std::size_t count,
                                               std::uint64_t* feeds, std::uint64_t* marked)
{
    const __m256i feed = _mm256_set1_epi8('\n');
    const __m256i mark0 = _mm256_set1_epi8(marks[0]);
    const __m256i mark1 = _mm256_set1_epi8(marks[1]);
    const __m256i mark2 = _mm256_set1_epi8(marks[2]);
    const __m256i mark3 = _mm256_set1_epi8(marks[3]);
    for (std::size_t block = 0; block < count; ++block, data += BlockScan::BlockBytes) {
        std::uint64_t feedBits = 0;
        std::uint64_t markBits = 0;
        for (std::size_t i = 0; i < BlockScan::BlockBytes; i += 32) {
            const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
            const __m256i any =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(chunk, mark0), _mm256_cmpeq_epi8(chunk, mark1)),
                                _mm256_or_si256(_mm256_cmpeq_epi8(chunk, mark2), _mm256_cmpeq_epi8(chunk, mark3)));
            // The step through uint32_t matters here: a match at byte 31 makes the int mask
            // negative, and widening it directly would set bits 32 to 63 as well.
            feedBits |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk, feed)))) << i;
            markBits |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(any))) << i;
        }
        feeds[block] = feedBits;
        marked[block] = markBits;
    }
}

// With the bit counts that every processor with AVX2 has, which the
// AVX2 ways of the callers use too.
bool hasAvx2() noexcept
{
    // The static keeps the answer, so the processor is asked once.
    static const bool has =
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
    return has;
}
#endif

} // namespace

std::vector<BlockScan::Way> BlockScan::ways()
{
    // Ways are added from slowest to fastest, and the last must agree with what fastest() picks.
    std::vector<Way> ways = {Way::Words};
#if defined(__SSE2__)
    ways.push_back(Way::Sse2);
#endif
#if defined(TAVIX_X86)
    if (hasAvx2())
        ways.push_back(Way::Avx2);
#endif
    return ways;
}

BlockScan::Way BlockScan::fastest() noexcept
{
#if defined(TAVIX_X86)
    if (hasAvx2())
        return Way::Avx2;
#endif
#if defined(__SSE2__)
    return Way::Sse2;
#else
    return Way::Words;
#endif
}

void BlockScan::scan(const char* data, std::size_t count, std::uint64_t* feeds, std::uint64_t* marked) const
{
    scan(fastest(), data, count, feeds, marked);
}

void BlockScan::scan(Way way, const char* data, std::size_t count, std::uint64_t* feeds, std::uint64_t* marked) const
{
    switch (way) {
#if defined(TAVIX_X86)
    case Way::Avx2:
        return scanAvx2(marks_, data, count, feeds, marked);
#endif
#if defined(__SSE2__)
    case Way::Sse2:
        return scanSse2(marks_, data, count, feeds, marked);
#endif
    // Takes Words, and also a way whose case this build leaves out.
    default:
        return scanWords(marks_, data, count, feeds, marked);
    }
}
