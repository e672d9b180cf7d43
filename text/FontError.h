#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// A font that cannot be used: a line of the file without the .hex form, an
// outline font that FreeType cannot read, a family name that no installed
// font has, or no default font installed. The message is the user-facing
// text, UTF-8.
class EFontError : public std::exception {
public:
    enum class Kind { MalformedLine, MissingDefaultFont, BadOutlineFont, UnknownFamily };

    // Line lineNumber (from 1) of the file at path is not a glyph line.
    static EFontError malformedLine(std::string_view path, long lineNumber);
    // None of the default font's places holds a file.
    static EFontError missingDefaultFont(const std::vector<std::string>& places);
    // The outline font at path cannot be used, for the reason given (the
    // table at fault, or what FreeType says).
    static EFontError badOutlineFont(std::string_view path, std::string_view reason);
    // No installed font has the family name; close lists the installed
    // families nearest to it.
    static EFontError unknownFamily(std::string_view name, const std::vector<std::string>& close);

    Kind kind() const noexcept { return kind_; }
    // The malformed line's number; 0 for the other kinds.
    long lineNumber() const noexcept { return lineNumber_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    EFontError(Kind kind, long lineNumber, std::string message);

    Kind kind_;
    long lineNumber_;
    std::string message_;
};
