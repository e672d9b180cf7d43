#pragma once

#include <string>
#include <string_view>

// The whole content of a font file, read-only. A regular file is mapped
// into memory, so that opening it costs nothing until its pages are read;
// anything else that can be read (a pipe) is read to its end.
// Raises EInOutError when the file cannot be opened or read; a directory
// is refused with access denied.
class FontBytes {
public:
    explicit FontBytes(const std::string& path);
    ~FontBytes();
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;

    std::string_view view() const noexcept { return view_; }

private:
    void readAll(int fd);

    void* mapping_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::string copy_;
    std::string_view view_;
};
