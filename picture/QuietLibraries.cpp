/*
 * Silences Qt's messages and points standard error at /dev/null for the object's lifetime.
 */
#include "picture/QuietLibraries.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

QuietLibraries::QuietLibraries() : previousHandler_(qInstallMessageHandler(dropMessage)), savedStderr_(::dup(STDERR_FILENO))
{
    // Text buffered before this point still goes to the real standard error.
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without /dev/null the lines still show: better than losing stderr.
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

QuietLibraries::~QuietLibraries()
{
    // Flushed before the descriptor is restored, or lines buffered meanwhile would reach the
    // terminal later.
    std::fflush(stderr);
    if (savedStderr_ >= 0) {
        ::dup2(savedStderr_, STDERR_FILENO);
        ::close(savedStderr_);
    }
    qInstallMessageHandler(previousHandler_);
}
