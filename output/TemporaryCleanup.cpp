#include "output/TemporaryCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// Only what a signal handler may touch: a fixed buffer and a flag that
// says whether it holds a complete name. The flag is cleared before the
// buffer changes, so the handler never reads a name half written.
char watchedPath[PATH_MAX];
volatile std::sig_atomic_t watching = 0;

constexpr int CleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void removeTemporaryAndReraise(int signal)
{
    if (watching)
        ::unlink(watchedPath);
    // SA_RESETHAND has put back the default action, so the signal raised
    // again ends the process with the status a caller expects from it.
    ::raise(signal);
}

} // namespace

namespace TemporaryCleanup {

void installSignalHandlers() noexcept
{
    for (const int signal : CleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndReraise;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

void watch(const std::string& path) noexcept
{
    watching = 0;
    if (path.size() >= sizeof watchedPath)
        return;
    // The fences keep the compiler from moving the copy across the flag.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(watchedPath, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    watching = 1;
}

void release() noexcept
{
    watching = 0;
}

} // namespace TemporaryCleanup
