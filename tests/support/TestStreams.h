#pragma once

#include "output/ByteSink.h"
#include "output/ByteSource.h"
#include "output/InOutError.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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

// Gives its lead bytes, then the filler byte without end, like /dev/zero
// after a header. A reader that keeps reading is stopped after `reads`
// reads by an error, so that a test of it fails instead of hanging.
class EndlessSource final : public ByteSource {
public:
    EndlessSource(std::string lead, char filler, std::size_t reads = 1000)
        : lead_(std::move(lead)), filler_(filler), readsLeft_(reads)
    {
    }

    std::size_t read(std::span<char> buffer) override
    {
        if (readsLeft_ == 0)
            throw EInOutError::fromErrno(EFBIG);
        --readsLeft_;
        ++reads_;
        const std::size_t fromLead = std::min(buffer.size(), lead_.size() - offset_);
        std::copy_n(lead_.data() + offset_, fromLead, buffer.data());
        offset_ += fromLead;
        std::fill(buffer.begin() + std::ptrdiff_t(fromLead), buffer.end(), filler_);
        return buffer.size();
    }

    // How many reads were asked for.
    std::size_t reads() const noexcept { return reads_; }

private:
    std::string lead_;
    std::size_t offset_ = 0;
    char filler_;
    std::size_t readsLeft_;
    std::size_t reads_ = 0;
};
