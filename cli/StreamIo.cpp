#include "StreamIo.h"

#include "InOutError.h"

#include <cerrno>
#include <unistd.h>

std::size_t StandardInput::read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count >= 0)
            return std::size_t(count);
        if (errno != EINTR)
            InOut::raiseFromErrno(errno);
    }
}

void StandardOutput::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            InOut::raiseFromErrno(errno);
        }
        bytes.remove_prefix(std::size_t(count));
    }
}
