#pragma once

#include "output/ByteSink.h"
#include "output/ByteSource.h"
#include "output/InOutError.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

// Collects what is written, in memory.
class StringSink final : public ByteSink {
public:
    void write(std::string_view bytes) override { bytes_ += bytes; }
    const std::string& bytes() const noexcept { return bytes_; }

private:
    std::string bytes_;
};

// Passes the first `limit` bytes on to `next`, then fails like a full disk:
// the write that crosses the limit hands on its first part and raises.
class FailingSink final : public ByteSink {
public:
    FailingSink(ByteSink& next, std::size_t limit) : next_(next), left_(limit) {}

    void write(std::string_view bytes) override
    {
        const std::size_t count = std::min(bytes.size(), left_);
        next_.write(bytes.substr(0, count));
        left_ -= count;
        if (count < bytes.size())
            throw EInOutError(InOut::DiskFull);
    }

private:
    ByteSink& next_;
    std::size_t left_;
};

// Gives the first `limit` bytes of a buffer, a few at a time, then fails
// like a medium that has gone away.
class FailingSource final : public ByteSource {
public:
    FailingSource(std::string_view bytes, std::size_t limit) : rest_(bytes.substr(0, limit)) {}

    std::size_t read(std::span<char> buffer) override
    {
        if (rest_.empty())
            throw EInOutError::fromErrno(EIO);
        const std::size_t count = std::min({buffer.size(), rest_.size(), std::size_t{7}});
        std::copy_n(rest_.data(), count, buffer.data());
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};
