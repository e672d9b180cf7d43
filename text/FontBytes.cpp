#include "text/FontBytes.h"

#include "output/InOutError.h"
#include "output/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

FontBytes::FontBytes(const std::string& path, FileSource::Kinds kinds)
{
    FileSource source(path, kinds);
    if (source.isRegular() && source.size() > MaxBytes)
        throw EInputTooLarge(MaxBytes);
    if (!source.isRegular() || source.size() == 0) {
        copy_ = ReadAllBytes(source, MaxBytes);
        view_ = copy_;
        return;
    }
    mappedSize_ = std::size_t(source.size());
    readHead(source.descriptor());
    mapping_ = ::mmap(nullptr, mappedSize_, PROT_READ, MAP_PRIVATE, source.descriptor(), 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        InOut::raiseFromErrno(errno);
    }
    view_ = std::string_view(static_cast<const char*>(mapping_), mappedSize_);
    descriptor_ = source.release();
}

void FontBytes::readHead(int descriptor)
{
    ssize_t count;
    while ((count = ::pread(descriptor, head_, std::min(HeadBytes, mappedSize_), 0)) < 0 && errno == EINTR) {
    }
    if (count < 0)
        InOut::raiseFromErrno(errno);
    headSize_ = std::size_t(count);
}

std::string_view FontBytes::head() const noexcept
{
    return mapping_ ? std::string_view(head_, headSize_) : view_.substr(0, HeadBytes);
}

FontBytes::FontBytes(std::string bytes) : copy_(std::move(bytes)), view_(copy_) {}

void FontBytes::populate() const noexcept
{
#if defined(MADV_POPULATE_READ)
    if (mapping_)
        ::madvise(mapping_, mappedSize_, MADV_POPULATE_READ);
#endif
}

FontBytes::~FontBytes()
{
    if (mapping_)
        ::munmap(mapping_, mappedSize_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
