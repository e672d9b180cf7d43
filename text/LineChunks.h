#pragma once

#include "text/FontBytes.h"

#include <cstddef>
#include <memory>
#include <string_view>

// Whole lines of a font's bytes from a line's start on, a buffer at a
// time: a file is read with pread() into one buffer, whose pages stay
// warm, rather than through a mapping; bytes in memory come in one piece.
// Each piece ends with a line feed or with the bytes; a line longer than
// the buffer comes cut at the buffer's end, and the readers' limits on a
// line are far below that. Never more than the file's size when it was
// opened is handed out, so that positions found in the pieces lie in the
// bytes.
class LineChunks {
public:
    static constexpr std::size_t BufferBytes = 64 * 1024;

    // A reader that wants a few lines here and there reads less at a time
    // (bufferBytes).
    LineChunks(const FontBytes& bytes, std::size_t from, std::size_t bufferBytes = BufferBytes);

    // The next piece; empty after the last. Raises EInOutError when the
    // file cannot be read.
    std::string_view next();
    // Goes on from the start of another line; a line in the last piece
    // comes again from the buffer, without a read.
    void seek(std::size_t from) noexcept;
    // Where the last piece starts in the bytes.
    std::size_t offset() const noexcept { return offset_; }

private:
    std::string_view readPiece();

    const FontBytes& bytes_;
    std::size_t bufferBytes_;
    std::size_t offset_;
    std::size_t next_;        // the first byte not yet handed out
    // Made at the first read, and not filled before it.
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferOffset_ = 0; // where the buffer's first byte lies in the bytes
    std::size_t keptAt_ = 0;  // where the bytes read but not handed out lie
    std::size_t kept_ = 0;    // and how many they are
    std::size_t again_ = 0;   // where in the buffer a piece starts again; keptAt_: none
};
