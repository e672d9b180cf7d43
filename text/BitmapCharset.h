#pragma once

#include <optional>
#include <string>

// The character sets of X11 bitmap fonts, named by their properties
// CHARSET_REGISTRY and CHARSET_ENCODING ("JISX0208.1983" and "0"): the
// code point of each encoding a glyph may have.
class BitmapCharset {
public:
    // The charset of the registry and encoding, case ignored; nothing for
    // one the program does not know.
    static std::optional<BitmapCharset> named(const std::string& registry, const std::string& encoding);

    // The character of the encoding; nothing when the charset has none.
    std::optional<char32_t> codePoint(long encoding) const;

private:
    enum class Kind { Unicode, Latin1, Jis0208, Jis0201 };

    explicit BitmapCharset(Kind kind) : kind_(kind) {}

    Kind kind_;
};
