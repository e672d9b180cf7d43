#pragma once

#include "output/FileSource.h"

#include <string>
#include <string_view>

// The whole content of a font file, read-only. A regular file is mapped
// into memory and stays open for readers that go through all of it
// (LineChunks): on some machines the first touch of each mapped page costs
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

    std::string_view view() const noexcept { return view_; }
    // The first bytes (up to HeadBytes), enough to tell the kind of font;
    // those of a mapped file are read when it is opened, so that a look at
    // them touches no page of the mapping.
    static constexpr std::size_t HeadBytes = 16;
    std::string_view head() const noexcept;
    // Maps in every page of a mapped file at once, which costs less than
    // a fault per page; only a hint: a kernel without it maps each page
    // in when it is first touched.
    void populate() const noexcept;
    // The open file whose bytes are mapped; -1 for bytes read into memory.
    int descriptor() const noexcept { return descriptor_; }

private:
    void readHead(int descriptor);

    int descriptor_ = -1;
    void* mapping_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::string copy_;
    std::string_view view_;
    char head_[HeadBytes] = {};
    std::size_t headSize_ = 0;
};
