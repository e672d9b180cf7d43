#include "output/TextFileWriter.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// umask can only be read by setting it; the editor and the exporter write
// files from one thread, so putting it back at once leaves no gap that
// another file creation could fall into.
mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Syncing the folder makes the rename itself survive a crash; a folder
// that cannot be synced (some file systems refuse) has still been renamed
// in, so a failure here is no reason to report the save as failed.
void syncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TextFileWriter::TextFileWriter(const std::string& path)
{
    resolveTarget(path);
    createTemporary();
}

TextFileWriter::~TextFileWriter()
{
    discard();
}

void TextFileWriter::resolveTarget(const std::string& path)
{
    if (path.empty())
        InOut::raiseFromErrno(ENOENT);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            InOut::raiseFromErrno(errno);
        // A new file; a missing folder shows when the temporary is created.
        target_ = path;
        mode_ = creationMode();
        return;
    }
    if (S_ISDIR(info.st_mode))
        InOut::raiseFromErrno(EISDIR);
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        InOut::raiseFromErrno(errno);
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        InOut::raiseFromErrno(errno);
    target_ = resolved;
    mode_ = info.st_mode & 07777;
}

void TextFileWriter::createTemporary()
{
    // Hidden and in the target's folder, so that rename() stays within one
    // file system and the user's file listings do not show it. The target's
    // name is shortened so that the temporary's stays within NAME_MAX even
    // when the target's name uses it all.
    constexpr std::size_t KeptNameBytes = NAME_MAX - std::char_traits<char>::length("..XXXXXX");
    std::string name = folderOf(target_) + "/." + nameOf(target_).substr(0, KeptNameBytes) + ".XXXXXX";
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0)
        InOut::raiseFromErrno(errno);
    temporary_ = std::move(name);
    if (::fchmod(fd_, mode_) != 0)
        fail(errno);
}

void TextFileWriter::write(std::string_view bytes)
{
    if (fd_ < 0)
        InOut::raiseFromErrno(EBADF);
    if (const int error = PosixIo::writeAll(fd_, bytes); error != 0)
        fail(error);
}

void TextFileWriter::close()
{
    if (fd_ < 0)
        InOut::raiseFromErrno(EBADF);
    if (::fsync(fd_) != 0)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    // close() can report a delayed write error (e.g. on NFS) that fsync did
    // not; the temporary must then not replace the target.
    if (::close(fd) != 0)
        fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temporary_.clear();
    syncFolder(folderOf(target_));
}

void TextFileWriter::fail(int error)
{
    discard();
    InOut::raiseFromErrno(error);
}

void TextFileWriter::discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void WriteTextFile(const std::string& path, std::string_view bytes)
{
    TextFileWriter file(path);
    file.write(bytes);
    file.close();
}
