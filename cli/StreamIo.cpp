/*
 * Connects the byte source and sink interfaces to the process's standard descriptors, turning a
 * failed write's error number into an exception.
 */
#include "cli/StreamIo.h"

#include "output/InOutError.h"
#include "output/PosixIo.h"

#include <unistd.h>

std::size_t StandardInput::read(std::span<char> buffer)
{
    return PosixIo::readSome(STDIN_FILENO, buffer);
}

void StandardOutput::write(std::string_view bytes)
{
    if (const int error = PosixIo::writeAll(STDOUT_FILENO, bytes); error != 0)
        InOut::raiseFromErrno(error);
}
