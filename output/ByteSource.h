#pragma once

#include <cstddef>
#include <span>

// Where read bytes come from. The line reader pulls fixed-size chunks
// through this interface, so it reads a file, a memory buffer or a source
// that fails on purpose alike.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of buffer with the next bytes and returns how many;
    // 0 only at the end. Raises EInOutError when the bytes cannot be read.
    virtual std::size_t read(std::span<char> buffer) = 0;
};
