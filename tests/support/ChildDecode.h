#pragma once

#include "picture/PictureDecoder.h"
#include "picture/PictureError.h"

#include <QByteArray>

#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Decodes bytes in a child process, so that the most memory the decoder
// held can be read from the child's own peak resident size.
namespace ChildDecode {

enum class Outcome { Decoded, Unreadable, TooLarge, Other };

struct Result {
    Outcome outcome = Outcome::Other;
    long peakKib = 0;
};

inline Result run(const std::string& bytes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Outcome outcome = Outcome::Decoded;
        try {
            PictureDecoder::decodeBytes(QByteArray::fromStdString(bytes));
        } catch (const EPictureError& error) {
            outcome = error.kind() == EPictureError::Kind::Unreadable ? Outcome::Unreadable
                      : error.kind() == EPictureError::Kind::TooLarge ? Outcome::TooLarge
                                                                       : Outcome::Other;
        } catch (...) {
            outcome = Outcome::Other;
        }
        ::_exit(int(outcome));
    }
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("no child process");
    return {WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : Outcome::Other, usage.ru_maxrss};
}

} // namespace ChildDecode
