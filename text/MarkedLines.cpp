#include "text/MarkedLines.h"

#include <algorithm>
#include <bit>
#include <cstring>

MarkedLines::MarkedLines(std::string_view bytes, std::array<char, 4> marks, std::size_t maxLineBytes) noexcept
    : bytes_(bytes), scan_(marks), maxLineBytes_(maxLineBytes)
{
}

// The blocks from block_ on, up to a batch; the bytes' last block, when
// it is cut short, is scanned from a copy with zero bytes after them.
void MarkedLines::scanBatch() noexcept
{
    batch_ = block_;
    const std::size_t left = bytes_.size() - block_;
    const std::size_t whole = std::min(Batch, left / BlockScan::BlockBytes);
    present_ = ~std::uint64_t{0};
    if (whole > 0) {
        scan_.scan(bytes_.data() + block_, whole, feeds_.data(), marked_.data());
        batchBlocks_ = whole;
        return;
    }
    std::array<char, BlockScan::BlockBytes> tail{};
    std::memcpy(tail.data(), bytes_.data() + block_, left);
    scan_.scan(tail.data(), 1, feeds_.data(), marked_.data());
    batchBlocks_ = 1;
    present_ = (std::uint64_t{1} << left) - 1;
}
