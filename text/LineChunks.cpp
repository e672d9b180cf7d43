/*
 * Hands out a font's bytes as pieces that end at line ends, either the whole rest of a view in
 * memory or one buffer's fill at a time from a descriptor. next() first replays what seek()
 * pointed back to in the buffer and only then reads. The cut line behind a piece stays in the
 * buffer and is moved to the front by the next read.
 */
#include "text/LineChunks.h"

#include "output/InOutError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

LineChunks::LineChunks(const FontBytes& bytes, std::size_t from, std::size_t bufferBytes)
    : bytes_(bytes), bufferBytes_(bufferBytes), offset_(from), next_(from)
{
}

std::string_view LineChunks::next()
{
    if (next_ >= bytes_.size())
        return {};
    offset_ = next_;
    if (bytes_.descriptor() < 0) {
        next_ = bytes_.size();
        return bytes_.view().substr(offset_);
    }
    if (again_ < keptAt_) {
        const std::string_view piece(buffer_.get() + again_, keptAt_ - again_);
        // The kept tail lies right behind this piece, so next_ must return there for readPiece()
        // to join them.
        next_ = bufferOffset_ + keptAt_;
        again_ = keptAt_;
        return piece;
    }
    return readPiece();
}

void LineChunks::seek(std::size_t from) noexcept
{
    next_ = from;
    if (bytes_.descriptor() >= 0 && from >= bufferOffset_ && from - bufferOffset_ < keptAt_) {
        again_ = from - bufferOffset_;
        return;
    }
    // The kept bytes continue the old place and must not be put before the new one.
    kept_ = 0;
    keptAt_ = 0;
    again_ = 0;
}

std::string_view LineChunks::readPiece()
{
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(bufferBytes_);
    // The start of a line cut by the last piece's read comes first.
    std::memmove(buffer_.get(), buffer_.get() + keptAt_, kept_);
    bufferOffset_ = next_;
    // The kept bytes count towards wanted: with 10 kept, reading resumes at next_ + 10.
    const std::size_t wanted = std::min(bufferBytes_, bytes_.size() - next_);
    std::size_t filled = kept_;
    while (filled < wanted) {
        const ssize_t count =
            ::pread(bytes_.descriptor(), buffer_.get() + filled, wanted - filled, off_t(next_ + filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            InOut::raiseFromErrno(errno);
        if (count == 0)
            break;
        filled += std::size_t(count);
    }
    // A file cut short since it was opened ends where its reads end.
    const bool last = next_ + filled >= bytes_.size() || filled < wanted;
    std::size_t length = filled;
    if (!last) {
        const char* first = buffer_.get();
        const auto feed = std::find(std::make_reverse_iterator(first + filled), std::make_reverse_iterator(first), '\n');
        // Without a line feed, length stays filled, so an overlong line still moves next_ on.
        if (feed.base() != first)
            length = std::size_t(feed.base() - first);
    }
    next_ = last ? bytes_.size() : next_ + length;
    keptAt_ = length;
    again_ = length;
    kept_ = filled - length;
    return std::string_view(buffer_.get(), length);
}
