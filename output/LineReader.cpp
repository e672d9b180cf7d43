/*
 * Reads a source chunk by chunk and cuts it into lines, with position_ and chunkUsed_ marking what
 * is still unread. Starting a line clears the text and length; continueLine then adds to them
 * until it meets an LF, a Ctrl-Z, the end or the limit. Once ended_ is set, atEnd no longer asks
 * the source.
 */
#include "output/LineReader.h"

#include <algorithm>
#include <limits>
#include <string_view>

// A chunk size of 0 becomes 1, since an empty read would look like the end of input.
LineReader::LineReader(ByteSource& source, std::size_t keptLength, std::size_t chunkSize)
    : source_(source), keptLength_(keptLength), chunkSize_(std::max<std::size_t>(chunkSize, 1)),
      chunk_(new char[chunkSize_])
{
    text_.reserve(keptLength_);
}

// Overwrites the buffer, so views from pendingBytes become invalid and the old chunk must be used
// up first.
bool LineReader::fillChunk()
{
    chunkUsed_ = source_.read({chunk_.get(), chunkSize_});
    position_ = 0;
    return chunkUsed_ > 0;
}

bool LineReader::atEnd()
{
    if (ended_)
        return true;
    // The second test runs only when a byte is waiting at position_, either left over or just
    // read.
    if (position_ == chunkUsed_ && !fillChunk())
        ended_ = true;
    else if (chunk_[position_] == CtrlZ)
        ended_ = true;
    return ended_;
}

// The rest of the current chunk, refilled when used up; empty at the end.
std::string_view LineReader::pendingBytes()
{
    if (position_ == chunkUsed_ && !fillChunk())
        return {};
    return {chunk_.get() + position_, chunkUsed_ - position_};
}

void LineReader::appendRun(std::string_view run)
{
    // With keptLength 4, the runs "abc" and "def" leave the text "abcd" and the length 6.
    if (text_.size() < keptLength_)
        text_.append(run.substr(0, keptLength_ - text_.size()));
    length_ += run.size();
}

void LineReader::appendDroppingCr(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto cr = bytes.find('\r');
        appendRun(bytes.substr(0, cr));
        if (cr == std::string_view::npos)
            return;
        bytes.remove_prefix(cr + 1);
    }
}

void LineReader::readLine()
{
    readLineUpTo(std::numeric_limits<std::uint64_t>::max());
}

bool LineReader::readLineUpTo(std::uint64_t limit)
{
    text_.clear();
    length_ = 0;
    if (atEnd())
        return true;
    return continueLine(limit);
}

void LineReader::finishLine()
{
    continueLine(std::numeric_limits<std::uint64_t>::max());
}

// Whole runs of the chunk are searched with find (memchr underneath) rather
// than byte by byte: a long line then costs little more than reading it.
bool LineReader::continueLine(std::uint64_t limit)
{
    for (std::string_view bytes; !(bytes = pendingBytes()).empty();) {
        const auto lineEnd = bytes.find('\n');
        const std::string_view segment = bytes.substr(0, lineEnd);
        if (const auto ctrlZ = segment.find(CtrlZ); ctrlZ != std::string_view::npos) {
            appendDroppingCr(segment.substr(0, ctrlZ));
            position_ += ctrlZ + 1;
            skipRestOfLine();
            return true;
        }
        appendDroppingCr(segment);
        if (lineEnd != std::string_view::npos) {
            position_ += lineEnd + 1;
            return true;
        }
        position_ = chunkUsed_;
        // The limit is checked only between chunks, so a line over the limit whose LF lies in the
        // current chunk is still read whole.
        if (length_ > limit)
            return false;
    }
    ended_ = true;
    return true;
}

void LineReader::skipRestOfLine()
{
    for (std::string_view bytes; !(bytes = pendingBytes()).empty();) {
        const auto lineEnd = bytes.find('\n');
        // The search stops at the LF, because a Ctrl-Z after it belongs to the next line.
        if (bytes.substr(0, lineEnd).find(CtrlZ) != std::string_view::npos)
            break;
        if (lineEnd != std::string_view::npos) {
            position_ += lineEnd + 1;
            return;
        }
        position_ = chunkUsed_;
    }
    ended_ = true;
}
