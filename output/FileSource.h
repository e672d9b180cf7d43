#pragma once

#include "output/ByteSource.h"
#include "output/InOutError.h"

#include <string>

// A file opened for reading, from its start. POSIX calls rather than Qt so
// that the errno of a failure reaches the I/O error table and the
// command-line exporter, which has no Qt, can share it.
class FileSource final : public ByteSource {
public:
    // Opens the file; raises EInOutError (a directory gives access denied).
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t read(std::span<char> buffer) override;

    // The open file, for a reader that needs more than sequential reads;
    // it stays owned by this source.
    int descriptor() const noexcept { return fd_; }

    // Releases the file; raises EInOutError when that fails.
    void close();

private:
    int fd_ = -1;
};
