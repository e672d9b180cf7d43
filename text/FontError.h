#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// A font that cannot be used: a line of a font file or a table of a PCF
// file without its form, a font with no glyph, a cell taller than a
// pattern, a character set the program does not know, an outline font
// that FreeType cannot read, a family name that no installed font has, or
// no default font installed. The message is the user-facing text, UTF-8.
class EFontError : public std::exception {
public:
    enum class Kind { MalformedLine, MalformedTable, Empty, CellTooTall, UnknownCharset, UnknownFormat,
                      MissingDefaultFont, BadOutlineFont, UnknownFamily };

    // Line lineNumber (from 1) of the .hex file at path is not a glyph line.
    static EFontError malformedLine(std::string_view path, long lineNumber);
    // Line lineNumber of Unifont's table of combining marks at path is not
    // a code point, a colon and a column offset.
    static EFontError malformedCombiningLine(std::string_view path, long lineNumber);
    // Line lineNumber of the BDF file at path is wrong, as problem says.
    static EFontError bdfLine(std::string_view path, long lineNumber, std::string_view problem);
    // The PCF file's table is wrong, as problem says.
    static EFontError pcfTable(std::string_view path, std::string_view table, std::string_view problem);
    static EFontError empty(std::string_view path);
    static EFontError cellTooTall(std::string_view path, int rows);
    static EFontError unknownCharset(std::string_view path, std::string_view charset);
    // The gzip stream of the file at path is damaged or cut.
    static EFontError damagedGzip(std::string_view path);
    // The file at path is of a font format the program does not read.
    static EFontError unknownFormat(std::string_view path);
    // None of the default font's places holds a file.
    static EFontError missingDefaultFont(const std::vector<std::string>& places);
    // The outline font at path cannot be used, for the reason given (the
    // table at fault, or what FreeType says).
    static EFontError badOutlineFont(std::string_view path, std::string_view reason);
    // No installed font has the family name; close lists the installed
    // families nearest to it.
    static EFontError unknownFamily(std::string_view name, const std::vector<std::string>& close);

    Kind kind() const noexcept { return kind_; }
    // The wrong line's number; 0 for the other kinds.
    long lineNumber() const noexcept { return lineNumber_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    EFontError(Kind kind, long lineNumber, std::string message);

    Kind kind_;
    long lineNumber_;
    std::string message_;
};
