#pragma once

#include "output/ByteSink.h"
#include "output/InOutError.h"

#include <string>
#include <string_view>
#include <sys/types.h>

// Creates or replaces a file without ever destroying the one it replaces.
// The bytes go to a temporary file in the target's folder, which close()
// flushes to the disk and renames over the target in one step; until then,
// and after any failure, the old file stays exactly as it was and the
// temporary is removed.
// - A symbolic link as target stays: the file it points to is replaced.
// - A replaced file keeps its permission bits; a new one gets 0666 less the
//   umask, as a plainly created file would.
// - A target that the user may not write, or a directory, is refused with
//   access denied before anything is written.
// Written with POSIX calls rather than QSaveFile: they keep the errno of a
// failure for the I/O error table, and the command-line exporter, which
// has no Qt, shares this code.
// Every operation raises EInOutError when it fails.
class TextFileWriter final : public ByteSink {
public:
    explicit TextFileWriter(const std::string& path);
    // Removes the temporary unless close() has put it in place.
    ~TextFileWriter() override;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(std::string_view bytes) override;

    // Puts the written bytes in place of the target.
    void close();

    // The file that close() replaces: the path with a symbolic link resolved.
    const std::string& targetPath() const noexcept { return target_; }

private:
    void resolveTarget(const std::string& path);
    void createTemporary();
    [[noreturn]] void fail(int error);
    void discard() noexcept;

    std::string target_;
    mode_t mode_ = 0;
    std::string temporary_;
    int fd_ = -1;
};

// Creates or replaces the file at path with exactly these bytes.
void WriteTextFile(const std::string& path, std::string_view bytes);
