#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The read and write loops on a file descriptor that every file and stream
// of this system shares: interrupted calls are retried, short writes go on.
namespace PosixIo {

// Reads the next bytes into buffer and returns how many, 0 only at the
// end; raises EInOutError when the read fails.
std::size_t readSome(int fd, std::span<char> buffer);

// Writes all the bytes; returns 0, or the errno of the write that failed so
// that the caller can clean up before it raises.
int writeAll(int fd, std::string_view bytes) noexcept;

// The calls whose order and failures decide whether a replaced file
// survives a crash: the atomic writer makes them through this table, and
// tests put their own in to see the order or to make one of them fail.
struct Calls {
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The table in use; the system's own calls unless a test replaced them.
Calls& calls() noexcept;

} // namespace PosixIo
