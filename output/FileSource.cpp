#include "output/FileSource.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileSource::FileSource(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        InOut::raiseFromErrno(errno);
    // Opening a directory succeeds on Linux; refuse it here so that it is
    // reported like any other file that cannot be used.
    struct stat info {};
    const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (error != 0) {
        ::close(fd_);
        fd_ = -1;
        InOut::raiseFromErrno(error);
    }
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

void FileSource::close()
{
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0)
        InOut::raiseFromErrno(errno);
}
