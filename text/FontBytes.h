#pragma once

#include "output/FileSource.h"

#include <mutex>
#include <string>
#include <string_view>

// The whole content of a font file, read-only. A regular file stays open
// for readers that read it in pieces (LineChunks), and is mapped into
// memory only when its bytes are asked for as a whole (view()): on some
// machines the first touch of each mapped page, and of a mapping, costs
// more than reading the page. A reader that reads most of the mapping
// has its pages mapped in at once (populate()); the others touch only the
// pages of the few glyphs they read.
// Anything else the kinds allow (a pipe), and a file whose size says 0
// (such as those of /proc), is read to its end. Raises
// EInOutError when the file cannot be opened or read, or is of a kind
// refused (FileSource); a directory is refused with access denied.
// Raises EInputTooLarge for more than MaxBytes, before reading a regular
// file.
class FontBytes {
public:
    // The most bytes a font may take; Unifont's files take under 10 MiB.
    static constexpr std::size_t MaxBytes = std::size_t{256} * 1024 * 1024;

    FontBytes(const std::string& path, FileSource::Kinds kinds);
    // Bytes already in memory, such as a font unpacked from gzip.
    explicit FontBytes(std::string bytes);
    ~FontBytes();
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;

    // All the bytes; a regular file is mapped at the first call. Raises
    // EInOutError when the mapping fails.
    std::string_view view() const;
    // How many bytes there are, without mapping them.
    std::size_t size() const noexcept { return size_; }
    // The first bytes (up to HeadBytes), enough to tell the kind of font;
    // those of a regular file are read when it is opened.
    static constexpr std::size_t HeadBytes = 16;
    std::string_view head() const noexcept;
    // Maps every page of a regular file in at once, which costs less than
    // a fault per page; only a hint: a kernel without it maps each page in
    // when it is first touched. Raises EInOutError as view() does.
    void populate() const;
    // The open regular file; -1 for bytes read into memory.
    int descriptor() const noexcept { return descriptor_; }

private:
    void readHead(int descriptor);
    // Maps the file, with flags for mmap().
    void map(int flags) const;

    int descriptor_ = -1;
    std::string copy_;
    // The mapping is made by the first reader that asks for it, through
    // a const font.
    mutable std::once_flag mapped_;
    mutable void* mapping_ = nullptr;
    mutable std::string_view view_;
    std::size_t size_ = 0;
    char head_[HeadBytes] = {};
    std::size_t headSize_ = 0;
};
