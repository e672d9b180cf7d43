#pragma once

#include "output/ByteSource.h"
#include "output/InOutError.h"

#include <cstdint>
#include <string>

// A file opened for reading, from its start. POSIX calls rather than Qt so
// that the errno of a failure reaches the I/O error table and the
// command-line exporter, which has no Qt, can share it.
class FileSource final : public ByteSource {
public:
    // What may be read: the exporter reads FIFOs and devices like cat; the
    // editor reads regular files only, and must not wait in the open of a
    // FIFO that nobody writes.
    enum class Kinds { Any, RegularOnly };

    // Opens the file; raises EInOutError (a directory gives access denied,
    // anything else that is not allowed EInOutError::notRegularFile()).
    explicit FileSource(const std::string& path, Kinds kinds = Kinds::Any);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t read(std::span<char> buffer) override;

    // The file's size when it was opened.
    std::uint64_t size() const noexcept { return size_; }
    // Whether it is a regular file (not a pipe or a device).
    bool isRegular() const noexcept { return regular_; }
    // The open file, for a reader that needs more than sequential reads;
    // it stays owned by this source.
    int descriptor() const noexcept { return fd_; }

    // Hands the open file over to the caller, who closes it; the source
    // is left without one.
    int release() noexcept;
    // Releases the file; raises EInOutError when that fails.
    void close();

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool regular_ = false;
};
