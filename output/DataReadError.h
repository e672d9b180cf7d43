#pragma once

#include <exception>
#include <string>

// Data statements that do not hold a pattern. Raised before anything is
// changed; the message is UTF-8, ready for the error box or the exporter's
// standard error.
class EDataReadError : public std::exception {
public:
    explicit EDataReadError(std::string message) : message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
