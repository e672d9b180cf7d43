#pragma once

#include "output/ByteSource.h"

#include <algorithm>
#include <string_view>

// Bytes held by the caller, read as if they were a file. The buffer must
// outlive the source.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) noexcept : rest_(bytes) {}

    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t count = std::min(buffer.size(), rest_.size());
        std::copy_n(rest_.data(), count, buffer.data());
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};
