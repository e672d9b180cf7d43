#pragma once

#include <string>
#include <string_view>

// The texts that report a failed command: the editor's error box, and the
// exporter's message on standard error.
namespace ErrorText {

// The message as shown: a non-empty message whose last byte sorts after
// '.' (as an unsigned byte) gets a '.' appended, so a message ending in a
// letter, a digit or a Japanese character gets one and one ending in ')'
// does not.
std::string boxText(std::string_view message);

// The application title made from the executable's path: the file name
// without its folder, cut at its first '.', every character after the first
// in lower case (ASCII letters; other bytes stay as they are).
std::string applicationTitle(std::string_view executablePath);

// Raw text as a message may quote it: control characters (C0, DEL, C1) and bytes
// that are no part of valid UTF-8 become "\xNN", so that no input can
// move the cursor or mangle the terminal; after maxCharacters characters
// the text is cut on a character boundary and "…" marks the cut.
std::string excerpt(std::string_view text, std::size_t maxCharacters);

} // namespace ErrorText
