#pragma once

#include "output/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Splits the bytes of a source into text lines:
// - LF ends a line; a CR is never part of a line's text, so CR LF ends a
//   line like LF alone and a lone CR is dropped;
// - the last line needs no line end;
// - a Ctrl-Z (26) ends the text of its line and the rest of that line up to
//   its LF is skipped; a Ctrl-Z as the first byte of a line, or a second one
//   within such a skipped rest, ends the input.
// Lines have no length limit, yet memory stays bounded: the source is read
// in chunks of a fixed size and only the first keptLength characters of a
// line are kept, while its full length is counted.
// Every operation that reads raises the source's EInOutError.
class LineReader {
public:
    static constexpr std::size_t DefaultChunkSize = 64 * 1024;

    LineReader(ByteSource& source, std::size_t keptLength,
               std::size_t chunkSize = DefaultChunkSize);

    // True when no line is left.
    bool atEnd();

    // Reads the next line, or an empty one at the end.
    void readLine();

    // Reads the next line like readLine(), but stops early once more than
    // limit characters of its text are in, so that an endless line costs
    // no more than a chunk. True when the whole line was read; after false
    // the line is open: finishLine() reads the rest of it, and text() and
    // length() tell what has been read so far.
    bool readLineUpTo(std::uint64_t limit);
    // Reads the rest of a line that readLineUpTo() left open.
    void finishLine();

    // The first keptLength characters of the line last read.
    const std::string& text() const noexcept { return text_; }
    // The full length of the line last read, however long it was.
    std::uint64_t length() const noexcept { return length_; }

    // Bytes the reader holds on to: the chunk buffer and the kept text.
    std::size_t retainedCapacity() const noexcept { return chunkSize_ + text_.capacity(); }

private:
    static constexpr char CtrlZ = 26;

    bool fillChunk();
    std::string_view pendingBytes();
    void appendRun(std::string_view run);
    void appendDroppingCr(std::string_view bytes);
    void skipRestOfLine();
    bool continueLine(std::uint64_t limit);

    ByteSource& source_;
    std::size_t keptLength_;
    // Left uninitialised: every byte is written by the source before use.
    std::size_t chunkSize_;
    std::unique_ptr<char[]> chunk_;
    std::size_t chunkUsed_ = 0;
    std::size_t position_ = 0;
    bool ended_ = false;
    std::string text_;
    std::uint64_t length_ = 0;
};
