#include "text/FontBytes.h"

#include "output/InOutError.h"
#include "output/WholeFile.h"

#include <cerrno>
#include <sys/mman.h>

FontBytes::FontBytes(const std::string& path, FileSource::Kinds kinds)
{
    FileSource source(path, kinds);
    if (!source.isRegular()) {
        copy_ = ReadAllBytes(source, MaxPipedBytes);
        view_ = copy_;
        return;
    }
    if (source.size() == 0)
        return;
    mappedSize_ = std::size_t(source.size());
    mapping_ = ::mmap(nullptr, mappedSize_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, source.descriptor(), 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        InOut::raiseFromErrno(errno);
    }
    view_ = std::string_view(static_cast<const char*>(mapping_), mappedSize_);
}

FontBytes::~FontBytes()
{
    if (mapping_)
        ::munmap(mapping_, mappedSize_);
}
