/*
 * Holds a font's bytes either as a copy in memory or as an open file that is mapped on demand;
 * descriptor_ tells which, being -1 for a copy. The path constructor chooses between them and
 * reads the head early, so that the format can be told without a mapping. view() and populate()
 * share one once_flag, so whichever comes first makes the single mapping.
 */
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
        size_ = copy_.size();
        return;
    }
    size_ = std::size_t(source.size());
    // readHead() limits its read by size_, which must therefore be set first. The descriptor is
    // released only afterwards, because this object's destructor would not run if the read raised.
    readHead(source.descriptor());
    descriptor_ = source.release();
}

// view_ points into copy_, so copy_ must stay declared before it and unchanged after it.
FontBytes::FontBytes(std::string bytes) : copy_(std::move(bytes)), view_(copy_), size_(copy_.size()) {}

void FontBytes::readHead(int descriptor)
{
    ssize_t count;
    while ((count = ::pread(descriptor, head_, std::min(HeadBytes, size_), 0)) < 0 && errno == EINTR) {
    }
    if (count < 0)
        InOut::raiseFromErrno(errno);
    headSize_ = std::size_t(count);
}

std::string_view FontBytes::head() const noexcept
{
    return descriptor_ >= 0 ? std::string_view(head_, headSize_) : view_.substr(0, HeadBytes);
}

std::string_view FontBytes::view() const
{
    if (descriptor_ >= 0)
        std::call_once(mapped_, [this] { map(0); });
    return view_;
}

void FontBytes::populate() const
{
    if (descriptor_ < 0)
        return;
    bool mappedNow = false;
    // If map() raises, the flag stays unset and the next call tries again.
    std::call_once(mapped_, [&] {
        map(MAP_POPULATE);
        mappedNow = true;
    });
#if defined(MADV_POPULATE_READ)
    // view() had already mapped the file without the flag, so the pages are asked for separately;
    // a failure only means they come in on first touch.
    if (!mappedNow)
        ::madvise(mapping_, size_, MADV_POPULATE_READ);
#endif
}

void FontBytes::map(int flags) const
{
    void* mapping = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | flags, descriptor_, 0);
    if (mapping == MAP_FAILED)
        InOut::raiseFromErrno(errno);
    mapping_ = mapping;
    view_ = std::string_view(static_cast<const char*>(mapping_), size_);
}

FontBytes::~FontBytes()
{
    if (mapping_)
        ::munmap(mapping_, size_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
