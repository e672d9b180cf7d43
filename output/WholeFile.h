#pragma once

#include "output/ByteSource.h"
#include "output/FileSource.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

// An input larger than its reader takes: read whole, it could exhaust the
// memory (an endless pipe, /dev/zero).
class EInputTooLarge : public std::exception {
public:
    explicit EInputTooLarge(std::size_t limit);

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Whole inputs read into memory, for readers that need all of a text at
// once. Both raise the source's EInOutError, and EInputTooLarge as soon as
// more than limit bytes have come.
std::string ReadAllBytes(ByteSource& source, std::size_t limit);
// The same, told after each chunk how many bytes have come so far; what it
// raises ends the read.
std::string ReadAllBytes(ByteSource& source, std::size_t limit, const std::function<void(std::uint64_t done)>& chunkRead);
// Opens (FileSource, of the kinds given), reads and closes the file at path.
std::string ReadWholeFile(const std::string& path, FileSource::Kinds kinds, std::size_t limit);
