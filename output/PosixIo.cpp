/*
 * Wraps the system's read and write so that callers see neither interrupted calls nor short
 * writes, and holds the replaceable table of calls.
 */
#include "output/PosixIo.h"

#include "output/InOutError.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace PosixIo {

std::size_t readSome(int fd, std::span<char> buffer)
{
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count >= 0)
            return std::size_t(count);
        if (errno != EINTR)
            InOut::raiseFromErrno(errno);
    }
}

int writeAll(int fd, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write drops only the bytes that were taken, so the next turn goes on right
        // behind them.
        bytes.remove_prefix(std::size_t(count));
    }
    return 0;
}

Calls& calls() noexcept
{
    // Returned by reference, so an entry replaced by one caller stays replaced for all until it is
    // put back.
    static Calls table{::fsync, ::rename, ::unlink};
    return table;
}

} // namespace PosixIo
