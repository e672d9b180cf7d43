#pragma once

// What the renderer needs to know of a character beyond its glyph, after
// the Unicode Character Database (version 14.0).
namespace CharacterClass {

// Default_Ignorable_Code_Point: a character that draws nothing, whatever
// a font has for it (zero-width space and joiners, byte-order mark, bidi
// controls, variation selectors, tags).
bool isDefaultIgnorable(char32_t codePoint) noexcept;
// General category Mn or Me: a mark drawn over the character before it.
bool isCombiningMark(char32_t codePoint) noexcept;
// A line feed or one of Unicode's line and paragraph separators.
bool isLineBreak(char32_t codePoint) noexcept;

} // namespace CharacterClass
