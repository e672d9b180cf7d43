#pragma once

#include <optional>
#include <string>

// The character sets of X11 bitmap fonts, named by their properties
// CHARSET_REGISTRY and CHARSET_ENCODING ("JISX0208.1983" and "0"): the
// encoding under which a font of the charset keeps each character.
class BitmapCharset {
public:
    // The charset of the registry and encoding, case ignored; nothing for
    // one the program does not know.
    static std::optional<BitmapCharset> named(const std::string& registry, const std::string& encoding);

    // The encoding of the character; nothing when the charset lacks it.
    std::optional<long> encoding(char32_t codePoint) const;

private:
    enum class Kind { Unicode, Latin1, Jis0208, Jis0201 };

    explicit BitmapCharset(Kind kind) : kind_(kind) {}

    Kind kind_;
};
