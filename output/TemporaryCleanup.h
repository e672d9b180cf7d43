#pragma once

#include <string>

// Removes the named temporary file of a write in progress when the process
// is ended by SIGINT, SIGTERM, SIGHUP or SIGPIPE, which would otherwise leave
// it behind beside its target. One temporary is watched at a time: the
// program writes one file at a time. The handler only unlinks and then lets
// the signal end the process as it would have without it.
namespace TemporaryCleanup {

// Installs the handler for those signals; a signal the process ignores
// (nohup) stays ignored.
void installSignalHandlers() noexcept;

// The temporary to remove from now on; a path longer than the handler's
// buffer cannot be watched and is left as it would be without the handler.
void watch(const std::string& path) noexcept;

// The temporary is gone or has become the target: remove nothing.
void release() noexcept;

} // namespace TemporaryCleanup
