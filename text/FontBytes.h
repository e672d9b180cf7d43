#pragma once

#include "output/FileSource.h"

#include <string>
#include <string_view>

// The whole content of a font file, read-only. A regular file is mapped
// into memory and read in at once, so that indexing it does not wait on
// page faults; anything else the kinds allow (a pipe) is read to its end.
// Raises EInOutError when the file cannot be opened or read, or is of a
// kind refused (FileSource); a directory is refused with access denied.
class FontBytes {
public:
    // The most bytes read from a font that is no regular file; Unifont's
    // files take under 10 MiB.
    static constexpr std::size_t MaxPipedBytes = std::size_t{256} * 1024 * 1024;

    FontBytes(const std::string& path, FileSource::Kinds kinds);
    ~FontBytes();
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;

    std::string_view view() const noexcept { return view_; }

private:
    void* mapping_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::string copy_;
    std::string_view view_;
};
