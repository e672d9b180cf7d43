#include "text/FontBytes.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when the constructor leaves, by return or raise.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

} // namespace

FontBytes::FontBytes(const std::string& path)
{
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        InOut::raiseFromErrno(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        InOut::raiseFromErrno(errno);
    // Opening a directory succeeds on Linux; refuse it as the pattern
    // reader does.
    if (S_ISDIR(info.st_mode))
        InOut::raiseFromErrno(EISDIR);
    if (!S_ISREG(info.st_mode)) {
        readAll(file.fd);
        return;
    }
    if (info.st_size == 0)
        return;
    mappedSize_ = std::size_t(info.st_size);
    mapping_ = ::mmap(nullptr, mappedSize_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        InOut::raiseFromErrno(errno);
    }
    view_ = std::string_view(static_cast<const char*>(mapping_), mappedSize_);
}

FontBytes::~FontBytes()
{
    if (mapping_)
        ::munmap(mapping_, mappedSize_);
}

void FontBytes::readAll(int fd)
{
    char buffer[64 * 1024];
    for (std::size_t count; (count = PosixIo::readSome(fd, buffer)) > 0;)
        copy_.append(buffer, count);
    view_ = copy_;
}
