#pragma once

#include <exception>
#include <string>

// The clipboard could not be opened for writing; the export that needed it
// stops and the error box shows the message.
class EClipboardError : public std::exception {
public:
    EClipboardError();

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
