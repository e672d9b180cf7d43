#pragma once

#include <exception>
#include <string>

// A firmware folder that cannot be written, and why: it is no folder, it
// holds files that are not an earlier Tavix firmware, or a file operation
// failed there (the I/O error's message).
class EFirmwareFolderError : public std::exception {
public:
    EFirmwareFolderError(std::string path, std::string message)
        : path_(std::move(path)), message_(std::move(message))
    {
    }

    // The folder, or the file in it, that the message is about.
    const std::string& path() const noexcept { return path_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string path_;
    std::string message_;
};
