#pragma once

#include <exception>
#include <string>

// A text that cannot be turned into dots: bytes that are not UTF-8, a
// control character, a line break the fonts leave no room for, a spacing
// out of range, or more columns than a pattern holds. The message is the
// user-facing text, UTF-8.
class ETextError : public std::exception {
public:
    enum class Kind { InvalidUtf8, ControlCharacter, LineBreak, SpacingOutOfRange, TooWide };

    // The byte at byteNumber (from 1) starts no valid UTF-8 sequence.
    static ETextError invalidUtf8(long byteNumber);
    // Character number characterNumber (from 1) is a control character.
    static ETextError controlCharacter(long characterNumber, char32_t codePoint);
    // Character number characterNumber breaks a line, which only fonts of
    // at most maxRows rows leave room for.
    static ETextError lineBreakNeedsSmallFonts(long characterNumber, int maxRows);
    // Character number characterNumber would start a third line.
    static ETextError tooManyLines(long characterNumber);
    static ETextError spacingOutOfRange(long spacing);
    // The text's columns pass the last one a pattern may use; fitting of
    // its characters would fit.
    static ETextError tooWide(long columns, long fitting, long characters);

    Kind kind() const noexcept { return kind_; }
    // The byte, the character or the spacing the error is about; for a
    // text too wide, how many characters fit.
    long position() const noexcept { return position_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ETextError(Kind kind, long position, std::string message);

    Kind kind_;
    long position_;
    std::string message_;
};
