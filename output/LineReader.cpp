#include "LineReader.h"

#include <algorithm>

LineReader::LineReader(ByteSource& source, std::size_t keptLength, std::size_t chunkSize)
    : source_(source), keptLength_(keptLength), chunk_(std::max<std::size_t>(chunkSize, 1))
{
    text_.reserve(keptLength_);
}

bool LineReader::fillChunk()
{
    chunkUsed_ = source_.read(chunk_);
    position_ = 0;
    return chunkUsed_ > 0;
}

bool LineReader::atEnd()
{
    if (ended_)
        return true;
    if (position_ == chunkUsed_ && !fillChunk())
        ended_ = true;
    else if (chunk_[position_] == CtrlZ)
        ended_ = true;
    return ended_;
}

bool LineReader::nextByte(char& byte)
{
    if (position_ == chunkUsed_ && !fillChunk())
        return false;
    byte = chunk_[position_++];
    return true;
}

void LineReader::appendToLine(char byte)
{
    if (text_.size() < keptLength_)
        text_ += byte;
    ++length_;
}

void LineReader::readLine()
{
    text_.clear();
    length_ = 0;
    if (atEnd())
        return;
    char byte = 0;
    while (nextByte(byte)) {
        if (byte == '\n')
            return;
        if (byte == CtrlZ) {
            skipRestOfLine();
            return;
        }
        if (byte != '\r')
            appendToLine(byte);
    }
    ended_ = true;
}

void LineReader::skipRestOfLine()
{
    char byte = 0;
    while (nextByte(byte)) {
        if (byte == '\n')
            return;
        if (byte == CtrlZ)
            break;
    }
    ended_ = true;
}
