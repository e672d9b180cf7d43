#include "output/FileSource.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a file that opened cannot be read here; 0 when it can.
int refusalOf(const struct stat& info, FileSource::Kinds kinds)
{
    // Opening a directory succeeds on Linux; refuse it here so that it is
    // reported like any other file that cannot be used.
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (kinds == FileSource::Kinds::RegularOnly && !S_ISREG(info.st_mode))
        return ENXIO;
    return 0;
}

} // namespace

FileSource::FileSource(const std::string& path, Kinds kinds)
{
    // Non-blocking, the open of a FIFO returns at once instead of waiting
    // for a writer; it is then refused. A regular file ignores the flag.
    const int flags = O_RDONLY | O_CLOEXEC | (kinds == Kinds::RegularOnly ? O_NONBLOCK : 0);
    fd_ = ::open(path.c_str(), flags);
    if (fd_ < 0)
        InOut::raiseFromErrno(errno);
    struct stat info {};
    const int error = ::fstat(fd_, &info) != 0 ? errno : refusalOf(info, kinds);
    if (error != 0) {
        ::close(fd_);
        fd_ = -1;
        if (error == ENXIO)
            throw EInOutError::notRegularFile();
        InOut::raiseFromErrno(error);
    }
    size_ = std::uint64_t(info.st_size);
    regular_ = S_ISREG(info.st_mode);
}

FileSource::~FileSource()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t FileSource::read(std::span<char> buffer)
{
    return PosixIo::readSome(fd_, buffer);
}

int FileSource::release() noexcept
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileSource::close()
{
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0)
        InOut::raiseFromErrno(errno);
}
