#include "output/TextFileWriter.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"
#include "output/TemporaryCleanup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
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

// Hidden and in the target's folder, so that rename() stays within one
// file system and the user's file listings do not show it. The target's
// name is shortened so that the temporary's stays within NAME_MAX even
// when the target's name uses it all. The X's are mkstemp's pattern.
constexpr std::string_view TemporarySuffix = "XXXXXX";

std::string temporaryPattern(const std::string& target)
{
    constexpr std::size_t KeptNameBytes = NAME_MAX - 2 - TemporarySuffix.size();
    return folderOf(target) + "/." + nameOf(target).substr(0, KeptNameBytes) + "." +
           std::string(TemporarySuffix);
}

// The pattern with its X's replaced by random letters, as mkstemp does.
std::string randomName(std::string pattern)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    for (std::size_t i = pattern.size() - TemporarySuffix.size(); i < pattern.size(); ++i)
        pattern[i] = Letters[pick(generator)];
    return pattern;
}

// Syncing the folder makes the rename itself survive a crash; a folder
// that cannot be synced (some file systems refuse) has still been renamed
// in, so a failure here is no reason to report the save as failed.
void syncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        PosixIo::calls().fsync(fd);
        ::close(fd);
    }
}

// The file a chain of symbolic links ends at, for a chain whose end does
// not exist; a path that is no link is its own end. Followed by hand,
// because realpath() refuses a name that does not exist.
std::string danglingLinkEnd(std::string path)
{
    constexpr int MaxLinks = 40;  // the kernel's own limit (ELOOP)
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (hops == MaxLinks)
            InOut::raiseFromErrno(ELOOP);
        char destination[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), destination, sizeof destination - 1);
        if (length < 0)
            InOut::raiseFromErrno(errno);
        const std::string next(destination, std::size_t(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
}

} // namespace

TextFileWriter::TextFileWriter(const std::string& path, Options options)
{
    resolveTarget(path, options.noReader);
    if (!straight_)
        createTemporary(options.temporary);
}

TextFileWriter::~TextFileWriter()
{
    discard();
}

void TextFileWriter::resolveTarget(const std::string& path, NoReader noReader)
{
    if (path.empty())
        InOut::raiseFromErrno(ENOENT);
    // stat() lets the kernel follow the links, the magic ones of /proc
    // (/dev/stdout on a pipe) included.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            InOut::raiseFromErrno(errno);
        // A new file, or the missing end of a dangling link; a missing
        // folder shows when the temporary is created.
        target_ = danglingLinkEnd(path);
        mode_ = creationMode();
        return;
    }
    if (S_ISDIR(info.st_mode))
        InOut::raiseFromErrno(EISDIR);
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        openStraight(path, noReader);
        return;
    }
    if (!S_ISREG(info.st_mode))
        throw EInOutError::notRegularFile();
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        InOut::raiseFromErrno(errno);
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        InOut::raiseFromErrno(errno);
    target_ = resolved;
    mode_ = info.st_mode & 0777;
    keepOwner_ = true;
    owner_ = info.st_uid;
    group_ = info.st_gid;
}

void TextFileWriter::openStraight(const std::string& path, NoReader noReader)
{
    // Without a reader a FIFO's open either waits for one or, non-blocking,
    // fails with ENXIO at once.
    const int wait = noReader == NoReader::Wait ? 0 : O_NONBLOCK;
    fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | wait);
    if (fd_ < 0)
        InOut::raiseFromErrno(errno);
    target_ = path;
    straight_ = true;
    // Once open, writes wait for the reader like any pipe's.
    if (wait != 0 && ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0)
        fail(errno);
}

void TextFileWriter::createTemporary(Temporary kind)
{
    if (kind == Temporary::Named || !createUnnamed())
        createNamed();
    takeOwnerAndMode();
}

// False when the file system has no unnamed files, or there is no /proc
// to give one a name through; any other failure (a missing folder, no
// right to write in it) is the write's.
bool TextFileWriter::createUnnamed()
{
    if (::access("/proc/self/fd", F_OK) != 0)
        return false;
    fd_ = ::open(folderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        unnamed_ = true;
        return true;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return false;
    InOut::raiseFromErrno(errno);
}

void TextFileWriter::createNamed()
{
    std::string name = temporaryPattern(target_);
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0)
        InOut::raiseFromErrno(errno);
    temporary_ = std::move(name);
    TemporaryCleanup::watch(temporary_);
}

// chown clears the set-ID bits, so the mode follows the owner. Only root
// may give a file away; an ordinary user keeps the group where allowed.
void TextFileWriter::takeOwnerAndMode()
{
    if (keepOwner_ && ::fchown(fd_, owner_, group_) != 0 && ::geteuid() == 0)
        fail(errno);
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

// The unnamed file gets a hidden name only now that its bytes are on the
// disk, and keeps it only for the rename that follows.
void TextFileWriter::nameUnnamed()
{
    char procPath[32];
    std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd_);
    const std::string pattern = temporaryPattern(target_);
    for (;;) {
        std::string name = randomName(pattern);
        if (::linkat(AT_FDCWD, procPath, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = std::move(name);
            TemporaryCleanup::watch(temporary_);
            unnamed_ = false;
            return;
        }
        if (errno != EEXIST)
            fail(errno);
    }
}

void TextFileWriter::close()
{
    if (fd_ < 0)
        InOut::raiseFromErrno(EBADF);
    const int fd = fd_;
    if (straight_) {
        fd_ = -1;
        if (::close(fd) != 0)
            InOut::raiseFromErrno(errno);
        return;
    }
    if (PosixIo::calls().fsync(fd) != 0)
        fail(errno);
    if (unnamed_)
        nameUnnamed();
    fd_ = -1;
    // close() can report a delayed write error (e.g. on NFS) that fsync did
    // not; the temporary must then not replace the target.
    if (::close(fd) != 0)
        fail(errno);
    if (PosixIo::calls().rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    TemporaryCleanup::release();
    temporary_.clear();
    syncFolder(folderOf(target_));
}

void TextFileWriter::fail(int error)
{
    if (const std::string left = discard(); !left.empty())
        throw EInOutError::leftBehind(error, left);
    InOut::raiseFromErrno(error);
}

std::string TextFileWriter::discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    std::string left;
    if (!temporary_.empty()) {
        // A folder may take new names but let none go (chattr +a): the
        // user must then hear which file stayed.
        if (PosixIo::calls().unlink(temporary_.c_str()) != 0 && errno != ENOENT)
            left.swap(temporary_);
        TemporaryCleanup::release();
        temporary_.clear();
    }
    return left;
}

void WriteTextFile(const std::string& path, std::string_view bytes, TextFileWriter::Options options)
{
    TextFileWriter file(path, options);
    file.write(bytes);
    file.close();
}
