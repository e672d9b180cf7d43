#pragma once

#include <exception>
#include <string>
#include <utility>

// A picture that cannot become a pattern: bytes no reader understands, a
// size beyond what is decoded at all, or more columns than a pattern holds;
// or a pattern's picture that cannot be encoded.
class EPictureError : public std::exception {
public:
    enum class Kind { Unreadable, TooLarge, TooWide, LeftOutside, Unwritable };

    EPictureError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

    // Bytes that are no picture of a supported format, or a damaged one.
    static EPictureError unreadable();
    // A picture whose declared size is over the decoding limits.
    static EPictureError tooLarge(long long width, long long height);
    // A picture that gives more columns than a pattern holds.
    static EPictureError tooWide(long long columns);
    // A left column past the last column of the picture scaled to 16 rows.
    static EPictureError leftOutside(long long left, long long columns);
    // A picture the image writer could not encode.
    static EPictureError unwritable();

    Kind kind() const noexcept { return kind_; }
    // The user-facing message, UTF-8.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    Kind kind_;
    std::string message_;
};
