#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The line feeds and the bytes equal to one of four marks in each 64-byte
// block of a run of blocks, as the bits of a word each (bit i for byte i,
// as ByteMasks). One call covers many blocks, so that the way is chosen
// once per run: AVX2 where the processor has it, else SSE2, else word
// arithmetic. Scanning a BDF font this way costs less than reading it.
class BlockScan {
public:
    static constexpr std::size_t BlockBytes = 64;

    enum class Way { Words, Sse2, Avx2 };

    explicit BlockScan(std::array<char, 4> marks) noexcept : marks_(marks) {}

    // The ways this processor runs; the last is the fastest.
    static std::vector<Way> ways();
    static Way fastest() noexcept;

    // The bits of count whole blocks from data on, the fastest way.
    void scan(const char* data, std::size_t count, std::uint64_t* feeds, std::uint64_t* marked) const;
    // The same a given way, which the processor must run.
    void scan(Way way, const char* data, std::size_t count, std::uint64_t* feeds, std::uint64_t* marked) const;

private:
    std::array<char, 4> marks_;
};
