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
// temporary is removed (or, in a folder that forbids removing, named in
// the error).
// - Where the file system allows it the temporary has no name until
//   close(), so that even a killed process leaves nothing behind; elsewhere
//   it is a hidden file beside the target, which TemporaryCleanup removes
//   on the signals that end a program.
// - A symbolic link as target stays: the file it points to is replaced, or
//   created when the link dangles.
// - A replaced file keeps its permission bits (not set-user-ID,
//   set-group-ID or sticky) and, as far as the user may give them, its
//   owner and group; a new one gets 0666 less the umask, as a plainly
//   created file would.
// - A character device or a FIFO is no file to replace: the bytes are
//   written straight into it, as a shell redirection would. Any other
//   target that is no regular file (a socket, a block device) is refused.
// - A target that the user may not write, or a directory, is refused with
//   access denied before anything is written.
// Written with POSIX calls rather than QSaveFile: they keep the errno of a
// failure for the I/O error table, and the command-line exporter, which
// has no Qt, shares this code.
// Every operation raises EInOutError when it fails.
class TextFileWriter final : public ByteSink {
public:
    // A FIFO that nobody reads yet: the exporter waits for its reader like
    // a shell redirection; the editor must not hang, and refuses it.
    enum class NoReader { Refuse, Wait };
    // The unnamed temporary, or the named one the writer falls back to.
    enum class Temporary { Unnamed, Named };
    struct Options {
        NoReader noReader = NoReader::Refuse;
        Temporary temporary = Temporary::Unnamed;
    };

    explicit TextFileWriter(const std::string& path) : TextFileWriter(path, Options{}) {}
    TextFileWriter(const std::string& path, Options options);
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
    void resolveTarget(const std::string& path, NoReader noReader);
    void openStraight(const std::string& path, NoReader noReader);
    void createTemporary(Temporary kind);
    bool createUnnamed();
    void createNamed();
    void takeOwnerAndMode();
    void nameUnnamed();
    [[noreturn]] void fail(int error);
    // Closes and removes the temporary; returns its name when it could not
    // be removed.
    std::string discard() noexcept;

    std::string target_;
    mode_t mode_ = 0;
    // The replaced file's owner and group; a new file keeps the creator's.
    bool keepOwner_ = false;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    // Written into the target itself (a device or FIFO): no temporary.
    bool straight_ = false;
    // The temporary has no name yet (O_TMPFILE).
    bool unnamed_ = false;
    std::string temporary_;
    int fd_ = -1;
};

// Creates or replaces the file at path with exactly these bytes.
void WriteTextFile(const std::string& path, std::string_view bytes,
                   TextFileWriter::Options options = {});
