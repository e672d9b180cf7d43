#pragma once

#include <exception>
#include <string>
#include <string_view>

// A failed file operation, raised by the I/O check that follows each one.
// The code follows the runtime's numbering (2 not found, 3 bad name,
// 4 too many open files, 5 access denied, 100 read past the end,
// 101 disk full, 106 not a number); any other code is shown as it is.
class EInOutError : public std::exception {
public:
    explicit EInOutError(int code);
    // The error for a Linux errno value: a cause of the table gets its code
    // and message; any other errno is shown by its own number, also when
    // that number happens to equal a code of the table (EIO is 5).
    static EInOutError fromErrno(int error);
    // A target or source that is no regular file (a socket, a block device,
    // a FIFO where a file is needed), refused before it is touched. Its
    // code is ENXIO, what opening a socket reports.
    static EInOutError notRegularFile();
    // The error of a failed replacement whose temporary file could not be
    // removed either (a folder that takes new names but lets none go): the
    // message names the file the user has to remove.
    static EInOutError leftBehind(int error, const std::string& temporary);

    int code() const noexcept { return code_; }
    // The errno the error was made from; 0 when it was made from a code.
    int systemError() const noexcept { return systemError_; }
    // The user-facing message of the code, UTF-8.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    EInOutError(int code, std::string message, int systemError);

    int code_;
    std::string message_;
    int systemError_ = 0;
};

namespace InOut {

inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFileName = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadPastEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumber = 106;

inline constexpr std::string_view NotRegularFileMessage = "通常のファイルではありません";

// The message for an I/O error code.
std::string messageFor(int code);
// "I/O エラー (code)", the message of a code outside the table.
std::string otherErrorMessage(int code);

// The table's code for a Linux errno value, or 0 when the errno is none of
// the table's causes.
int codeFromErrno(int error) noexcept;

// The exporter's message, which may say more than the editor's error box:
// its own words for a folder, a read-only file system, a link loop and a
// closed descriptor, and for any errno outside the table its name and the
// system's description, never a bare number.
std::string commandLineMessage(const EInOutError& error);

// Raises EInOutError::fromErrno(error).
[[noreturn]] void raiseFromErrno(int error);

} // namespace InOut
