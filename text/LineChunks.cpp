#include "text/LineChunks.h"

#include "output/InOutError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

LineChunks::LineChunks(const FontBytes& bytes, std::size_t from) : bytes_(bytes), offset_(from), next_(from) {}

std::string_view LineChunks::next()
{
    const std::string_view all = bytes_.view();
    if (next_ >= all.size())
        return {};
    offset_ = next_;
    if (bytes_.descriptor() < 0) {
        next_ = all.size();
        return all.substr(offset_);
    }
    return readPiece();
}

std::string_view LineChunks::readPiece()
{
    buffer_.resize(BufferBytes);
    // The start of a line cut by the last piece's read comes first.
    std::memmove(buffer_.data(), buffer_.data() + keptAt_, kept_);
    const std::size_t wanted = std::min(BufferBytes, bytes_.view().size() - next_);
    std::size_t filled = kept_;
    while (filled < wanted) {
        const ssize_t count =
            ::pread(bytes_.descriptor(), buffer_.data() + filled, wanted - filled, off_t(next_ + filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            InOut::raiseFromErrno(errno);
        if (count == 0)
            break;
        filled += std::size_t(count);
    }
    // A file cut short since it was mapped ends where its reads end.
    const bool last = next_ + filled >= bytes_.view().size() || filled < wanted;
    std::size_t length = filled;
    if (!last) {
        const auto feed = std::find(std::make_reverse_iterator(buffer_.begin() + long(filled)), buffer_.rend(), '\n');
        if (feed != buffer_.rend())
            length = std::size_t(buffer_.rend() - feed);
    }
    next_ = last ? bytes_.view().size() : next_ + length;
    keptAt_ = length;
    kept_ = filled - length;
    return std::string_view(buffer_.data(), length);
}
