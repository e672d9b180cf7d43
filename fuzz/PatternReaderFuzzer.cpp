// Feeds arbitrary bytes to the pattern-file reader and checks what must hold
// for every input: the width of a loaded file lies in 8..2048, a rejected
// file or a read that fails part-way changes nothing, and the same bytes
// over the same grid always give the same grid. The grid lives on the heap
// so that AddressSanitizer would catch any access beyond it.
#include "output/ByteSource.h"
#include "model/DotGrid.h"
#include "output/InOutError.h"
#include "output/MemorySource.h"
#include "output/PatternFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Gives the bytes in small pieces and fails once failAt of them were read.
class FailingSource final : public ByteSource {
public:
    FailingSource(std::string_view bytes, std::size_t failAt) : rest_(bytes), failAt_(failAt) {}

    std::size_t read(std::span<char> buffer) override
    {
        if (given_ >= failAt_)
            throw EInOutError(EIO);
        std::size_t count = std::min({buffer.size(), rest_.size(), failAt_ - given_, std::size_t{7}});
        std::copy_n(rest_.data(), count, buffer.data());
        rest_.remove_prefix(count);
        given_ += count;
        return count;
    }

private:
    std::string_view rest_;
    std::size_t failAt_;
    std::size_t given_ = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A start state that is not empty, so that kept and cleared cells differ.
std::unique_ptr<DotGrid> startGrid(std::uint8_t seed)
{
    auto grid = std::make_unique<DotGrid>();
    for (int c = 1; c <= DotGrid::Columns; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            grid->setCell(c, r, ((c * 7 + r * 3 + seed) % 5) == 0);
    return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t seed = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto before = startGrid(seed);
    auto first = std::make_unique<DotGrid>(*before);
    const PatternReadResult result = ReadPatternBytes(bytes, *first);
    if (result.status == PatternReadStatus::Loaded)
        check(result.width >= 8 && result.width <= 2048);
    else
        check(*first == *before);

    auto second = std::make_unique<DotGrid>(*before);
    check(ReadPatternBytes(bytes, *second) == result);
    check(*second == *first);

    auto failed = std::make_unique<DotGrid>(*before);
    FailingSource failing(bytes, bytes.size() / 2);
    try {
        // The reader may finish before the failure point (a rejected first
        // line, a Ctrl-Z, a 17th data line): then it saw the same bytes.
        check(ReadPatternFile(failing, *failed) == result);
        check(*failed == *first);
    } catch (const EInOutError&) {
        check(*failed == *before);
    }
    return 0;
}
